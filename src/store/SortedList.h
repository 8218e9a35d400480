#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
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
    // The same for a text given as UTF-8, as the open tables hold it.
    void addUtf8(std::string_view entry);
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

private:
    struct Entry
    {
        QString text;
        int count = 0;
    };
    // Found by the table's own UTF-8 text, without making a string of it first.
    struct TextHash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const
        {
            return std::hash<std::string_view>()(text);
        }
    };
    struct Data
    {
        // UTF-8 text to its place in distinct
        std::unordered_map<std::string, int, TextHash, std::equal_to<>> index;
        std::vector<Entry> distinct; // in order of first appearance
        std::vector<int> order; // distinct sorted, once read
        bool sorted = true;
        int total = 0;
    };
    Data& writable(); // this list's own entries, copied first when shared
    const Data& sortedData() const;

    std::shared_ptr<Data> m_data;
};

// The unique fill: each entry that differs (letter case counting) from the entry
// before it, the entry before the first counting as the empty text. On a sorted
// list that is every distinct non-empty text once, in order.
QStringList UniqueEntries(const SortedList& list);

} // namespace zorek
