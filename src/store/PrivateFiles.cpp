#include "PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    if (QFileInfo(path).isDir()) {
        return true;
    }
    if (!QDir().mkpath(path)) {
        return false;
    }
    QFile::setPermissions(path, kOwnerOnly | QFileDevice::ExeOwner);
    return true;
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
