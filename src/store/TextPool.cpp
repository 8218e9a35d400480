/*
 * Appends texts to large chunks of memory, each as a length of seven bits a byte followed by its
 * bytes, and names each by a 32-bit place. For an indexed text, placeOf() probes m_slots from the
 * text's hash, calls store() when it meets an empty slot, and grow() once over half the slots are
 * taken. These three work on shared state without locking, so the header's public methods take
 * m_lock before they call them.
 */
#include "TextPool.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <new>
#include <stdexcept>

namespace zorek {

namespace {

std::size_t hashOf(std::string_view text)
{
    return std::hash<std::string_view> {}(text);
}

// Must agree with the loop in store() that writes the length: 127 takes one byte, 128 takes two.
std::size_t lengthBytes(std::size_t length)
{
    std::size_t bytes = 1;
    while (length >= 0x80) {
        length >>= 7;
        ++bytes;
    }
    return bytes;
}

} // namespace

TextPool& TextPool::shared()
{
    static TextPool pool;
    return pool;
}

TextPool::TextPool()
    : m_slots(std::size_t { 1 } << 16, kMissing)
{ }

TextPool::~TextPool()
{
    for (std::atomic<char*>& chunk : m_chunks) {
        delete[] chunk.load();
    }
}

std::size_t TextPool::count() const
{
    const std::lock_guard lock(m_lock);
    return m_count;
}

std::uint32_t TextPool::placeOf(std::string_view text)
{
    const std::size_t mask = m_slots.size() - 1;
    // Ends because at least half the slots are empty after each insertion. The mask needs a slot
    // count that is a power of two, which doubling keeps.
    for (std::size_t slot = hashOf(text) & mask;; slot = (slot + 1) & mask) {
        const std::uint32_t place = m_slots[slot];
        if (place == kMissing) {
            const std::uint32_t stored = store(text);
            m_slots[slot] = stored;
            if (++m_count * 2 > m_slots.size()) {
                grow();
            }
            return stored;
        }
        if (this->text(place) == text) {
            return place;
        }
    }
}

std::uint32_t TextPool::store(std::string_view text)
{
    const std::size_t size = lengthBytes(text.size()) + text.size();
    if (m_used + size > kChunkSize || m_chunks[m_chunk].load() == nullptr) {
        // A new chunk; a text longer than a chunk has one of its own.
        std::size_t next = m_chunks[m_chunk].load() == nullptr ? m_chunk : m_chunk + 1;
        // The last chunk's last place is the mark of a missing value.
        if (next >= kMaxChunks - 1) {
            throw std::length_error("the texts of the open tables exceed 16 GB");
        }
        // The release pairs with the acquire in text(), which reads the pointer without the lock.
        m_chunks[next].store(new char[std::max(kChunkSize, size)], std::memory_order_release);
        m_chunk = next;
        m_used = 0;
    }
    char* at = m_chunks[m_chunk].load() + m_used;
    // Chunk 2 at byte 12 gives (2 << 18) | 3, which is 524291.
    const auto place
        = static_cast<std::uint32_t>((m_chunk << kChunkPlaceBits) | (m_used >> kUnitBits));
    std::size_t length = text.size();
    while (length >= 0x80) {
        *at++ = static_cast<char>((length & 0x7F) | 0x80);
        length >>= 7;
    }
    *at++ = static_cast<char>(length);
    std::memcpy(at, text.data(), text.size());
    // A text longer than a chunk fills its chunk: the next text starts a new one.
    // Each text starts on a unit.
    constexpr std::size_t unit = std::size_t { 1 } << kUnitBits;
    m_used = size > kChunkSize ? kChunkSize : (m_used + size + unit - 1) & ~(unit - 1);
    return place;
}

void TextPool::grow()
{
    std::vector<std::uint32_t> slots(m_slots.size() * 2, kMissing);
    const std::size_t mask = slots.size() - 1;
    for (const std::uint32_t place : m_slots) {
        if (place == kMissing) {
            continue;
        }
        // No texts are compared here, since the index holds each of its texts once.
        std::size_t slot = hashOf(text(place)) & mask;
        while (slots[slot] != kMissing) {
            slot = (slot + 1) & mask;
        }
        slots[slot] = place;
    }
    m_slots = std::move(slots);
}

} // namespace zorek
