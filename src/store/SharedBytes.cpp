#include "SharedBytes.h"

#include <cstdlib>
#include <new>
#include <sys/mman.h>
#include <utility>

namespace zorek {

namespace {

// A slab lies on a boundary of its own size, so a block finds its slab by its
// address. The slab's count is of its live blocks, plus one while a thread still
// cuts blocks from it.
constexpr std::size_t kSlabSize = std::size_t { 1 } << 20;
constexpr std::size_t kLargestPiece = 4096;
constexpr std::size_t kAlignment = alignof(std::atomic<std::uint32_t>);

struct Slab
{
    std::atomic<std::uint32_t> live;
};
constexpr std::size_t kFirstPiece = (sizeof(Slab) + kAlignment - 1) & ~(kAlignment - 1);

// A slab is mapped on its own, twice its size at first and cut to the aligned
// megabyte: an aligned allocation from the heap would keep the unaligned rest
// besides.
void* mapSlab()
{
    void* mapped
        = mmap(nullptr, 2 * kSlabSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) {
        throw std::bad_alloc();
    }
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + kSlabSize - 1) & ~(std::uintptr_t { kSlabSize } - 1);
    if (aligned > start) {
        munmap(mapped, aligned - start);
    }
    const std::uintptr_t end = start + 2 * kSlabSize;
    if (end > aligned + kSlabSize) {
        munmap(reinterpret_cast<void*>(aligned + kSlabSize), end - aligned - kSlabSize);
    }
    return reinterpret_cast<void*>(aligned);
}

void release(Slab* slab)
{
    if (slab->live.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        slab->~Slab();
        munmap(slab, kSlabSize);
    }
}

// The slab this thread cuts from; given up when the thread ends.
class CurrentSlab
{
public:
    CurrentSlab() = default;
    CurrentSlab(const CurrentSlab&) = delete;
    CurrentSlab& operator=(const CurrentSlab&) = delete;
    ~CurrentSlab()
    {
        if (m_slab != nullptr) {
            release(m_slab);
        }
    }

    void* cut(std::size_t size)
    {
        size = (size + kAlignment - 1) & ~(kAlignment - 1);
        if (m_slab == nullptr || m_used + size > kSlabSize) {
            void* memory = mapSlab();
            if (m_slab != nullptr) {
                release(m_slab);
            }
            m_slab = new (memory) Slab { { 1 } };
            m_used = kFirstPiece;
        }
        void* piece = reinterpret_cast<char*>(m_slab) + m_used;
        m_used += size;
        m_slab->live.fetch_add(1, std::memory_order_relaxed);
        return piece;
    }

private:
    Slab* m_slab = nullptr;
    std::size_t m_used = 0;
};

} // namespace

SharedBytes::SharedBytes(std::size_t size)
{
    const std::size_t whole = sizeof(Header) + size;
    if (whole > kLargestPiece) {
        void* memory = std::malloc(whole);
        if (memory == nullptr) {
            throw std::bad_alloc();
        }
        m_block = new (memory) Header { { 1 | kOwnAllocation } };
        return;
    }
    thread_local CurrentSlab slab;
    m_block = new (slab.cut(whole)) Header { { 1 } };
}

SharedBytes::SharedBytes(const SharedBytes& other) noexcept
    : m_block(other.m_block)
{
    if (m_block != nullptr) {
        m_block->holders.fetch_add(1, std::memory_order_relaxed);
    }
}

SharedBytes::SharedBytes(SharedBytes&& other) noexcept
    : m_block(std::exchange(other.m_block, nullptr))
{ }

SharedBytes& SharedBytes::operator=(SharedBytes other) noexcept
{
    std::swap(m_block, other.m_block);
    return *this;
}

SharedBytes::~SharedBytes()
{
    if (m_block == nullptr) {
        return;
    }
    const std::uint32_t before = m_block->holders.fetch_sub(1, std::memory_order_acq_rel);
    if ((before & ~kOwnAllocation) != 1) {
        return;
    }
    m_block->~Header();
    if ((before & kOwnAllocation) != 0) {
        std::free(m_block);
        return;
    }
    const auto address = reinterpret_cast<std::uintptr_t>(m_block);
    release(reinterpret_cast<Slab*>(address & ~(std::uintptr_t { kSlabSize } - 1)));
}

char* SharedBytes::data()
{
    return m_block != nullptr ? reinterpret_cast<char*>(m_block + 1) : nullptr;
}

} // namespace zorek
