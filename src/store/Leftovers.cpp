#include "Leftovers.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>

namespace zorek {

namespace {

// A save-file's temporary older than this was left by a run that stopped.
constexpr qint64 kAbandonedAfterSeconds = 5 * 60;

bool processIsGone(qint64 pid)
{
    return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

} // namespace

QStringList ProgramFiles()
{
    return { QStringLiteral("Info.mdb"), QStringLiteral("zorek.ini"), QStringLiteral("empty.htm"),
        QStringLiteral("x.htm"), QStringLiteral("load.htm"), QStringLiteral("zorek.log"),
        QStringLiteral("import-skipped.txt") };
}

QStringList RemoveLeftovers(const QString& folder, const QStringList& fileNames)
{
    QStringList removed;
    const QDir dir(folder);
    if (!dir.exists()) {
        return removed;
    }
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const QString& name : fileNames) {
        const QString escaped = QRegularExpression::escape(name);
        const QRegularExpression saveFile(
            QStringLiteral("^") + escaped + QStringLiteral("\\.[A-Za-z0-9]{6}$"));
        const QRegularExpression ofProcess(QStringLiteral("^") + escaped
            + QStringLiteral("\\.(?:new|part|migrating)-([0-9]+)(?:-journal)?$"));
        const QStringList entries = dir.entryList({ name + QStringLiteral(".*") },
            QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& entry : entries) {
            const QString path = dir.filePath(entry);
            bool leftover = false;
            if (saveFile.match(entry).hasMatch()) {
                const QFileInfo info(path);
                // zorek.ini is never written through a save-file now: one beside it is
                // an older run's, and holds the database password.
                leftover = !info.isSymLink()
                    && (name == QStringLiteral("zorek.ini")
                        || info.lastModified().secsTo(now) > kAbandonedAfterSeconds);
            } else if (const auto match = ofProcess.match(entry); match.hasMatch()) {
                leftover = processIsGone(match.captured(1).toLongLong());
            } else if (entry == name + QStringLiteral(".lock")) {
                // A lock whose process is gone is taken over, then let go of.
                QLockFile lock(path);
                if (lock.tryLock(0)) {
                    lock.unlock();
                    removed.append(entry);
                }
                continue;
            }
            if (leftover && QFile::remove(path)) {
                removed.append(entry);
            }
        }
    }
    return removed;
}

} // namespace zorek
