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
    // Writes and syncs what is left, so that only the rename remains: files written
    // as a set are each finished before any of them replaces its old one. Empty,
    // or why it could not be written (the old file then stays at commit()).
    QString finish();
    // Empty when the whole file is in place; otherwise why it could not be written.
    QString commit();

private:
    bool spill();

    QSaveFile m_file;
    QString m_failure;
    bool m_finished = false;
    QByteArray m_buffer;
};

// Makes the file's bytes durable (fsync); false when the system could not.
bool SyncFile(const QString& path);
// Makes a rename or a new name in the file's folder durable (fsync of the folder).
bool SyncFolderOf(const QString& path);

// Makes a new, empty file of the owner's alone at path for a temporary of this
// process: whatever stood at the name (an earlier run's leftover, a link) is taken
// away first, never written through, and the file is made with O_EXCL, so a name
// that appears meanwhile is refused. Empty, or why it could not be made.
QString MakeTemporaryFile(const QString& path);

// The name beside path for this process's temporary of the given kind
// ("Info.mdb.new-1234"): a run that stops leaves it for the next run to remove
// once the process is gone.
QString TemporaryNameBeside(const QString& path, const char* kind);

// Writes the bytes as the whole new content of the file at path, owner's only:
// into this process's temporary beside it (TemporaryNameBeside "new"), every byte
// checked and synced, then renamed over the name (a link there is replaced, its
// target untouched) and the folder synced. A failure at any step leaves the old
// file as it was and no temporary. Empty, or why not in the system's words.
QString ReplaceFileWhole(const QString& path, const QByteArray& bytes);

// Writes the bytes as the whole new content of the file at path, as above.
// Returns an empty text, or why the file could not be written.
QString WriteWholeFile(const QString& path, const QByteArray& bytes, FileAccess access);

} // namespace zorek
