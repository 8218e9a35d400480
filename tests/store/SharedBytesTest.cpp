#include "store/SharedBytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

using namespace zorek;

namespace {

SharedBytes Filled(std::size_t size, char fill)
{
    SharedBytes bytes(size);
    std::memset(bytes.data(), fill, size);
    return bytes;
}

bool Holds(const SharedBytes& bytes, std::size_t size, char fill)
{
    return std::string(bytes.constData(), size) == std::string(size, fill);
}

// Blocks cut from slabs, over many slabs and of every size up to an allocation of
// their own, keep their bytes while any copy holds them, whichever thread made or
// lets go of them; the sanitizers see a slab freed twice or kept.
TEST(SharedBytes, BlocksKeepTheirBytesWhileAnyCopyHoldsThem)
{
    std::vector<SharedBytes> kept;
    std::vector<std::size_t> sizes;
    for (std::size_t i = 0; i < 30000; ++i) {
        const std::size_t size = i % 1000 == 0 ? 5000 + i : 1 + i % 301; // some beyond a piece
        SharedBytes block = Filled(size, static_cast<char>('a' + i % 26));
        if (i % 3 != 0) {
            kept.push_back(block); // a copy outlives the first holder
            sizes.push_back(size);
        }
    }
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const std::size_t made = i / 2 * 3 + 1 + i % 2;
        ASSERT_TRUE(Holds(kept[i], sizes[i], static_cast<char>('a' + made % 26))) << i;
    }
    // Made on a thread that has ended, let go of on this one, and the other way.
    std::vector<SharedBytes> fromThread;
    std::thread([&fromThread] {
        for (int i = 0; i < 20000; ++i) {
            fromThread.push_back(Filled(100, 'x'));
        }
    }).join();
    std::thread([&kept] { kept.clear(); }).join();
    for (const SharedBytes& block : fromThread) {
        ASSERT_TRUE(Holds(block, 100, 'x'));
    }
    SharedBytes moved = std::move(fromThread.front());
    EXPECT_TRUE(fromThread.front().isEmpty());
    fromThread.clear();
    EXPECT_TRUE(Holds(moved, 100, 'x'));
    EXPECT_TRUE(SharedBytes().isEmpty());
}

} // namespace
