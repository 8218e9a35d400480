#include "WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace zorek {

QString WriteWholeFile(const QString& path, const QByteArray& bytes, FileAccess access)
{
    if (access == FileAccess::OwnerOnly && QFileInfo(path).isSymLink() && !QFile::remove(path)) {
        return QStringLiteral("a link stands at its name and cannot be removed");
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    if (access == FileAccess::OwnerOnly) {
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    // A save-file can commit after a short write (a full disk): check every step.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason.isEmpty() ? QStringLiteral("it could not be written whole") : reason;
    }
    if (!file.commit()) {
        return file.errorString();
    }
    return {};
}

} // namespace zorek
