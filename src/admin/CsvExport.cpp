#include "CsvExport.h"

#include "store/CsvField.h"
#include "store/OpenTable.h"
#include "store/PrivateFiles.h"
#include "store/Session.h"
#include "store/TableStream.h"
#include "store/WholeFile.h"

#include <QDir>

#include <stdexcept>
#include <string>

namespace zorek {

namespace {

// Every row of a table in order: of an open table, or streamed from the file.
template<typename Each> void eachRow(OpenTable& table, Each each)
{
    for (table.moveFirst(); !table.eof(); table.moveNext()) {
        each();
    }
    table.moveFirst();
}

template<typename Each> void eachRow(TableStream& table, Each each)
{
    while (table.next()) {
        each();
    }
}

// Writes the table row by row: memory holds one row's text at a time.
template<typename Table, typename Sink> void writeTable(Table& table, Sink&& sink)
{
    std::string line;
    const int columns = table.columnCount();
    for (int c = 0; c < columns; ++c) {
        if (c > 0) {
            line += ',';
        }
        AppendCsvField(line, table.columnName(c).toStdString(), true);
    }
    line += "\r\n";
    sink(line);
    eachRow(table, [&] {
        line.clear();
        for (int c = 0; c < columns; ++c) {
            if (c > 0) {
                line += ',';
            }
            if (const auto value = table.rawField(Column { c })) {
                AppendCsvField(line, *value, true);
            }
        }
        line += "\r\n";
        sink(line);
    });
}

void writeFile(const QString& path, TableStream&& table)
{
    WholeFileWriter file(path, FileAccess::Usual);
    file.append("\xEF\xBB\xBF"); // so spreadsheets read names beyond ASCII right
    writeTable(table, [&file](const std::string& line) { file.append(line); });
    if (const QString failure = file.commit(); !failure.isEmpty()) {
        throw std::runtime_error(
            "cannot write " + path.toStdString() + ": " + failure.toStdString());
    }
}

} // namespace

QString TableCsv(OpenTable& table)
{
    std::string csv;
    writeTable(table, [&csv](const std::string& line) { csv += line; });
    return QString::fromStdString(csv);
}

void ExportCsv(Session& session, const QString& folder)
{
    if (const QString why = MakePrivateFolderOrSayWhy(folder); !why.isEmpty()) {
        throw std::runtime_error(
            "cannot make the folder " + folder.toStdString() + ": " + why.toStdString());
    }
    // Streamed from the file: the table need not be in memory, and is not when
    // the command opened the session without its rows.
    writeFile(QDir(folder).filePath(QStringLiteral("ODI.csv")),
        TableStream(session.connection(), QStringLiteral("ODI")));
    writeFile(QDir(folder).filePath(QStringLiteral("Players.csv")),
        TableStream(session.connection(), QStringLiteral("Players")));
}

} // namespace zorek
