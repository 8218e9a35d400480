#pragma once

#include "store/OpenTable.h"
#include "store/PlayerColumns.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

// The pieces the player table's operations share: how a row is collected from
// the boxes and how stored figures are read back.
namespace zorek::players {

// Longest text a player column takes.
inline constexpr qsizetype kLongestPlayerText = 255;

// "Invalid <what>." and "The player's record has no <what>.".
QString InvalidMessage(const char* what);
QString MissingMessage(const char* what);

// A best-bowling figure as the add takes it: "W/R" with whole numbers, or empty.
bool IsBestBowlingText(const QString& best);

// A figure a player's record holds; nothing when it is missing or no figure.
std::optional<double> StoredNumber(const FieldValue& value);

// Collects a row's values box by box and remembers the first failure, so the
// checks read in the order of the window.
class PlayerRowBuilder
{
public:
    using Changes = std::vector<std::pair<Column, FieldValue>>;

    explicit PlayerRowBuilder(OpenTable& table);

    const std::optional<QString>& failure() const { return m_failure; }
    const Changes& changes() const { return m_changes; }

    void fail(const QString& message);
    void set(PlayerField field, FieldValue value);
    void setNumber(PlayerField field, double value);
    // A text stored as typed; a required one must not be blank.
    void text(PlayerField field, const QString& typed, const char* label, bool required);
    // A count typed in a box (see CountFromText); its failure is the box's message.
    std::optional<double> count(const QString& typed, const char* label, bool emptyIsZero = false);
    void countColumn(
        PlayerField field, const QString& typed, const char* label, bool emptyIsZero = false);

private:
    PlayerColumns m_columns;
    Changes m_changes;
    std::optional<QString> m_failure;
};

} // namespace zorek::players
