// The printable page handed to the desktop.
#include "views/ShowReportPage.h"

#include "TestApp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    // The page is stored as UTF-8 behind a byte order mark (EF BB BF), so é takes the two bytes C3
    // A9, and a CR LF is added after the text.
    EXPECT_EQ(FileBytes(folder.file(QStringLiteral("empty.htm"))),
        QByteArray("\xEF\xBB\xBF<html>\xC3\xA9</html>\r\n"));
    ASSERT_EQ(app.desktop.opened.size(), 1U);
    EXPECT_EQ(app.desktop.opened[0], QUrl::fromLocalFile(folder.file(QStringLiteral("empty.htm"))));

    // A page that cannot be written opens nothing.
    QFile::remove(folder.file(QStringLiteral("empty.htm")));
    // A folder with the page's own name stands in the way, which makes the write fail without
    // touching permissions.
    QDir(folder.path()).mkdir(QStringLiteral("empty.htm"));
    EXPECT_FALSE(ShowReportPage(app.context, QStringLiteral("<html></html>")));
    EXPECT_EQ(app.desktop.opened.size(), 1U);
    // One message in all, so the successful first call showed none.
    ASSERT_EQ(app.messages.texts().size(), 1);
    EXPECT_TRUE(
        app.messages.texts().first().startsWith(QStringLiteral("The page could not be written: ")
            + folder.file(QStringLiteral("empty.htm")) + QStringLiteral(" (")))
        << app.messages.texts().first().toStdString();
}

TEST(ShowReportPage, APageCutShortKeepsThePageThatWasThere)
{
    TestFolder folder;
    TestApp app(folder);
    ASSERT_TRUE(ShowReportPage(app.context, QStringLiteral("<html>first</html>")));
    // Taken as raw bytes, so that the comparisons below catch even a part-written page.
    const QByteArray before = FileBytes(folder.file(QStringLiteral("empty.htm")));
    {
        NoFileMayGrow full; // as on a full disk
        EXPECT_FALSE(ShowReportPage(app.context, QStringLiteral("<html>second</html>")));
    }
    EXPECT_EQ(FileBytes(folder.file(QStringLiteral("empty.htm"))), before);
    // A disk that fills part-way through the page: the old page stays whole, and
    // the message says why.
    {
        NoFileMayGrow full(100 * 1024);
        // One byte a character in UTF-8: 307,200 plus 13 for the tags, so the limit of 102,400
        // bytes is met about a third of the way through.
        const QString big
            = QStringLiteral("<html>") + QString(300 * 1024, u'x') + QStringLiteral("</html>");
        EXPECT_FALSE(ShowReportPage(app.context, big));
    }
    EXPECT_EQ(FileBytes(folder.file(QStringLiteral("empty.htm"))), before);
    ASSERT_FALSE(app.messages.texts().isEmpty());
    // The message ends with the system's own reason for a file over the size limit.
    EXPECT_TRUE(app.messages.texts().last().endsWith(QStringLiteral(" (File too large)")))
        << app.messages.texts().last().toStdString();
    // Only the page itself is left in the folder, so the two failed writes leave no partial or
    // temporary file behind.
    EXPECT_EQ(
        QDir(folder.path()).entryList(QDir::Files), QStringList { QStringLiteral("empty.htm") });
    EXPECT_EQ(app.desktop.opened.size(), 1U) << "nothing is opened";
}

TEST(ShowReportPage, ALinkAtThePagesNameIsReplacedNotItsTarget)
{
    TestFolder folder;
    TestApp app(folder);
    const QString target = folder.file(QStringLiteral("precious.txt"));
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    ASSERT_TRUE(QFile::link(target, folder.file(QStringLiteral("empty.htm"))));
    ASSERT_TRUE(ShowReportPage(app.context, QStringLiteral("<html></html>")));
    // Writing through the link would have replaced this text; the link itself gives way to an
    // ordinary file instead.
    EXPECT_EQ(FileBytes(target), QByteArray("keep me"));
    EXPECT_FALSE(QFileInfo(folder.file(QStringLiteral("empty.htm"))).isSymLink());
    EXPECT_TRUE(FileBytes(folder.file(QStringLiteral("empty.htm"))).contains("<html></html>"));
}

TEST(ShowReportPage, WithNoProgramForPagesTheOperatorLearnsWhereItIs)
{
    // No opener at all, and an opener that starts and then gives up (no browser).
    for (const bool started : { false, true }) {
        SCOPED_TRACE(started ? "gave up" : "no opener");
        TestFolder folder;
        TestApp app(folder);
        // With false the desktop refuses at once; with true it accepts and reports the failure
        // afterwards.
        app.desktop.answer = started;
        app.desktop.failsLater = started;
        // True in both rounds, because the page was written; the failed opening shows only in the
        // one message naming the file.
        EXPECT_TRUE(ShowReportPage(app.context, QStringLiteral("<html></html>")));
        EXPECT_EQ(app.messages.texts(),
            QStringList { QStringLiteral("The page was saved as ")
                + folder.file(QStringLiteral("empty.htm"))
                + QStringLiteral(". Open it with a web browser to print or save it.") });
    }
}

} // namespace
