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

[[noreturn]] void cannotWrite(const QString& path, const QString& failure, const char* after)
{
    throw std::runtime_error(
        "cannot write " + path.toStdString() + ": " + failure.toStdString() + after);
}

// Written whole, but left to replace the old file until its partner is written too.
void writeFile(WholeFileWriter& file, const QString& path, TableStream&& table)
{
    file.append("\xEF\xBB\xBF"); // so spreadsheets read names beyond ASCII right
    writeTable(table, [&file](const std::string& line) { file.append(line); });
    if (const QString failure = file.finish(); !failure.isEmpty()) {
        cannotWrite(path, failure, "; the earlier ODI.csv and Players.csv are kept");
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
    // the command opened the session without its rows. The two files are a set:
    // both are written whole before either replaces the one it follows, so a full
    // disk never leaves a new ODI.csv beside an old Players.csv.
    const QString matchesPath = QDir(folder).filePath(QStringLiteral("ODI.csv"));
    const QString playersPath = QDir(folder).filePath(QStringLiteral("Players.csv"));
    WholeFileWriter matches(matchesPath, FileAccess::Usual);
    WholeFileWriter players(playersPath, FileAccess::Usual);
    writeFile(matches, matchesPath, TableStream(session.connection(), QStringLiteral("ODI")));
    writeFile(players, playersPath, TableStream(session.connection(), QStringLiteral("Players")));
    if (const QString failure = matches.commit(); !failure.isEmpty()) {
        cannotWrite(matchesPath, failure, "; the earlier ODI.csv and Players.csv are kept");
    }
    if (const QString failure = players.commit(); !failure.isEmpty()) {
        cannotWrite(playersPath, failure, "");
    }
}

} // namespace zorek
