#include "CsvExport.h"

#include "store/OpenTable.h"
#include "store/Session.h"
#include "store/WholeFile.h"

#include <QDir>

#include <stdexcept>

namespace zorek {

namespace {

// A spreadsheet would take a text that begins with one of these for a formula
// ("=HYPERLINK(...)" from a stored name); plain numbers ("-5", "+3") stay numbers.
bool looksLikeAFormula(const QString& value)
{
    if (value.isEmpty()) {
        return false;
    }
    const QChar first = value.front();
    if (first != u'=' && first != u'+' && first != u'-' && first != u'@' && first != u'\t'
        && first != u'\r') {
        return false;
    }
    bool isNumber = false;
    value.toDouble(&isNumber);
    return !isNumber;
}

QString field(const QString& value)
{
    if (looksLikeAFormula(value)) {
        // Quoted, with an apostrophe in front: the spreadsheet shows the text.
        return QStringLiteral("\"'")
            + QString(value).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
    }
    if (value.isEmpty() || value.contains(u',') || value.contains(u'"') || value.contains(u'\n')
        || value.contains(u'\r')) {
        return u'"' + QString(value).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
    }
    return value;
}

void write(const QString& path, const QString& csv)
{
    const QString failure
        = WriteWholeFile(path, QByteArray("\xEF\xBB\xBF") + csv.toUtf8(), FileAccess::Usual);
    if (!failure.isEmpty()) {
        throw std::runtime_error(
            "cannot write " + path.toStdString() + ": " + failure.toStdString());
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
