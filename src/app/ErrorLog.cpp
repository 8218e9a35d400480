#include "ErrorLog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorek {

void LogUnexpected(const QString& folder, const QString& where, const QString& detail)
{
    const QByteArray line = (QDateTime::currentDateTime().toString(Qt::ISODate) + u' ' + where
        + QStringLiteral(": ") + detail + u'\n')
                                .toUtf8();
    std::fputs(line.constData(), stderr);
    // Never through a link at its name: the line would land in whatever file it names.
    const int fd
        = ::open(QFile::encodeName(QDir(folder).filePath(QStringLiteral("zorek.log"))).constData(),
            O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::fchmod(fd, 0600);
        [[maybe_unused]] const ssize_t wrote
            = ::write(fd, line.constData(), static_cast<std::size_t>(line.size()));
        ::close(fd);
    }
}

} // namespace zorek
