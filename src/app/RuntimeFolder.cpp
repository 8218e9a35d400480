#include "RuntimeFolder.h"

#include <QByteArray>
#include <QtGlobal>

#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace zorek {

namespace {

// A folder the user alone owns and can enter: never a link, never another's.
bool isPrivateFolder(const std::string& path)
{
    struct stat info
    { };
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid()
        && (info.st_mode & 0077) == 0 && (info.st_mode & S_IRWXU) == S_IRWXU;
}

} // namespace

void ProvideRuntimeFolder()
{
    const QByteArray given = qgetenv("XDG_RUNTIME_DIR");
    if (!given.isEmpty() && isPrivateFolder(given.toStdString())) {
        return;
    }
    const std::string own = "/tmp/zorek-runtime-" + std::to_string(::getuid());
    ::mkdir(own.c_str(), 0700); // there already, or made now: looked at below either way
    if (isPrivateFolder(own)) {
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(own));
    }
}

} // namespace zorek
