// After the open that follows a login, no copy of the database password is left
// in the program's memory. The test never holds the password itself: it keeps it
// masked, and a child process unmasks it only to make the database.
#include "TestDatabase.h"
#include "app/FolderDataBase.h"
#include "store/Session.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

constexpr unsigned char kMask = 0x5a;

std::string unmasked(const std::string& masked)
{
    std::string plain = masked;
    for (char& c : plain) {
        c = static_cast<char>(static_cast<unsigned char>(c) ^ kMask);
    }
    return plain;
}

// Whether memory holds the masked text unmasked, as UTF-8 (one byte a letter) or
// as UTF-16 (two), anywhere but in the scan's own buffer.
bool memoryHolds(const std::string& masked, std::size_t stride)
{
    constexpr std::size_t kChunk = 1 << 20;
    void* mapped
        = ::mmap(nullptr, kChunk, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    auto* buffer = static_cast<unsigned char*>(mapped);
    const auto own = reinterpret_cast<std::uintptr_t>(buffer);
    FILE* maps = std::fopen("/proc/self/maps", "r");
    const int mem = ::open("/proc/self/mem", O_RDONLY);
    bool found = false;
    char line[512];
    while (!found && maps != nullptr && std::fgets(line, sizeof line, maps) != nullptr) {
        unsigned long from = 0;
        unsigned long to = 0;
        char perms[5] = {};
        if (std::sscanf(line, "%lx-%lx %4s", &from, &to, perms) != 3 || perms[0] != 'r'
            || std::strstr(line, "[vvar]") != nullptr || from == own) {
            continue;
        }
        const std::size_t length = masked.size() * stride;
        for (unsigned long at = from; !found && at < to; at += kChunk - length) {
            const std::size_t want = std::min<unsigned long>(kChunk, to - at);
            const ssize_t got = ::pread(mem, buffer, want, static_cast<off_t>(at));
            if (got < static_cast<ssize_t>(length)) {
                break;
            }
            for (std::size_t i = 0; !found && i + length <= static_cast<std::size_t>(got); ++i) {
                std::size_t k = 0;
                while (k < masked.size()
                    && (buffer[i + k * stride] ^ kMask) == static_cast<unsigned char>(masked[k])
                    && (stride == 1 || buffer[i + k * stride + 1] == 0)) {
                    ++k;
                }
                found = k == masked.size();
            }
            if (want < kChunk) {
                break;
            }
        }
    }
    if (maps != nullptr) {
        std::fclose(maps);
    }
    ::close(mem);
    std::memset(buffer, 0, kChunk);
    ::munmap(mapped, kChunk);
    return found;
}

int inChild(const std::function<int()>& run)
{
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(run());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

TEST(PasswordMemory, NoCopyOfTheDatabasePasswordIsLeftAfterTheOpen)
{
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer reserves terabytes of shadow and allocator space: a look at
    // every byte is for the plain build.
    GTEST_SKIP() << "not under AddressSanitizer";
#endif
    TestFolder folder;
    std::mt19937 random(std::random_device {}());
    const char letters[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghjkmnpqrstuvwxyz23456789";
    std::string masked;
    for (int i = 0; i < 24; ++i) {
        masked += static_cast<char>(letters[random() % (sizeof letters - 1)] ^ kMask);
    }
    // The database and zorek.ini, made where the password may be.
    ASSERT_EQ(inChild([&] {
        const std::string plain = unmasked(masked);
        const QString password = QString::fromStdString(plain);
        QFile ini(folder.file(QStringLiteral("zorek.ini")));
        if (!ini.open(QIODevice::WriteOnly)) {
            return 1;
        }
        ini.write("[Database]\nPassword=" + QByteArray::fromStdString(plain) + "\n");
        ini.close();
        CreateDataBase(folder.databasePath(), password, nullptr);
        return 0;
    }),
        0);
    // The program's open, the session kept as after the login; then a look at
    // every byte of its memory.
    const int verdict = inChild([&] {
        std::unique_ptr<Session> session;
        try {
            session = OpenFolderDataBase(folder.path());
        } catch (...) {
            return 3;
        }
        if (memoryHolds(masked, 1)) {
            return 1;
        }
        if (memoryHolds(masked, 2)) {
            return 2;
        }
        return 0;
    });
    // The look finds a copy where there is one (UTF-8 and UTF-16 alike).
    EXPECT_EQ(inChild([&] {
        const std::string plain = unmasked(masked);
        const QString wide = QString::fromStdString(plain);
        return (memoryHolds(masked, 1) ? 1 : 0) + (memoryHolds(masked, 2) ? 2 : 0)
            + (plain.empty() || wide.isEmpty() ? 4 : 0);
    }),
        3);
    EXPECT_NE(verdict, 3) << "the database did not open";
    EXPECT_NE(verdict, 1) << "a UTF-8 copy of the password is in memory";
    EXPECT_NE(verdict, 2) << "a UTF-16 copy of the password is in memory";
}

} // namespace
