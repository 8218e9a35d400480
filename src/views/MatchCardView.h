#pragma once

#include "store/MatchColumns.h"
#include "store/MatchRecord.h"

#include <QWidget>

#include <optional>
#include <span>
#include <vector>

class QLabel;

namespace zorek {

// What a label of the card shows of its field: the value itself, the team's
// name before its innings, or the team's name over its blocks.
enum class CardRole
{
    Value,
    InningsTeam,
    BlockHeading,
};

// One label of the card: its name (spelt here only) and what it shows.
struct CardLabelDef
{
    const char* objectName;
    MatchField field;
    CardRole role;
    const char* caption; // what the label shows, for a screen reader
};
std::span<const CardLabelDef> MatchCardLabels();

// A match card in labels: the series, date, venue, teams, toss and decision, both
// innings, the top scorers and bowlers of each side, the result and the man of the
// match. It shows one match record, and that record (not its labels) is what a
// page prints.
class MatchCardView : public QWidget
{
    Q_OBJECT

public:
    explicit MatchCardView(QWidget* parent = nullptr);

    void showCard(const MatchRecord& card);
    // The card shown, nothing before the first.
    const std::optional<MatchRecord>& card() const { return m_card; }

    QLabel* label(const QString& objectName) const;
    // The labels that head the two sides' blocks, which take the window's colours.
    std::vector<QLabel*> blockHeadings() const;

private:
    QLabel* label(MatchField field, CardRole role = CardRole::Value) const;
    void buildLayout();

    std::vector<QLabel*> m_labels; // in the order of MatchCardLabels()
    std::optional<MatchRecord> m_card;
};

} // namespace zorek
