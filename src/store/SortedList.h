#pragma once

#include <QString>
#include <QStringList>

namespace zorek {

// A hidden sorted list: its entries stay in alphabetical order without regard to
// letter case, and the same text may stand in it more than once (entries equal
// but for letter case keep the order in which they came). Sorting is put off until
// the entries are read, so filling it from a whole table costs one sort.
class SortedList
{
public:
    void add(const QString& entry);
    void clear();
    // Removes every entry that equals the text exactly.
    void removeAll(const QString& entry);

    int count() const { return static_cast<int>(m_entries.size()); }
    // The entry at a position; a position outside the list reads as the empty text.
    QString at(int position) const;
    const QStringList& entries() const;

private:
    void sortIfNeeded() const;

    mutable QStringList m_entries;
    mutable bool m_sorted = true;
};

// The unique fill: each entry that differs (letter case counting) from the entry
// before it, the entry before the first counting as the empty text. On a sorted
// list that is every distinct non-empty text once, in order.
QStringList UniqueEntries(const SortedList& list);

} // namespace zorek
