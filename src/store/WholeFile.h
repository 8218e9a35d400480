#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

#include <string_view>

namespace zorek {

enum class FileAccess
{
    Usual, // as the user's umask gives (files the operator exports)
    OwnerOnly, // 0600, the program's own files
};
// Either way a link at the path is replaced itself; its target is never written.

// A file written piece by piece through a save-file: every write and the flush
// are checked, and only a complete file replaces the old one at commit(), which
// otherwise stays (no temporary is left). Pieces are gathered into large writes.
class WholeFileWriter
{
public:
    WholeFileWriter(const QString& path, FileAccess access);
    ~WholeFileWriter(); // without commit(), the old file stays
    WholeFileWriter(const WholeFileWriter&) = delete;
    WholeFileWriter& operator=(const WholeFileWriter&) = delete;

    void append(std::string_view bytes);
    // Empty when the whole file is in place; otherwise why it could not be written.
    QString commit();

private:
    bool spill();

    QSaveFile m_file;
    QString m_failure;
    QByteArray m_buffer;
};

// Makes the file's bytes durable (fsync); false when the system could not.
bool SyncFile(const QString& path);
// Makes a rename or a new name in the file's folder durable (fsync of the folder).
bool SyncFolderOf(const QString& path);

// Writes the bytes as the whole new content of the file at path, as above.
// Returns an empty text, or why the file could not be written.
QString WriteWholeFile(const QString& path, const QByteArray& bytes, FileAccess access);

} // namespace zorek
