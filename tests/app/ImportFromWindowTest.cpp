// Cricsheet's files imported from the windows, as the operator does it: the menu
// and its file dialog, a zip dropped on the main window, Cancel part-way, the
// summary, and the whole import taken back with one Ctrl+Z.
#include "DesktopFixture.h"
#include "PersonDriver.h"
#include "cricsheet/windows/ImportProgressDialog.h"
#include "cricsheet/windows/ImportSummaryDialog.h"
#include "queries/windows/RecordsWindow.h"
#include "shell/MainWindow.h"
#include "store/OpenTable.h"
#include "store/Session.h"
#include "store/Sqlite.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <zip.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

const QString kRecord = QStringLiteral(ZOREK_CRICSHEET_RECORD_DIR);

QStringList recordFiles()
{
    QStringList files;
    for (const QString& name : QDir(kRecord).entryList({ QStringLiteral("*.json") }, QDir::Files)) {
        files.append(QDir(kRecord).absoluteFilePath(name));
    }
    return files;
}

int scorecardCount(Session& session)
{
    sql::Statement count(session.connection(), "SELECT count(DISTINCT Odi) FROM Batting");
    return count.step() ? static_cast<int>(count.columnInt(0)) : -1;
}

// What the summary showed, read as it is shown.
struct ShownSummary
{
    QString text;
    QStringList skipped;
};

TEST(ImportFromWindow, TheMenusImportIsSummedUpAndOneUndoTakesItBack)
{
    Desktop desktop;
    desktop.start();
    ShownSummary shown;
    desktop.app.modal.onShow = [&shown](QDialog& dialog) {
        if (auto* summary = qobject_cast<ImportSummaryDialog*>(&dialog)) {
            shown.text = summary->summary()->toPlainText();
            for (int row = 0; row < summary->skippedList()->count(); ++row) {
                shown.skipped.append(summary->skippedList()->item(row)->text());
            }
        }
    };
    // The records window is open on the most runs, of an empty record.
    desktop.press(Qt::Key_K, Qt::ControlModifier);
    auto* records = qobject_cast<RecordsWindow*>(desktop.window(WindowId::Records));
    ASSERT_NE(records, nullptr);
    // A person waits for the table: the record is read off the window's thread.
    const auto waitForRecord = [records] {
        for (int waited = 0; records->reading() && waited < 10000; waited += 10) {
            QTest::qWait(10);
        }
    };
    Press(Qt::Key_Return);
    waitForRecord();
    ASSERT_TRUE(records->shownRows().empty());
    desktop.app.messages.shown.clear();

    QStringList files = recordFiles();
    files.append(files.front()); // the same file twice: the second is skipped
    desktop.app.desktop.filesToImport = files;
    QApplication::setActiveWindow(desktop.main.get());
    desktop.press(Qt::Key_M, Qt::ControlModifier); // "&Import from Cricsheet…"
    EXPECT_EQ(desktop.app.desktop.importDialogs, 1);

    Session& session = desktop.app.context.session();
    const int stored = session.matches().recordCount();
    EXPECT_GT(stored, 30);
    EXPECT_EQ(scorecardCount(session), stored) << "each match with its whole scorecard";
    EXPECT_GT(session.players().recordCount(), 100) << "the careers are derived";
    EXPECT_TRUE(shown.text.contains(QStringLiteral("stored %1 match(es)").arg(stored)))
        << shown.text.toStdString();
    ASSERT_FALSE(shown.skipped.isEmpty());
    EXPECT_TRUE(shown.skipped.front().startsWith(QStringLiteral("already in the table: ")))
        << shown.skipped.front().toStdString();

    // The open records window shows the new record; the team search finds the
    // new matches at once.
    waitForRecord();
    EXPECT_FALSE(records->shownRows().empty());
    desktop.press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_NE(desktop.window(WindowId::TeamSearch), nullptr);
    Type(QStringLiteral("India"));
    Press(Qt::Key_Return);
    EXPECT_FALSE(desktop.app.messages.texts().contains(QStringLiteral("No Match Found....")));
    Press(Qt::Key_Escape);

    // One Ctrl+Z takes the whole import back: the matches, their scorecards, the
    // careers.
    desktop.app.messages.shown.clear();
    QApplication::setActiveWindow(desktop.main.get());
    desktop.press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(desktop.app.messages.texts().value(0),
        QStringLiteral("Undone: the import of %1 match(es).").arg(stored));
    EXPECT_EQ(session.matches().recordCount(), 0);
    EXPECT_EQ(scorecardCount(session), 0);
    EXPECT_EQ(session.players().recordCount(), 0);
    waitForRecord();
    EXPECT_TRUE(records->shownRows().empty()) << "the records window follows the undo";
}

// A zip of the files dropped on the main window is imported the same way;
// Cancel while it reads stores nothing, and says so.
TEST(ImportFromWindow, AZipDroppedOnTheWindowImportsAndCancelStopsIt)
{
    Desktop desktop;
    desktop.start();
    const QString archive = desktop.folder.file(QStringLiteral("odis_json.zip"));
    {
        int code = 0;
        zip_t* zip = zip_open(QFile::encodeName(archive).constData(), ZIP_CREATE, &code);
        ASSERT_NE(zip, nullptr);
        for (const QString& file : recordFiles()) {
            zip_source_t* source = zip_source_file(zip, QFile::encodeName(file).constData(), 0, 0);
            ASSERT_NE(source, nullptr);
            ASSERT_GE(zip_file_add(zip, QFile::encodeName(QFileInfo(file).fileName()).constData(),
                          source, 0),
                0);
        }
        ASSERT_EQ(zip_close(zip), 0);
    }
    const auto drop = [&] {
        QMimeData data;
        data.setUrls({ QUrl::fromLocalFile(archive) });
        const QPoint at = desktop.main->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(desktop.main.get(), &enter);
        ASSERT_TRUE(enter.isAccepted()) << "a zip is taken";
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(desktop.main.get(), &dropped);
        ASSERT_TRUE(dropped.isAccepted());
    };

    // Cancel, clicked as soon as the progress shows (the few files of the test are
    // read in less than a frame).
    ShownSummary shown;
    desktop.app.modal.onShow = [&shown](QDialog& dialog) {
        if (auto* summary = qobject_cast<ImportSummaryDialog*>(&dialog)) {
            shown.text = summary->summary()->toPlainText();
        }
    };
    QTimer watch;
    bool clicked = false;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* progress = qobject_cast<ImportProgressDialog*>(window);
            if (progress != nullptr && progress->isVisible() && !clicked) {
                clicked = true;
                QTest::mouseClick(progress->cancelButton(), Qt::LeftButton);
            }
        }
    });
    watch.start(0);
    drop();
    QTest::qWait(50); // the drop's import runs once the drop is over
    watch.stop();
    EXPECT_TRUE(clicked) << "the progress was shown";
    EXPECT_TRUE(shown.text.startsWith(QStringLiteral("Cancelled"))) << shown.text.toStdString();
    EXPECT_EQ(desktop.app.context.session().matches().recordCount(), 0) << "nothing half stored";

    // Dropped again and left to run: every match comes in.
    shown = {};
    drop();
    QTest::qWait(50);
    EXPECT_GT(desktop.app.context.session().matches().recordCount(), 30);
    EXPECT_TRUE(shown.text.contains(QStringLiteral("stored "))) << shown.text.toStdString();

    // Anything else is not taken.
    QMimeData text;
    text.setText(QStringLiteral("INDIA"));
    QDragEnterEvent enter(
        desktop.main->rect().center(), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(desktop.main.get(), &enter);
    EXPECT_FALSE(enter.isAccepted());
}

} // namespace
