#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string_view>
#include <vector>

namespace zorek {

// Every text the open tables hold, each distinct text once: a row keeps three or
// four bytes a value, the text's place here, where a million match rows name 28
// teams, a few hundred venues and some hundred thousand players over and over.
// A place counts in units of four bytes, so that three bytes reach the first
// 64 MiB of texts, more than the texts of several million matches.
// The pool only grows (a text a changed row no longer holds stays), its texts
// never move, and reading one takes no lock, so the lists gathered on other
// threads read rows while the program writes new ones.
class TextPool
{
public:
    static constexpr std::uint32_t kMissing = 0xFFFFFFFFU;

    static TextPool& shared();

    TextPool();
    ~TextPool();
    TextPool(const TextPool&) = delete;
    TextPool& operator=(const TextPool&) = delete;

    // The places of a row's texts (kMissing for a missing value), from out on,
    // under one lock.
    // With the places of the row before (or none): a value that repeats the one
    // above it, as a series, a venue or a team does, is found without a lookup.
    // The values of the own column (if any) are each their row's alone, as a
    // key's are: stored without a lookup, they take no room in the index, which
    // would otherwise be several times as large for a million keys.
    template<typename Values>
    void placesOf(const Values& values, std::uint32_t* out,
        std::vector<std::uint32_t>* above = nullptr, int ownColumn = -1)
    {
        const std::lock_guard lock(m_lock);
        if (above != nullptr && above->size() != values.size()) {
            above->assign(values.size(), kMissing);
        }
        for (std::size_t i = 0; i < values.size(); ++i) {
            std::uint32_t place = kMissing;
            if (values[i]) {
                const std::string_view value(*values[i]);
                if (static_cast<int>(i) == ownColumn) {
                    place = store(value);
                } else if (above != nullptr && (*above)[i] != kMissing
                    && text((*above)[i]) == value) {
                    place = (*above)[i];
                } else {
                    place = placeOf(value);
                }
            }
            if (above != nullptr) {
                (*above)[i] = place;
            }
            out[i] = place;
        }
    }

    // The place of one text, stored first if it is new.
    std::uint32_t placeOfText(std::string_view text)
    {
        const std::lock_guard lock(m_lock);
        return placeOf(text);
    }

    std::string_view text(std::uint32_t place) const
    {
        const char* at = m_chunks[place >> kChunkPlaceBits].load(std::memory_order_acquire)
            + (static_cast<std::size_t>(place & kOffsetMask) << kUnitBits);
        std::size_t length = 0;
        int shift = 0;
        unsigned char byte = 0;
        do {
            byte = static_cast<unsigned char>(*at++);
            length |= static_cast<std::size_t>(byte & 0x7F) << shift;
            shift += 7;
        } while ((byte & 0x80) != 0);
        return { at, length };
    }

    // How many distinct texts it holds.
    std::size_t count() const;

private:
    // A place is its chunk and the offset in it, in units of four bytes.
    static constexpr int kChunkBits = 20;
    static constexpr int kUnitBits = 2;
    static constexpr int kChunkPlaceBits = kChunkBits - kUnitBits;
    static constexpr std::uint32_t kOffsetMask = (1U << kChunkPlaceBits) - 1;
    static constexpr std::size_t kChunkSize = std::size_t { 1 } << kChunkBits;
    static constexpr std::size_t kMaxChunks = std::size_t { 1 } << (32 - kChunkPlaceBits);

    std::uint32_t placeOf(std::string_view text); // under the lock
    std::uint32_t store(std::string_view text);
    void grow();

    std::array<std::atomic<char*>, kMaxChunks> m_chunks {};
    std::size_t m_chunk = 0; // the chunk being filled
    std::size_t m_used = kChunkSize; // its bytes taken: none yet
    // Open addressing over the places, twice as many slots as texts at least.
    std::vector<std::uint32_t> m_slots;
    std::size_t m_count = 0;
    mutable std::mutex m_lock;
};

} // namespace zorek
