#include "JetReader.h"

#include "StoreError.h"
#include "TextConversions.h"

#include <QDateTime>
#include <QFile>

#include <charconv>
#include <cmath>
#include <cstring>
#include <mdbtools.h>

namespace zorek {

namespace {

// Large enough for any memo the program ever wrote (texts are 255 characters).
constexpr std::size_t kBindSize = 1 << 18;

[[noreturn]] void fail(const std::string& what)
{
    throw StoreError(StoreError::Kind::OpenFailed, what);
}

template<typename T> T raw(const unsigned char* bytes)
{
    T value {};
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

std::string shortest(double value)
{
    return text::NumberText(value).toStdString();
}

std::string shortestFloat(float value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// MONEY: a count of ten-thousandths, written exactly.
std::string money(std::int64_t tenThousandths)
{
    const bool negative = tenThousandths < 0;
    const auto magnitude
        = static_cast<std::uint64_t>(negative ? -(tenThousandths + 1) : tenThousandths)
        + (negative ? 1 : 0);
    std::string whole = std::to_string(magnitude / 10000);
    std::string fraction = std::to_string(magnitude % 10000 + 10000).substr(1);
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    return (negative ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

// A DATETIME: days since 30 December 1899, the fraction the time of day.
std::string dateTime(double days)
{
    if (!std::isfinite(days) || std::fabs(days) > 3.0e6) {
        return shortest(days);
    }
    const QDateTime base(QDate(1899, 12, 30), QTime(0, 0));
    const qint64 seconds = std::llround(days * 86400.0);
    const QDateTime when = base.addSecs(seconds);
    QString text = when.date().toString(QStringLiteral("dd/MM/yyyy"));
    if (when.time() != QTime(0, 0)) {
        text += when.time().toString(QStringLiteral(" HH:mm:ss"));
    }
    return text.toStdString();
}

bool isNumberType(int type)
{
    switch (type) {
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
    case MDB_MONEY:
    case MDB_FLOAT:
    case MDB_DOUBLE:
    case MDB_NUMERIC:
        return true;
    default:
        return false;
    }
}

} // namespace

struct JetFile::Handle
{
    MdbHandle* mdb = nullptr;
};

JetFile::JetFile(const QString& path)
    : JetFile(QFile::encodeName(path))
{ }

JetFile::JetFile(const QByteArray& name)
    : m_handle(std::make_unique<Handle>())
{
    m_handle->mdb = mdb_open(name.constData(), MDB_NOFLAGS);
    if (m_handle->mdb == nullptr) {
        fail("not a readable Jet database");
    }
    mdb_set_bind_size(m_handle->mdb, kBindSize);
    if (mdb_read_catalog(m_handle->mdb, MDB_TABLE) == nullptr) {
        mdb_close(m_handle->mdb);
        fail("the Jet catalog cannot be read");
    }
}

JetFile::~JetFile()
{
    mdb_close(m_handle->mdb);
}

JetTable JetFile::readTable(const QString& name)
{
    MdbHandle* mdb = m_handle->mdb;
    QByteArray tableName = name.toUtf8();
    MdbTableDef* table = mdb_read_table_by_name(mdb, tableName.data(), MDB_TABLE);
    if (table == nullptr) {
        fail("table missing: " + name.toStdString());
    }
    struct TableGuard
    {
        MdbTableDef* table;
        ~TableGuard() { mdb_free_tabledef(table); }
    } guard { table };
    if (mdb_read_columns(table) == nullptr) {
        fail("the columns of " + name.toStdString() + " cannot be read");
    }
    mdb_rewind_table(table);

    JetTable result;
    const unsigned int count = table->num_cols;
    std::vector<std::vector<char>> buffers(count, std::vector<char>(kBindSize + 1));
    std::vector<int> lengths(count, 0);
    for (unsigned int i = 0; i < count; ++i) {
        auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
        result.columns.push_back(
            { QString::fromUtf8(column->name), isNumberType(column->col_type) });
        mdb_bind_column(table, static_cast<int>(i) + 1, buffers[i].data(), &lengths[i]);
    }
    // Room for every column a Jet row can hold, deleted ones included.
    std::vector<MdbField> fields(std::max(count, 256U));
    std::vector<bool> isNull(count);
    while (mdb_fetch_row(table)) {
        // The row's null mask tells a null from an empty text, which the bound
        // values cannot.
        int rowStart = 0;
        size_t rowSize = 0;
        std::fill(isNull.begin(), isNull.end(), false);
        if (mdb_find_row(mdb, static_cast<int>(table->cur_row) - 1, &rowStart, &rowSize) != 0) {
            fail("a damaged row in " + name.toStdString());
        }
        const int cracked = mdb_crack_row(table, rowStart, rowSize, fields.data());
        for (int k = 0; k < cracked && k < static_cast<int>(count); ++k) {
            const auto colnum
                = static_cast<std::size_t>(fields[static_cast<std::size_t>(k)].colnum);
            if (colnum < count) {
                isNull[colnum] = fields[static_cast<std::size_t>(k)].is_null != 0;
            }
        }
        std::vector<std::optional<std::string>> row(count);
        for (unsigned int i = 0; i < count; ++i) {
            auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
            const int type = column->col_type;
            if (type == MDB_BOOL) {
                row[i] = std::strcmp(buffers[i].data(), "0") == 0 || buffers[i][0] == '\0' ? "FALSE"
                                                                                           : "TRUE";
                continue;
            }
            if (isNull[i]) {
                continue;
            }
            const int start = column->cur_value_start;
            const int length = column->cur_value_len;
            const bool inPage = start >= 0 && length >= 0
                && static_cast<std::size_t>(start) + static_cast<std::size_t>(length)
                    <= sizeof mdb->pg_buf;
            if (!inPage && type != MDB_TEXT && type != MDB_MEMO) {
                fail("a damaged row in " + name.toStdString());
            }
            const unsigned char* bytes = mdb->pg_buf + (inPage ? start : 0);
            switch (type) {
            case MDB_BYTE:
                row[i] = std::to_string(bytes[0]);
                break;
            case MDB_INT:
                row[i] = std::to_string(raw<std::int16_t>(bytes));
                break;
            case MDB_LONGINT:
                row[i] = std::to_string(raw<std::int32_t>(bytes));
                break;
            case MDB_MONEY:
                row[i] = money(raw<std::int64_t>(bytes));
                break;
            case MDB_FLOAT:
                row[i] = shortestFloat(raw<float>(bytes));
                break;
            case MDB_DOUBLE:
                row[i] = shortest(raw<double>(bytes));
                break;
            case MDB_DATETIME:
                row[i] = dateTime(raw<double>(bytes));
                break;
            default:
                // Texts, memos and the rest as mdbtools writes them out.
                row[i] = std::string(
                    buffers[i].data(), static_cast<std::size_t>(std::max(lengths[i], 0)));
                break;
            }
        }
        result.rows.push_back(std::move(row));
    }
    // A damaged data page ends the walk early (or a damaged chain adds rows) without
    // any error: the table's own definition says how many rows there are.
    if (result.rows.size() != table->num_rows) {
        fail("the Jet table " + name.toStdString() + " gave " + std::to_string(result.rows.size())
            + " row(s) where its definition counts " + std::to_string(table->num_rows));
    }
    return result;
}

} // namespace zorek
