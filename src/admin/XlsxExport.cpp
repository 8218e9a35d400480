#include "XlsxExport.h"

#include "store/MatchColumns.h"
#include "store/OpenTable.h"
#include "store/PlayerColumns.h"
#include "store/Session.h"
#include "store/TableStream.h"
#include "store/WholeFile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>
#include <xlsxwriter.h>

namespace zorek {

namespace {

[[noreturn]] void fail(const QString& path, const std::string& why)
{
    throw std::runtime_error("cannot write " + path.toStdString() + ": " + why);
}

void check(lxw_error result, const QString& path)
{
    if (result != LXW_NO_ERROR) {
        fail(path, lxw_strerror(result));
    }
}

// A stored number as a number; nothing when the text is no plain number.
std::optional<double> numberOf(std::string_view text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// A whole number as a spreadsheet counts it: digits only. "48.2" overs, "7/30",
// "Nil", "45*" and dates are no counts.
bool isWholeNumber(std::string_view text)
{
    return !text.empty() && text.size() <= 15
        && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The columns whose whole numbers are counts to add up: the match table's runs and
// wickets (its values are all stored as texts), and the player table's number
// columns but the overs, which are overs and balls, not a decimal.
std::vector<bool> countingColumns(const TableStream& table)
{
    std::vector<bool> counting(static_cast<std::size_t>(table.columnCount()), false);
    const auto mark = [&](const char* column) {
        if (const auto found = table.findColumn(QString::fromLatin1(column))) {
            counting[static_cast<std::size_t>(found->index)] = true;
        }
    };
    using F = MatchField;
    if (table.name().compare(QStringLiteral("ODI"), Qt::CaseInsensitive) == 0) {
        for (const MatchFieldDef& field : MatchFields()) {
            const bool runsOrWickets = field.field == F::Id
                || (field.field >= F::FirstRuns && field.field <= F::SecondWickets)
                || (field.field >= F::FirstScorerRuns1 && field.field <= F::FirstScorerRuns4)
                || (field.field >= F::SecondScorerRuns1 && field.field <= F::SecondScorerRuns4)
                || (field.field >= F::FirstBowlerRuns1 && field.field <= F::FirstBowlerWickets2)
                || (field.field >= F::SecondBowlerRuns1 && field.field <= F::SecondBowlerWickets2);
            if (runsOrWickets) {
                mark(field.column);
            }
        }
        return counting;
    }
    for (int c = 0; c < table.columnCount(); ++c) {
        counting[static_cast<std::size_t>(c)] = table.columnKind(c) != schema::ColumnKind::Text;
    }
    for (const PlayerFieldDef& field : PlayerFields()) {
        if (field.field == PlayerField::Overs) {
            if (const auto found = table.findColumn(QString::fromLatin1(field.column))) {
                counting[static_cast<std::size_t>(found->index)] = false;
            }
        }
    }
    return counting;
}

void writeSheet(lxw_workbook* book, TableStream&& table, const char* name, lxw_format* bold,
    const QString& path)
{
    lxw_worksheet* sheet = workbook_add_worksheet(book, name);
    if (sheet == nullptr) {
        fail(path, "no sheet could be added");
    }
    const int columns = table.columnCount();
    for (int c = 0; c < columns; ++c) {
        const std::string header = table.columnName(c).toStdString();
        check(worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), header.c_str(), bold),
            path);
    }
    worksheet_freeze_panes(sheet, 1, 0);
    const std::vector<bool> counting = countingColumns(table);
    lxw_row_t row = 1;
    std::string text;
    for (; table.next(); ++row) {
        for (int c = 0; c < columns; ++c) {
            const auto value = table.rawField(Column { c });
            if (!value) {
                continue;
            }
            const auto column = static_cast<lxw_col_t>(c);
            if (counting[static_cast<std::size_t>(c)] && isWholeNumber(*value)) {
                if (const auto number = numberOf(*value)) {
                    check(worksheet_write_number(sheet, row, column, *number, nullptr), path);
                    continue;
                }
            }
            // A text cell, whatever it looks like: the spreadsheet never re-types it.
            text.assign(value->data(), value->size());
            check(worksheet_write_string(sheet, row, column, text.c_str(), nullptr), path);
        }
    }
}

} // namespace

void ExportXlsx(Session& session, const QString& path)
{
    // The library's own failure names only its temporary file and guesses at
    // permissions: the folder is looked at first, to say what is wrong with it.
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.exists()) {
        fail(path, "the folder " + folder.filePath().toStdString() + " does not exist");
    }
    if (!folder.isDir()) {
        fail(path, folder.filePath().toStdString() + " is not a folder");
    }
    if (!folder.isWritable()) {
        fail(path, "the folder " + folder.filePath().toStdString() + " is not writable");
    }
    // Written beside its name first and renamed over it once complete, so a failure
    // leaves any earlier file as it was.
    const QString temporary = TemporaryNameBeside(path, "part");
    const QByteArray temporaryName = QFile::encodeName(temporary);
    // A new file of its own: the workbook is never written through a link.
    if (const QString why = MakeTemporaryFile(temporary); !why.isEmpty()) {
        fail(path,
            "its temporary " + temporary.toStdString()
                + " could not be made: " + why.toStdString());
    }
    // In constant memory: each row goes to the file as it is written (rows in
    // order, as here) and texts are written in place, so a table of any size
    // needs the memory of one row. Its scratch files go beside the workbook.
    const QByteArray scratchFolder = QFile::encodeName(folder.absoluteFilePath());
    lxw_workbook_options options {};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = const_cast<char*>(scratchFolder.constData());
    lxw_workbook* book = workbook_new_opt(temporaryName.constData(), &options);
    if (book == nullptr) {
        fail(path, "the file could not be made");
    }
    try {
        lxw_format* bold = workbook_add_format(book);
        format_set_bold(bold);
        // Streamed from the file, a row at a time.
        writeSheet(
            book, TableStream(session.connection(), QStringLiteral("ODI")), "ODI", bold, path);
        writeSheet(book, TableStream(session.connection(), QStringLiteral("Players")), "Players",
            bold, path);
    } catch (...) {
        workbook_close(book);
        QFile::remove(temporary);
        throw;
    }
    errno = 0;
    const lxw_error closed = workbook_close(book);
    if (closed != LXW_NO_ERROR) {
        // The library's own text names its zip step ("Zip generic error
        // ZIP_ERRNO"); the system's reason ("No space left on device") says why.
        const int code = errno;
        QFile::remove(temporary);
        fail(path, code != 0 ? std::strerror(code) : lxw_strerror(closed));
    }
    // On the disk before its name: a crash after the rename never leaves an empty
    // workbook under it.
    if (!SyncFile(temporary)) {
        const std::string why = std::strerror(errno);
        QFile::remove(temporary);
        fail(path, why);
    }
    // rename() replaces an earlier file in one step (a link at the name itself).
    if (::rename(temporaryName.constData(), QFile::encodeName(path).constData()) != 0) {
        const std::string why = std::strerror(errno);
        QFile::remove(temporary);
        fail(path, why);
    }
    SyncFolderOf(path);
}

} // namespace zorek
