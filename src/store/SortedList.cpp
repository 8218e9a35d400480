#include "SortedList.h"

#include "TextPool.h"

#include <algorithm>
#include <cstring>

namespace zorek {

SortedList::SortedList()
    : m_data(std::make_shared<Data>())
{ }

SortedList::Data& SortedList::writable()
{
    if (m_data.use_count() > 1) {
        m_data = std::make_shared<Data>(*m_data);
    }
    return *m_data;
}

std::uint32_t SortedList::hashOf(std::string_view text)
{
    // Names and series are short: a multiply per eight bytes and a final mix spread
    // them well enough for the index, at a fraction of the cost of a general hash.
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ULL;
    std::uint64_t hash = text.size() * kMultiplier;
    const char* bytes = text.data();
    std::size_t left = text.size();
    for (; left >= 8; bytes += 8, left -= 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes, 8);
        hash = (hash ^ word) * kMultiplier;
        hash ^= hash >> 29;
    }
    if (left > 0) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes, left);
        hash = (hash ^ word) * kMultiplier;
    }
    hash ^= hash >> 32;
    hash *= 0xBF58476D1CE4E5B9ULL;
    hash ^= hash >> 29;
    return static_cast<std::uint32_t>(hash);
}

std::string_view SortedList::textOf(const Entry& entry)
{
    return TextPool::shared().text(entry.place);
}

QString SortedList::stringOf(const Entry& entry)
{
    const std::string_view text = textOf(entry);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

int SortedList::find(const Data& data, std::string_view text, std::uint32_t hash)
{
    if (data.buckets.empty()) {
        return -1;
    }
    const std::size_t mask = data.buckets.size() - 1;
    for (std::size_t bucket = hash & mask;; bucket = (bucket + 1) & mask) {
        const std::uint32_t stored = data.buckets[bucket];
        if (stored == 0) {
            return -1;
        }
        const Entry& entry = data.distinct[stored - 1];
        if (entry.hash == hash && textOf(entry) == text) {
            return static_cast<int>(stored - 1);
        }
    }
}

void SortedList::grow(Data& data)
{
    // Kept at most half full, so a search meets a free bucket within a few steps.
    std::vector<std::uint32_t> buckets(std::max<std::size_t>(16, data.buckets.size() * 2), 0);
    const std::size_t mask = buckets.size() - 1;
    for (std::size_t i = 0; i < data.distinct.size(); ++i) {
        std::size_t bucket = data.distinct[i].hash & mask;
        while (buckets[bucket] != 0) {
            bucket = (bucket + 1) & mask;
        }
        buckets[bucket] = static_cast<std::uint32_t>(i + 1);
    }
    data.buckets = std::move(buckets);
}

void SortedList::add(const QString& entry)
{
    const QByteArray utf8 = entry.toUtf8();
    addUtf8(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

bool SortedList::addUtf8(std::string_view entry, int times)
{
    Data& data = writable();
    data.total += times;
    const std::uint32_t hash = hashOf(entry);
    // Most entries repeat a text already in the list: found without a copy.
    if (const int found = find(data, entry, hash); found >= 0) {
        data.distinct[static_cast<std::size_t>(found)].count += times;
        return false;
    }
    if ((data.distinct.size() + 1) * 2 > data.buckets.size()) {
        grow(data);
    }
    data.distinct.push_back(Entry { TextPool::shared().placeOfText(entry), hash, times });
    const std::size_t mask = data.buckets.size() - 1;
    std::size_t bucket = hash & mask;
    while (data.buckets[bucket] != 0) {
        bucket = (bucket + 1) & mask;
    }
    data.buckets[bucket] = static_cast<std::uint32_t>(data.distinct.size());
    data.sorted = false;
    return true;
}

void SortedList::clear()
{
    m_data = std::make_shared<Data>();
}

void SortedList::removeAll(const QString& entry)
{
    const QByteArray utf8 = entry.toUtf8();
    const std::string_view text(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    const std::uint32_t hash = hashOf(text);
    if (find(*m_data, text, hash) < 0) {
        return;
    }
    Data& data = writable();
    Entry& removed = data.distinct[static_cast<std::size_t>(find(data, text, hash))];
    data.total -= removed.count;
    removed.count = 0;
}

namespace {

// The sort keys of a list's texts, each made once when first compared: a text of
// ASCII alone folds to its lower-case bytes (written into one buffer the size of
// all texts, no string a text); any other is folded as Qt folds it. Keys compare
// as their UTF-16 code units would.
template<typename Entries> class FoldedKeys
{
public:
    explicit FoldedKeys(const Entries& entries)
        : m_entries(entries)
        , m_offsets(entries.size() + 1, 0)
        , m_made(entries.size(), false)
        , m_ascii(entries.size(), true)
        , m_wide(entries.size())
    {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            m_offsets[i + 1] = m_offsets[i] + TextPool::shared().text(entries[i].place).size();
        }
        m_lower.reset(new char[m_offsets.back() + 1]);
    }
    bool less(std::size_t a, std::size_t b)
    {
        make(a);
        make(b);
        if (m_ascii[a] && m_ascii[b]) {
            return lower(a) < lower(b);
        }
        const std::size_t sizeA = m_ascii[a] ? lower(a).size() : m_wide[a].size();
        const std::size_t sizeB = m_ascii[b] ? lower(b).size() : m_wide[b].size();
        for (std::size_t i = 0; i < std::min(sizeA, sizeB); ++i) {
            const char16_t unitA = unit(a, i);
            const char16_t unitB = unit(b, i);
            if (unitA != unitB) {
                return unitA < unitB;
            }
        }
        return sizeA < sizeB;
    }

private:
    std::string_view lower(std::size_t index) const
    {
        return { m_lower.get() + m_offsets[index], m_offsets[index + 1] - m_offsets[index] };
    }
    void make(std::size_t index)
    {
        if (m_made[index]) {
            return;
        }
        m_made[index] = true;
        const std::string_view text = TextPool::shared().text(m_entries[index].place);
        char* lower = m_lower.get() + m_offsets[index];
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char byte = text[i];
            if (static_cast<unsigned char>(byte) >= 0x80) {
                m_ascii[index] = false;
            }
            lower[i] = byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte;
        }
        if (!m_ascii[index]) {
            m_wide[index] = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
                                .toCaseFolded();
        }
    }
    char16_t unit(std::size_t index, std::size_t at) const
    {
        return m_ascii[index] ? static_cast<char16_t>(lower(index)[at])
                              : m_wide[index][static_cast<qsizetype>(at)].unicode();
    }

    const Entries& m_entries;
    std::vector<std::size_t> m_offsets; // of each key in m_lower, and the end
    std::unique_ptr<char[]> m_lower;
    std::vector<bool> m_made;
    std::vector<bool> m_ascii;
    std::vector<QString> m_wide;
};

} // namespace

const SortedList::Data& SortedList::sortedData() const
{
    // The sort is made once for every copy that shares the entries.
    Data& data = *m_data;
    if (data.sorted) {
        return data;
    }
    FoldedKeys keys(data.distinct);
    const std::size_t placed = data.order.size();
    const std::size_t added = data.distinct.size() - placed;
    const auto less = [&keys](int a, int b) {
        return keys.less(static_cast<std::size_t>(a), static_cast<std::size_t>(b));
    };
    if (placed > 0 && added * 16 <= placed) {
        // A few texts added to a sorted list (a stored match with a new series):
        // each goes after the texts that sort with it, as it came after them.
        for (std::size_t i = placed; i < data.distinct.size(); ++i) {
            const int index = static_cast<int>(i);
            data.order.insert(
                std::upper_bound(data.order.begin(), data.order.end(), index, less), index);
        }
    } else {
        data.order.resize(data.distinct.size());
        for (std::size_t i = 0; i < data.order.size(); ++i) {
            data.order[i] = static_cast<int>(i);
        }
        std::stable_sort(data.order.begin(), data.order.end(), less);
    }
    data.sorted = true;
    // A list is read once its walk is over: the room its entries grew for (up to
    // as much again as they hold) is given back, a few megabytes for the series of
    // a million matches.
    data.distinct.shrink_to_fit();
    return data;
}

QString SortedList::at(int position) const
{
    if (position < 0 || position >= count()) {
        return {};
    }
    const Data& data = sortedData();
    for (const int index : data.order) {
        const Entry& entry = data.distinct[static_cast<std::size_t>(index)];
        if (position < entry.count) {
            return stringOf(entry);
        }
        position -= entry.count;
    }
    return {};
}

QStringList SortedList::entries() const
{
    const Data& data = sortedData();
    QStringList all;
    all.reserve(data.total);
    for (const int index : data.order) {
        const Entry& entry = data.distinct[static_cast<std::size_t>(index)];
        const QString text = stringOf(entry);
        for (int i = 0; i < entry.count; ++i) {
            all.append(text);
        }
    }
    return all;
}

QStringList SortedList::distinctEntries() const
{
    const Data& data = sortedData();
    QStringList distinct;
    for (const int index : data.order) {
        const Entry& entry = data.distinct[static_cast<std::size_t>(index)];
        if (entry.count > 0) {
            distinct.append(stringOf(entry));
        }
    }
    return distinct;
}

SortedList::Distinct SortedList::distinct(bool withEmpty) const
{
    const Data& data = sortedData();
    Distinct distinct;
    distinct.m_data = m_data;
    distinct.m_withEmpty = withEmpty;
    distinct.m_order.reserve(data.order.size());
    std::size_t longestSize = 0;
    for (const int index : data.order) {
        const Entry& entry = data.distinct[static_cast<std::size_t>(index)];
        const std::size_t size = textOf(entry).size();
        if (entry.count > 0 && (withEmpty || size > 0)) {
            if (distinct.m_longest < 0 || size > longestSize) {
                distinct.m_longest = index;
                longestSize = size;
            }
            distinct.m_order.push_back(index);
        }
    }
    return distinct;
}

QString SortedList::Distinct::at(int position) const
{
    if (position < 0 || position >= count()) {
        return {};
    }
    return stringOf(
        m_data->distinct[static_cast<std::size_t>(m_order[static_cast<std::size_t>(position)])]);
}

bool SortedList::Distinct::contains(const QString& text) const
{
    const QByteArray utf8 = text.toUtf8();
    const std::string_view wanted(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    const int found = find(*m_data, wanted, hashOf(wanted));
    // A text removed from the list, or left out as the empty text, is not offered.
    return found >= 0 && m_data->distinct[static_cast<std::size_t>(found)].count > 0
        && (m_withEmpty || !wanted.empty());
}

QString SortedList::Distinct::longest() const
{
    return m_longest >= 0 ? stringOf(m_data->distinct[static_cast<std::size_t>(m_longest)])
                          : QString();
}

QStringList UniqueEntries(const SortedList& list)
{
    // Repeats of one text stand together, so each distinct text differs from the
    // entry before it; only the empty text never does.
    QStringList unique = list.distinctEntries();
    unique.removeAll(QString());
    return unique;
}

} // namespace zorek
