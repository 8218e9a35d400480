/*
 * Builds one timestamped UTF-8 line and sends it to standard error first, so it is still reported
 * there when the log cannot be opened.
 */
#include "ErrorLog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace zorek {

void LogUnexpected(const QString& folder, const QString& where, const QString& detail)
{
    const QByteArray line = (QDateTime::currentDateTime().toString(Qt::ISODate) + u' ' + where
        + QStringLiteral(": ") + detail + u'\n')
                                .toUtf8();
    std::fputs(line.constData(), stderr);
    QFile log(QDir(folder).filePath(QStringLiteral("zorek.log")));
    if (log.open(QIODevice::Append | QIODevice::Text)) {
        // Set before the write and on each open, so an existing log is covered too.
        log.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        log.write(line);
    }
}

} // namespace zorek
