#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace zorek {

// Who may write Info.mdb while the lock is held: the program, or a zorek-admin
// command. Readers (records, exports, the history) take no such lock and share
// the file with the writer and with each other.
enum class Writer
{
    Program,
    Command,
};

// The one writer of the file, for as long as it lives: a lock of the open file
// (not of the process, so no other close in the program lets go of it) on bytes
// of the file the engine never locks, one for every writer and one that says
// which kind holds it.
class WriterLock
{
public:
    // Takes the lock as this program's kind of writer, or throws OpenError (InUse
    // for the program, InUseByCommand for a command) when another writer holds it.
    static std::unique_ptr<WriterLock> Take(const QString& path);
    ~WriterLock();
    WriterLock(const WriterLock&) = delete;
    WriterLock& operator=(const WriterLock&) = delete;

private:
    explicit WriterLock(int fd);
    int m_fd;
};

// The kind of writer this program is: the program unless a command says so at
// its start.
void SetWriterOfThisProgram(Writer kind);

// Which kind of writer holds the file now, if any (the program when a writer
// holds it without saying which yet).
std::optional<Writer> WriterHolding(const QString& path);

} // namespace zorek
