#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorek {

// One table of a Jet file, read whole: its columns in the file's order and every
// row in the file's order. Each value is UTF-8 text, nothing for a null; numbers
// in their shortest decimal form, dates as "dd/mm/yyyy" (with the time when it is
// not midnight), yes/no as "TRUE"/"FALSE".
struct JetTable
{
    struct ColumnInfo
    {
        QString name;
        bool numeric = false; // a number type in the file
    };
    std::vector<ColumnInfo> columns;
    std::vector<std::vector<std::optional<std::string>>> rows;
};

// A Jet file opened for reading with mdbtools. Throws StoreError(OpenFailed) when
// the file cannot be read as a Jet database.
class JetFile
{
public:
    explicit JetFile(const QString& path);
    // The same with the path already in the file system's encoding.
    explicit JetFile(const QByteArray& encodedPath);
    ~JetFile();
    JetFile(const JetFile&) = delete;
    JetFile& operator=(const JetFile&) = delete;

    // Throws StoreError(OpenFailed) when the file has no such table.
    JetTable readTable(const QString& name);

private:
    struct Handle;
    std::unique_ptr<Handle> m_handle;
};

} // namespace zorek
