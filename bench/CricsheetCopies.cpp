/*
 * Parses the source matches into memory first, then deals them out in turn until count files are
 * written, changing only the date inside each copy.
 */
#include "CricsheetCopies.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <vector>

namespace zorek::bench {

qint64 WriteCricsheetCopies(const QString& folder, int count, const QStringList& sources)
{
    std::vector<QJsonObject> matches;
    QStringList seen;
    for (const QString& from : sources) {
        QDir source(from);
        for (const QString& name :
            source.entryList({ QStringLiteral("*.json") }, QDir::Files, QDir::Name)) {
            QFile file(source.filePath(name));
            // A name counts as seen only once its file opens: the first readable file of that name
            // wins, and a later folder can still supply one that failed to open.
            if (!seen.contains(name) && file.open(QIODevice::ReadOnly)) {
                seen.append(name);
                matches.push_back(QJsonDocument::fromJson(file.readAll()).object());
            }
        }
    }
    qint64 bytes = 0;
    QDate date(1975, 1, 1);
    for (int i = 0; i < count; ++i) {
        QJsonObject match = matches[static_cast<std::size_t>(i) % matches.size()];
        // This is a separate object, so the new date reaches the match only when info is put back.
        QJsonObject info = match.value(u"info").toObject();
        info.insert(QStringLiteral("dates"), QJsonArray { date.toString(Qt::ISODate) });
        match.insert(QStringLiteral("info"), info);
        date = date.addDays(3);
        // With i = 7 the file is 00007.json, dated 1975-01-22.
        QFile out(QDir(folder).filePath(QStringLiteral("%1.json").arg(i, 5, 10, QChar(u'0'))));
        if (out.open(QIODevice::WriteOnly)) {
            bytes += out.write(QJsonDocument(match).toJson(QJsonDocument::Indented));
        }
    }
    return bytes;
}

} // namespace zorek::bench
