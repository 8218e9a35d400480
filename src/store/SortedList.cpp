#include "SortedList.h"

#include <algorithm>

namespace zorek {

void SortedList::add(const QString& entry)
{
    const QByteArray utf8 = entry.toUtf8();
    addUtf8(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

void SortedList::addUtf8(std::string_view entry)
{
    ++m_total;
    // Most entries repeat a text already in the list: found without a copy.
    if (const auto it = m_index.find(entry); it != m_index.end()) {
        ++m_distinct[static_cast<std::size_t>(it->second)].count;
        return;
    }
    m_index.emplace(std::string(entry), static_cast<int>(m_distinct.size()));
    m_distinct.push_back(
        Entry { QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size())), 1 });
    m_sorted = false;
}

void SortedList::clear()
{
    m_index.clear();
    m_distinct.clear();
    m_order.clear();
    m_sorted = true;
    m_total = 0;
}

void SortedList::removeAll(const QString& entry)
{
    const QByteArray utf8 = entry.toUtf8();
    const auto it
        = m_index.find(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    if (it == m_index.end()) {
        return;
    }
    Entry& removed = m_distinct[static_cast<std::size_t>(it->second)];
    m_total -= removed.count;
    removed.count = 0;
}

void SortedList::sortIfNeeded() const
{
    if (m_sorted) {
        return;
    }
    m_order.resize(m_distinct.size());
    for (std::size_t i = 0; i < m_order.size(); ++i) {
        m_order[i] = static_cast<int>(i);
    }
    // Each text is folded once, not at every comparison: with a few hundred thousand
    // distinct series that is most of the cost of the sort.
    std::vector<QString> keys;
    keys.reserve(m_distinct.size());
    for (const Entry& entry : m_distinct) {
        keys.push_back(entry.text.toCaseFolded());
    }
    std::stable_sort(m_order.begin(), m_order.end(), [&keys](int a, int b) {
        return keys[static_cast<std::size_t>(a)] < keys[static_cast<std::size_t>(b)];
    });
    m_sorted = true;
}

QString SortedList::at(int position) const
{
    if (position < 0 || position >= m_total) {
        return {};
    }
    sortIfNeeded();
    for (const int index : m_order) {
        const Entry& entry = m_distinct[static_cast<std::size_t>(index)];
        if (position < entry.count) {
            return entry.text;
        }
        position -= entry.count;
    }
    return {};
}

QStringList SortedList::entries() const
{
    sortIfNeeded();
    QStringList all;
    all.reserve(m_total);
    for (const int index : m_order) {
        const Entry& entry = m_distinct[static_cast<std::size_t>(index)];
        for (int i = 0; i < entry.count; ++i) {
            all.append(entry.text);
        }
    }
    return all;
}

QStringList SortedList::distinctEntries() const
{
    sortIfNeeded();
    QStringList distinct;
    for (const int index : m_order) {
        const Entry& entry = m_distinct[static_cast<std::size_t>(index)];
        if (entry.count > 0) {
            distinct.append(entry.text);
        }
    }
    return distinct;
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
