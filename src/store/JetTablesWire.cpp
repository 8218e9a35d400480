#include "JetTablesWire.h"

#include "StoreError.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <unistd.h>

namespace zorek {

namespace {

// What the reader sends, table by table: a "table" tag, the columns, each row after
// a "row" tag, an "end" tag; or, in place of a table, a "failed" tag and the reason.
enum Tag : std::uint8_t
{
    kEnd = 0,
    kRow = 1,
    kFailed = 2,
    kTable = 3,
};

[[noreturn]] void fail(const std::string& what)
{
    throw StoreError(StoreError::Kind::OpenFailed, what);
}

class Writer
{
public:
    explicit Writer(int fd)
        : m_fd(fd)
    { }
    ~Writer() { flush(); }

    void byte(std::uint8_t value)
    {
        m_buffer.push_back(static_cast<char>(value));
        spill();
    }
    void count(std::uint32_t value)
    {
        char bytes[4];
        std::memcpy(bytes, &value, 4);
        m_buffer.append(bytes, 4);
        spill();
    }
    void text(std::string_view value)
    {
        count(static_cast<std::uint32_t>(value.size()));
        m_buffer.append(value);
        spill();
    }
    void flush()
    {
        std::size_t done = 0;
        while (done < m_buffer.size()) {
            const ssize_t n = ::write(m_fd, m_buffer.data() + done, m_buffer.size() - done);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                break;
            }
            done += static_cast<std::size_t>(n);
        }
        m_buffer.clear();
    }

private:
    void spill()
    {
        if (m_buffer.size() > (1 << 16)) {
            flush();
        }
    }

    int m_fd;
    std::string m_buffer;
};

class Reader
{
public:
    explicit Reader(const QByteArray& bytes)
        : m_bytes(bytes)
    { }

    std::uint8_t byte()
    {
        need(1);
        return static_cast<std::uint8_t>(m_bytes[m_at++]);
    }
    std::uint32_t count()
    {
        need(4);
        std::uint32_t value = 0;
        std::memcpy(&value, m_bytes.constData() + m_at, 4);
        m_at += 4;
        return value;
    }
    std::string text()
    {
        const std::uint32_t size = count();
        need(size);
        std::string value(m_bytes.constData() + m_at, size);
        m_at += size;
        return value;
    }

private:
    void need(qsizetype size) const
    {
        if (size < 0 || m_at + size > m_bytes.size()) {
            fail("the Jet reader stopped half-way");
        }
    }

    const QByteArray& m_bytes;
    qsizetype m_at = 0;
};

} // namespace

void SendJetTables(int fd, const QByteArray& encodedPath, const QStringList& tables)
{
    Writer out(fd);
    try {
        JetFile jet(encodedPath);
        for (const QString& name : tables) {
            const JetTable table = jet.readTable(name);
            out.byte(kTable);
            out.count(static_cast<std::uint32_t>(table.columns.size()));
            for (const JetTable::ColumnInfo& column : table.columns) {
                out.byte(column.numeric ? 1 : 0);
                out.text(column.name.toStdString());
            }
            for (const auto& row : table.rows) {
                out.byte(kRow);
                for (const auto& value : row) {
                    out.byte(value ? 1 : 0);
                    if (value) {
                        out.text(*value);
                    }
                }
            }
            out.byte(kEnd);
        }
    } catch (const std::exception& error) {
        out.byte(kFailed);
        out.text(error.what());
    }
}

std::vector<JetTable> ReceiveJetTables(const QByteArray& bytes, qsizetype tableCount)
{
    Reader in(bytes);
    std::vector<JetTable> result;
    for (qsizetype t = 0; t < tableCount; ++t) {
        const std::uint8_t tag = in.byte();
        if (tag == kFailed) {
            fail(in.text());
        }
        if (tag != kTable) {
            fail("the Jet reader stopped half-way");
        }
        JetTable table;
        table.columns.resize(in.count());
        for (auto& column : table.columns) {
            column.numeric = in.byte() != 0;
            column.name = QString::fromStdString(in.text());
        }
        for (std::uint8_t next = in.byte(); next != kEnd; next = in.byte()) {
            if (next != kRow) {
                fail("the Jet reader stopped half-way");
            }
            std::vector<std::optional<std::string>> row(table.columns.size());
            for (auto& value : row) {
                if (in.byte() != 0) {
                    value = in.text();
                }
            }
            table.rows.push_back(std::move(row));
        }
        result.push_back(std::move(table));
    }
    return result;
}

} // namespace zorek
