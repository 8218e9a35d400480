#include "CsvExport.h"

#include "store/OpenTable.h"
#include "store/Session.h"

#include <QDir>
#include <QSaveFile>

#include <stdexcept>

namespace zorek {

namespace {

QString field(const QString& value)
{
    if (value.isEmpty() || value.contains(u',') || value.contains(u'"') || value.contains(u'\n')
        || value.contains(u'\r')) {
        return u'"' + QString(value).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
    }
    return value;
}

void write(const QString& path, const QString& csv)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
    file.write("\xEF\xBB\xBF");
    file.write(csv.toUtf8());
    if (!file.commit()) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

} // namespace

QString TableCsv(OpenTable& table)
{
    QString csv;
    const int columns = table.columnCount();
    for (int c = 0; c < columns; ++c) {
        csv += (c == 0 ? QString() : QStringLiteral(",")) + field(table.columnName(c));
    }
    csv += QStringLiteral("\r\n");
    for (table.moveFirst(); !table.eof(); table.moveNext()) {
        for (int c = 0; c < columns; ++c) {
            if (c > 0) {
                csv += u',';
            }
            if (const FieldValue value = table.field(Column { c })) {
                csv += field(*value);
            }
        }
        csv += QStringLiteral("\r\n");
    }
    table.moveFirst();
    return csv;
}

void ExportCsv(Session& session, const QString& folder)
{
    if (!QDir().mkpath(folder)) {
        throw std::runtime_error("cannot make the folder " + folder.toStdString());
    }
    write(QDir(folder).filePath(QStringLiteral("ODI.csv")), TableCsv(session.matches()));
    write(QDir(folder).filePath(QStringLiteral("Players.csv")), TableCsv(session.players()));
}

} // namespace zorek
