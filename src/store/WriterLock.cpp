#include "WriterLock.h"

#include "OpenFailure.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace zorek {

namespace {

// Past the engine's own lock bytes (its pending, reserved and shared bytes at
// the 1 GiB mark): the writer's byte, then the program's and the command's.
constexpr off_t kWriterByte = 0x40000000 + 1024;
constexpr off_t kProgramByte = kWriterByte + 1;
constexpr off_t kCommandByte = kWriterByte + 2;

struct flock byteLock(short type, off_t at)
{
    struct flock lock
    { };
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = at;
    lock.l_len = 1;
    lock.l_pid = 0; // as an open file's lock requires
    return lock;
}

bool held(int fd, off_t at)
{
    struct flock lock = byteLock(F_WRLCK, at);
    return ::fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
}

Writer& thisProgram()
{
    static Writer kind = Writer::Program;
    return kind;
}

int openFile(const QString& path)
{
    return ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
}

} // namespace

void SetWriterOfThisProgram(Writer kind)
{
    thisProgram() = kind;
}

std::unique_ptr<WriterLock> WriterLock::Take(const QString& path)
{
    const int fd = openFile(path);
    if (fd < 0) {
        // The engine's own open tells what is wrong with the file.
        return std::unique_ptr<WriterLock>(new WriterLock(-1));
    }
    struct flock writer = byteLock(F_WRLCK, kWriterByte);
    if (::fcntl(fd, F_OFD_SETLK, &writer) != 0) {
        const bool command = held(fd, kCommandByte);
        ::close(fd);
        throw OpenError(command ? OpenFailure::InUseByCommand : OpenFailure::InUse,
            "another writer holds the file");
    }
    struct flock kind
        = byteLock(F_WRLCK, thisProgram() == Writer::Program ? kProgramByte : kCommandByte);
    ::fcntl(fd, F_OFD_SETLK, &kind);
    return std::unique_ptr<WriterLock>(new WriterLock(fd));
}

WriterLock::WriterLock(int fd)
    : m_fd(fd)
{ }

WriterLock::~WriterLock()
{
    if (m_fd >= 0) {
        ::close(m_fd); // lets go of its locks
    }
}

std::optional<Writer> WriterHolding(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    std::optional<Writer> holder;
    if (held(fd, kWriterByte)) {
        holder = held(fd, kCommandByte) ? Writer::Command : Writer::Program;
    }
    ::close(fd);
    return holder;
}

} // namespace zorek
