#include "app/ProcessMemory.h"

#include <QFile>

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

using namespace zorek;

namespace {

double ResidentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
        }
    }
    return 0;
}

// Small blocks let go of in the middle of the heap stay resident until they are
// given back: what the open's walks outgrew must leave the process.
TEST(ReturnFreedMemory, GivesBackWhatWasLetGoOf)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's own allocator keeps what is freed";
#endif
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int i = 0; i < 60000; ++i) {
        blocks.emplace_back(new char[1000]);
        blocks.back()[0] = static_cast<char>(i); // touched, so resident
        for (int at = 0; at < 1000; at += 512) {
            blocks.back()[at] = 1;
        }
    }
    const auto last = std::move(blocks.back()); // keeps the heap's top in place
    blocks.clear();
    const double before = ResidentMegabytes();
    ReturnFreedMemory();
    const double after = ResidentMegabytes();
    EXPECT_GT(before - after, 30.0) << before << " MB resident before, " << after << " after";
}

// What a worker thread gathered and let go of (lists grown step by step, as the
// start-up's lists of names are) goes back once the thread is done.
TEST(ReturnFreedMemory, GivesBackWhatAWorkerThreadLetGoOf)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's own allocator keeps what is freed";
#endif
    KeepFreedMemoryReturnable();
    const double before = ResidentMegabytes();
    std::thread([] {
        std::vector<std::vector<int>> lists;
        for (int list = 0; list < 4; ++list) {
            std::vector<int> grown;
            for (int i = 0; i < 1500000; ++i) {
                grown.push_back(i);
            }
            lists.push_back(std::move(grown));
        }
    }).join();
    ReturnFreedMemory();
    const double after = ResidentMegabytes();
    EXPECT_LT(after - before, 4.0) << before << " MB resident before, " << after << " after";
}

} // namespace
