// A failure no handler can explain is written down and shown with its detail.
#include "TestApp.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace zorek;
using namespace zorek::testing;

namespace {

TEST(UnexpectedError, IsShownWithItsDetailAndWrittenToTheLog)
{
    TestFolder folder;
    TestApp app(folder);
    app.context.reportUnexpected(
        QStringLiteral("SomeWindow::handler"), std::logic_error("index 7 out of range"));
    ASSERT_EQ(app.messages.shown.size(), 1U);
    EXPECT_EQ(app.messages.shown[0].text, QStringLiteral("Unexpected error: index 7 out of range"));
    EXPECT_EQ(app.messages.shown[0].title, QStringLiteral("Message"));

    app.context.logUnexpected(QStringLiteral("MainWindow::unloadAll"), std::runtime_error("gone"));
    EXPECT_EQ(app.messages.shown.size(), 1U) << "logged only";
    const QStringList lines = QString::fromUtf8(FileBytes(folder.file(QStringLiteral("zorek.log"))))
                                  .split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" SomeWindow::handler: index 7 out of range")))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(" MainWindow::unloadAll: gone")));
}

} // namespace
