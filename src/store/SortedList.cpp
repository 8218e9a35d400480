#include "SortedList.h"

#include <algorithm>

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

void SortedList::add(const QString& entry)
{
    const QByteArray utf8 = entry.toUtf8();
    addUtf8(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

void SortedList::addUtf8(std::string_view entry)
{
    Data& data = writable();
    ++data.total;
    // Most entries repeat a text already in the list: found without a copy.
    if (const auto it = data.index.find(entry); it != data.index.end()) {
        ++data.distinct[static_cast<std::size_t>(it->second)].count;
        return;
    }
    data.index.emplace(std::string(entry), static_cast<int>(data.distinct.size()));
    data.distinct.push_back(
        Entry { QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size())), 1 });
    data.sorted = false;
}

void SortedList::clear()
{
    m_data = std::make_shared<Data>();
}

void SortedList::removeAll(const QString& entry)
{
    const QByteArray utf8 = entry.toUtf8();
    const std::string_view text(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    if (!m_data->index.contains(text)) {
        return;
    }
    Data& data = writable();
    Entry& removed = data.distinct[static_cast<std::size_t>(data.index.find(text)->second)];
    data.total -= removed.count;
    removed.count = 0;
}

const SortedList::Data& SortedList::sortedData() const
{
    // The sort is made once for every copy that shares the entries.
    Data& data = *m_data;
    if (data.sorted) {
        return data;
    }
    data.order.resize(data.distinct.size());
    for (std::size_t i = 0; i < data.order.size(); ++i) {
        data.order[i] = static_cast<int>(i);
    }
    // Each text is folded once, not at every comparison: with a few hundred thousand
    // distinct series that is most of the cost of the sort.
    std::vector<QString> keys;
    keys.reserve(data.distinct.size());
    for (const Entry& entry : data.distinct) {
        keys.push_back(entry.text.toCaseFolded());
    }
    std::stable_sort(data.order.begin(), data.order.end(), [&keys](int a, int b) {
        return keys[static_cast<std::size_t>(a)] < keys[static_cast<std::size_t>(b)];
    });
    data.sorted = true;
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
            return entry.text;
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
        for (int i = 0; i < entry.count; ++i) {
            all.append(entry.text);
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
