// The printable page handed to the desktop.
#include "queries/windows/ShowReportPage.h"

#include "TestApp.h"

#include <QDir>
#include <QFile>
#include <QUrl>

#include <gtest/gtest.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

TEST(ShowReportPage, WritesEmptyHtmAndAsksTheDesktopToOpenIt)
{
    TestFolder folder;
    TestApp app(folder);
    ASSERT_TRUE(ShowReportPage(app.context, QStringLiteral("<html>é</html>")));
    EXPECT_EQ(FileBytes(folder.file(QStringLiteral("empty.htm"))),
        QByteArray("\xEF\xBB\xBF<html>\xC3\xA9</html>\r\n"));
    ASSERT_EQ(app.desktop.opened.size(), 1U);
    EXPECT_EQ(app.desktop.opened[0], QUrl::fromLocalFile(folder.file(QStringLiteral("empty.htm"))));

    // A page that cannot be written opens nothing.
    QFile::remove(folder.file(QStringLiteral("empty.htm")));
    QDir(folder.path()).mkdir(QStringLiteral("empty.htm"));
    EXPECT_FALSE(ShowReportPage(app.context, QStringLiteral("<html></html>")));
    EXPECT_EQ(app.desktop.opened.size(), 1U);
}

} // namespace
