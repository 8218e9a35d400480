#include "DesktopService.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace zorek {

DesktopService::~DesktopService() = default;

bool QtDesktopService::open(const QUrl& target, FailedLater failedLater)
{
    // The desktop's opener is run as a child, so that its verdict is heard: it
    // starts even where no browser is installed, and only its exit says so.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        return QDesktopServices::openUrl(target);
    }
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(opener);
    process->setArguments({ target.toString(QUrl::FullyEncoded) });
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process,
        [process, failedLater](int exitCode, QProcess::ExitStatus status) {
            process->deleteLater();
            if ((status != QProcess::NormalExit || exitCode != 0) && failedLater) {
                failedLater();
            }
        });
    process->start();
    if (!process->waitForStarted(2000)) {
        delete process;
        return false;
    }
    return true;
}

QStringList QtDesktopService::chooseFilesToImport(QWidget* parent)
{
    // Where a download lands, when the desktop has such a folder.
    QString start = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (start.isEmpty() || !QFileInfo(start).isDir()) {
        start = QDir::homePath();
    }
    return QFileDialog::getOpenFileNames(parent, QStringLiteral("Import from Cricsheet"), start,
        QStringLiteral("Cricsheet match files (*.zip *.json);;All files (*)"));
}

} // namespace zorek
