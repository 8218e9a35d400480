#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace zorek {

// A block of bytes shared by its copies and freed with the last: one pointer wide,
// with the count of its holders and its size in front of the bytes. A table of a
// million rows holds a million of them, so the few bytes less than a QByteArray
// (and than its allocation's header) add up to tens of megabytes.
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
    std::size_t size() const { return m_block != nullptr ? m_block->size : 0; }
    // Read for every value of every row a search walks: kept inline.
    const char* constData() const
    {
        return m_block != nullptr ? reinterpret_cast<const char*>(m_block + 1) : nullptr;
    }
    char* data(); // only while the block has one holder

private:
    struct Header
    {
        std::atomic<std::uint32_t> holders;
        std::uint32_t size;
    };
    Header* m_block = nullptr;
};

} // namespace zorek
