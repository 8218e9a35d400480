#pragma once

#include <QByteArray>
#include <QString>

namespace zorek {

enum class FileAccess
{
    Usual, // as the user's umask gives (files the operator exports)
    OwnerOnly, // 0600, the program's own files: a link at the path is replaced itself,
               // its target never written
};

// Writes the bytes as the whole new content of the file at path, through a
// save-file: every write and the flush are checked, and only a complete file
// replaces the old one, which otherwise stays (no temporary is left). Returns an
// empty text, or why the file could not be written.
QString WriteWholeFile(const QString& path, const QByteArray& bytes, FileAccess access);

} // namespace zorek
