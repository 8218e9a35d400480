#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zorek {

// A hidden sorted list: its entries stay in alphabetical order without regard to
// letter case, and the same text may stand in it more than once. Texts equal but
// for letter case keep the order in which they first came, and repeats of one text
// stand together.
//
// The list keeps each distinct text once with its count and sorts only when read:
// the name lists are filled from every row of the match table (over a million
// entries for 100,000 matches) but hold only a few thousand distinct names.
// Copies share the entries (and the sort once made) until one of them changes, so
// a list the table keeps is handed to a window without copying it.
class SortedList
{
public:
    SortedList();

    void add(const QString& entry);
    // The same for a text given as UTF-8, as the open tables hold it; true when the
    // text was not in the list before.
    bool addUtf8(std::string_view entry) { return addUtf8(entry, 1); }
    // The text added so many times at once.
    bool addUtf8(std::string_view entry, int times);
    void clear();
    // Removes every entry that equals the text exactly.
    void removeAll(const QString& entry);

    int count() const { return m_data->total; }
    // The entry at a position; a position outside the list reads as the empty text.
    QString at(int position) const;
    // Every entry, repeats included, in order.
    QStringList entries() const;
    // Each distinct text once, in order.
    QStringList distinctEntries() const;
    // f(text, count) for each distinct text (as UTF-8), in order of first appearance.
    template<typename F> void forEachDistinct(F f) const
    {
        for (const Entry& entry : m_data->distinct) {
            f(textOf(entry), entry.count);
        }
    }
    // Makes the sort now (on a worker thread, say), so the first read finds it made.
    void sort() const { sortedData(); }

    class Distinct;
    // Each distinct text once, in order, read one at a time; without the empty
    // text, it is the unique fill.
    Distinct distinct(bool withEmpty = true) const;

private:
    // A distinct text: its place in the text pool of the open tables (where the
    // texts a list is filled from already are), its hash and how many times it
    // stands in the list.
    struct Entry
    {
        std::uint32_t place = 0;
        std::uint32_t hash = 0;
        int count = 0;
    };
    // The texts are found through an open hash index, and the list keeps no text
    // of its own: the few hundred thousand series of a million matches take twelve
    // bytes each, and a row's text is hashed where it lies in the table.
    struct Data
    {
        std::vector<Entry> distinct; // in order of first appearance
        std::vector<std::uint32_t> buckets; // 0: free, else a place in distinct plus one
        std::vector<int> order; // distinct sorted, once read
        bool sorted = true;
        int total = 0;
    };
    static std::uint32_t hashOf(std::string_view text);
    static std::string_view textOf(const Entry& entry);
    static QString stringOf(const Entry& entry);
    // The place in distinct of the text, or -1.
    static int find(const Data& data, std::string_view text, std::uint32_t hash);
    static void grow(Data& data);

    Data& writable(); // this list's own entries, copied first when shared
    const Data& sortedData() const;

    std::shared_ptr<Data> m_data;
};

// The distinct texts of a list as they stood when it was made, each made into a
// string only when read: a box offers a few hundred thousand series or names
// without a string for each. It shares the list's entries, which a later change
// of the list copies first.
class SortedList::Distinct
{
public:
    int count() const { return static_cast<int>(m_order.size()); }
    // The entry at a position; a position outside reads as the empty text.
    QString at(int position) const;
    // The longest entry by its bytes, which stands for the widest.
    QString longest() const;
    // Whether the text (letter case counting) is one of the entries.
    bool contains(const QString& text) const;

private:
    friend class SortedList;
    std::shared_ptr<const Data> m_data;
    std::vector<int> m_order; // places in distinct, sorted
    int m_longest = -1; // the place in distinct of the longest, found as they are taken
    bool m_withEmpty = true;
};

// The unique fill: each entry that differs (letter case counting) from the entry
// before it, the entry before the first counting as the empty text. On a sorted
// list that is every distinct non-empty text once, in order.
QStringList UniqueEntries(const SortedList& list);

} // namespace zorek
