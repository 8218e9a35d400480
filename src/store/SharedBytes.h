#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace zorek {

// A block of bytes shared by its copies and freed with the last: one pointer wide,
// with the count of its holders in front of the bytes. A table of a million rows
// holds a million of them, so they are cut from slabs of a megabyte, each block
// as long as it needs to be: no allocation's header, no rounding to sixteen bytes,
// twelve bytes less a row than a block of its own. A slab goes back when the last
// of its blocks goes; a block longer than a slab's share is an allocation of its
// own.
class SharedBytes
{
public:
    SharedBytes() = default;
    // A new block of the size, its bytes to be written through data() before the
    // first copy is made.
    explicit SharedBytes(std::size_t size);
    SharedBytes(const SharedBytes& other) noexcept;
    SharedBytes(SharedBytes&& other) noexcept;
    SharedBytes& operator=(SharedBytes other) noexcept;
    ~SharedBytes();

    bool isEmpty() const { return m_block == nullptr; }
    // Read for every value of every row a search walks: kept inline.
    const char* constData() const
    {
        return m_block != nullptr ? reinterpret_cast<const char*>(m_block + 1) : nullptr;
    }
    char* data(); // only while the block has one holder

private:
    struct Header
    {
        // The holders, and in the top bit whether the block is an allocation of
        // its own rather than a piece of a slab.
        std::atomic<std::uint32_t> holders;
    };
    static constexpr std::uint32_t kOwnAllocation = 0x80000000U;
    Header* m_block = nullptr;
};

} // namespace zorek
