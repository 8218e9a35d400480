#include "store/Leftovers.h"

#include "TestDatabase.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

// The id of a process that has ended.
qint64 goneProcess()
{
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    return child;
}

void make(const QString& path, const QDateTime& modified = QDateTime::currentDateTime())
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("left over");
    file.flush(); // before the time is set: a later write would set it again
    file.setFileTime(modified, QFileDevice::FileModificationTime);
}

TEST(Leftovers, WhatAStoppedRunLeftGoesAndWhatALiveOneUsesStays)
{
    TestFolder folder;
    const QDir dir(folder.path());
    const QString gone = QString::number(goneProcess());
    const QString alive = QString::number(::getpid());
    const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
    make(dir.filePath(QStringLiteral("zorek.ini")));
    make(dir.filePath(QStringLiteral("zorek.ini.Ab12Cd")), old); // a save-file's, abandoned
    make(dir.filePath(QStringLiteral("zorek.ini.Zz99Yy"))); // an older run's: it holds secrets
    make(dir.filePath(QStringLiteral("x.htm.Zz99Yy"))); // being written now
    make(dir.filePath(QStringLiteral("Info.mdb.new-") + gone));
    make(dir.filePath(QStringLiteral("Info.mdb.new-") + gone + QStringLiteral("-journal")));
    make(dir.filePath(QStringLiteral("Info.mdb.new-") + alive));
    make(dir.filePath(QStringLiteral("zorek.ini.new-") + gone)); // a new zorek.ini, cut short
    make(dir.filePath(QStringLiteral("Info.mdb-journal")), old); // the database's own
    make(dir.filePath(QStringLiteral("Info.mdb.jet")), old); // an installation's original
    make(dir.filePath(QStringLiteral("notes.txt.Ab12Cd")), old); // not one of ours
    {
        QFile lock(dir.filePath(QStringLiteral("zorek.ini.lock")));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write(
            gone.toLatin1() + "\nzorek-admin\n" + QSysInfo::machineHostName().toLatin1() + "\n");
    }

    QStringList removed = RemoveLeftovers(folder.path(), ProgramFiles());
    removed.sort();
    EXPECT_EQ(removed,
        (QStringList { QStringLiteral("Info.mdb.new-") + gone,
            QStringLiteral("Info.mdb.new-") + gone + QStringLiteral("-journal"),
            QStringLiteral("zorek.ini.Ab12Cd"), QStringLiteral("zorek.ini.Zz99Yy"),
            QStringLiteral("zorek.ini.lock"), QStringLiteral("zorek.ini.new-") + gone }));
    for (const char* kept :
        { "zorek.ini", "x.htm.Zz99Yy", "Info.mdb-journal", "Info.mdb.jet", "notes.txt.Ab12Cd" }) {
        EXPECT_TRUE(dir.exists(QString::fromLatin1(kept))) << kept;
    }
    EXPECT_TRUE(dir.exists(QStringLiteral("Info.mdb.new-") + alive)) << "its process runs";
    EXPECT_FALSE(dir.exists(QStringLiteral("zorek.ini.lock")));

    // A lock its process still holds stays.
    QLockFile held(dir.filePath(QStringLiteral("zorek.ini.lock")));
    ASSERT_TRUE(held.tryLock(0));
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(RemoveLeftovers(folder.path(), ProgramFiles())
                    .contains(QStringLiteral("zorek.ini.lock"))
                ? 1
                : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "a held lock was taken away";
}

} // namespace
