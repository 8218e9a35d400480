/*
 * Keeps files and folders to their owner: the process mask and mkdir's mode narrow new ones, while
 * existing ones are narrowed or reported on request. The folder maker returns its failure as text,
 * and the yes-or-no form takes an empty text as success.
 */
#include "PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace zorek {

namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup
    | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
    | QFileDevice::ExeOther;

} // namespace

void MakeNewFilesPrivate()
{
    ::umask(077);
}

bool MakePrivateFolder(const QString& path)
{
    return MakePrivateFolderOrSayWhy(path).isEmpty();
}

QString MakePrivateFolderOrSayWhy(const QString& path)
{
    const QString whole = QDir::cleanPath(QDir(path).absolutePath());
    if (QFileInfo(whole).isDir()) {
        return {};
    }
    // The folders to make, from the deepest that is there.
    QStringList missing;
    QString at = whole;
    // With only /srv there, /srv/zorek/data leaves /srv/zorek, then /srv/zorek/data to make,
    // parents first. A dangling link counts as not existing, so it is tested separately: the walk
    // stops there and the link is reported below.
    while (!QFileInfo::exists(at) && !QFileInfo(at).isSymLink()) {
        missing.prepend(at);
        const QString up = QFileInfo(at).path();
        if (up == at) {
            break;
        }
        at = up;
    }
    if (!QFileInfo(at).isDir()) {
        return at + QStringLiteral(" is not a folder");
    }
    for (const QString& folder : missing) {
        // EEXIST is passed over, since another process may have made the folder since the walk.
        if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST) {
            return folder + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
        }
    }
    return {};
}

void MakeOwnerOnly(const QString& path)
{
    QFile::setPermissions(path, kOwnerOnly);
}

QStringList ReadableByOthers(const QString& folder)
{
    QStringList open;
    const QDir dir(folder);
    const auto check = [&open](const QString& path) {
        const QFileInfo info(path);
        // One group or other bit is enough, even without reading: a folder of mode 0710 is listed.
        if (info.exists() && (info.permissions() & kOthers) != 0) {
            open.append(path);
        }
    };
    check(folder);
    for (const char* name :
        { "Info.mdb", "zorek.ini", "empty.htm", "x.htm", "load.htm", "zorek.log" }) {
        check(dir.filePath(QString::fromLatin1(name)));
    }
    return open;
}

} // namespace zorek
