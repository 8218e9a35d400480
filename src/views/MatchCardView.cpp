#include "MatchCardView.h"

#include "ui/ElidedLabel.h"
#include "ui/Toolkit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace zorek {

namespace {

using F = MatchField;
using R = CardRole;

constexpr CardLabelDef kLabels[] = {
    { "Series", F::Series, R::Value, "Series" },
    { "Date2", F::Date, R::Value, "Date" },
    { "Team1", F::Team1, R::Value, "Team batting first" },
    { "Team2", F::Team2, R::Value, "Team batting second" },
    { "Venue", F::Venue, R::Value, "Venue" },
    { "Result", F::Result, R::Value, "Result" },
    { "Man", F::ManOfMatch, R::Value, "Man of the match" },
    { "Toss", F::Toss, R::Value, "Toss won by" },
    { "Decision", F::Decision, R::Value, "Decision" },
    { "Runs1", F::Team1, R::InningsTeam, "Innings of" },
    { "Aruns1", F::FirstRuns, R::Value, "Total runs" },
    { "Wkt1", F::FirstWickets, R::Value, "Wickets" },
    { "Ovr1", F::FirstOvers, R::Value, "Overs" },
    { "Runs2", F::Team2, R::InningsTeam, "Innings of" },
    { "Aruns2", F::SecondRuns, R::Value, "Total runs" },
    { "wkt2", F::SecondWickets, R::Value, "Wickets" },
    { "Ovr2", F::SecondOvers, R::Value, "Overs" },
    { "P1", F::FirstScorerName1, R::Value, "First top scorer of the side batting first" },
    { "R1", F::FirstScorerRuns1, R::Value,
        "Runs of the first top scorer of the side batting first" },
    { "p2", F::FirstScorerName2, R::Value, "Second top scorer of the side batting first" },
    { "r2", F::FirstScorerRuns2, R::Value,
        "Runs of the second top scorer of the side batting first" },
    { "p3", F::FirstScorerName3, R::Value, "Third top scorer of the side batting first" },
    { "r3", F::FirstScorerRuns3, R::Value,
        "Runs of the third top scorer of the side batting first" },
    { "p4", F::FirstScorerName4, R::Value, "Fourth top scorer of the side batting first" },
    { "r4", F::FirstScorerRuns4, R::Value,
        "Runs of the fourth top scorer of the side batting first" },
    { "ap1", F::SecondScorerName1, R::Value, "First top scorer of the side batting second" },
    { "ar1", F::SecondScorerRuns1, R::Value,
        "Runs of the first top scorer of the side batting second" },
    { "ap2", F::SecondScorerName2, R::Value, "Second top scorer of the side batting second" },
    { "ar2", F::SecondScorerRuns2, R::Value,
        "Runs of the second top scorer of the side batting second" },
    { "ap3", F::SecondScorerName3, R::Value, "Third top scorer of the side batting second" },
    { "ar3", F::SecondScorerRuns3, R::Value,
        "Runs of the third top scorer of the side batting second" },
    { "ap4", F::SecondScorerName4, R::Value, "Fourth top scorer of the side batting second" },
    { "ar4", F::SecondScorerRuns4, R::Value,
        "Runs of the fourth top scorer of the side batting second" },
    { "Ab1", F::FirstBowlerName1, R::Value, "First bowler of the side batting first" },
    { "Abr1", F::FirstBowlerRuns1, R::Value,
        "Runs conceded by the first bowler of the side batting first" },
    { "AbW1", F::FirstBowlerWickets1, R::Value,
        "Wickets of the first bowler of the side batting first" },
    { "Ab2", F::FirstBowlerName2, R::Value, "Second bowler of the side batting first" },
    { "Abr2", F::FirstBowlerRuns2, R::Value,
        "Runs conceded by the second bowler of the side batting first" },
    { "Abw2", F::FirstBowlerWickets2, R::Value,
        "Wickets of the second bowler of the side batting first" },
    { "bB1", F::SecondBowlerName1, R::Value, "First bowler of the side batting second" },
    { "bbr1", F::SecondBowlerRuns1, R::Value,
        "Runs conceded by the first bowler of the side batting second" },
    { "bbw1", F::SecondBowlerWickets1, R::Value,
        "Wickets of the first bowler of the side batting second" },
    { "bb2", F::SecondBowlerName2, R::Value, "Second bowler of the side batting second" },
    { "bbr2", F::SecondBowlerRuns2, R::Value,
        "Runs conceded by the second bowler of the side batting second" },
    { "bbw2", F::SecondBowlerWickets2, R::Value,
        "Wickets of the second bowler of the side batting second" },
    { "TeamA", F::Team1, R::BlockHeading, "Side batting first" },
    { "TeamB", F::Team2, R::BlockHeading, "Side batting second" },
};

} // namespace

std::span<const CardLabelDef> MatchCardLabels()
{
    return kLabels;
}

MatchCardView::MatchCardView(QWidget* parent)
    : QWidget(parent)
{
    for (const CardLabelDef& def : kLabels) {
        auto* label = new toolkit::ElidedLabel(QStringLiteral(" "), this);
        label->setObjectName(QString::fromLatin1(def.objectName));
        label->setAccessibleName(QString::fromLatin1(def.caption));
        m_labels.push_back(label);
    }
    QPalette blue = palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    for (QLabel* heading : blockHeadings()) {
        heading->setPalette(blue);
    }
    buildLayout();
}

QLabel* MatchCardView::label(MatchField field, CardRole role) const
{
    for (std::size_t i = 0; i < std::size(kLabels); ++i) {
        if (kLabels[i].field == field && kLabels[i].role == role) {
            return m_labels[i];
        }
    }
    return nullptr;
}

QLabel* MatchCardView::label(const QString& objectName) const
{
    return toolkit::Named(m_labels, objectName);
}

std::vector<QLabel*> MatchCardView::blockHeadings() const
{
    return { label(F::Team1, R::BlockHeading), label(F::Team2, R::BlockHeading) };
}

void MatchCardView::showCard(const MatchRecord& card)
{
    for (std::size_t i = 0; i < std::size(kLabels); ++i) {
        m_labels[i]->setText(FieldText(card, kLabels[i].field));
    }
    m_card = card;
}

void MatchCardView::buildLayout()
{
    const auto caption
        = [this](const char* text) { return new QLabel(QString::fromLatin1(text), this); };
    const auto l = [this](F field) { return label(field); };

    auto* card = new QGridLayout(this);
    card->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    l(F::Series)->setAlignment(Qt::AlignCenter);
    card->addWidget(l(F::Series), row++, 0, 1, 8);
    const auto pair = [&](int r, int c, const char* fixed, F value) {
        card->addWidget(caption(fixed), r, c);
        card->addWidget(l(value), r, c + 1, 1, 3);
    };
    pair(row, 0, "Date:", F::Date);
    pair(row++, 4, "Venue", F::Venue);
    pair(row, 0, "Team1", F::Team1);
    pair(row++, 4, "Team2", F::Team2);
    pair(row, 0, "Toss", F::Toss);
    pair(row++, 4, "Decision", F::Decision);
    const auto innings = [&](int r, int c, F team, F runs, F wkts, F overs) {
        auto* line = new QHBoxLayout;
        line->addWidget(label(team, R::InningsTeam));
        line->addWidget(l(runs));
        line->addWidget(l(wkts));
        line->addWidget(caption("wkts"));
        line->addWidget(caption("Overs"));
        line->addWidget(l(overs));
        line->addStretch();
        card->addLayout(line, r, c, 1, 4);
    };
    innings(row, 0, F::Team1, F::FirstRuns, F::FirstWickets, F::FirstOvers);
    innings(row++, 4, F::Team2, F::SecondRuns, F::SecondWickets, F::SecondOvers);
    card->addWidget(label(F::Team1, R::BlockHeading), row, 0, 1, 4);
    card->addWidget(label(F::Team2, R::BlockHeading), row++, 4, 1, 4);
    card->addWidget(caption("Top Scorers:"), row++, 0, 1, 4);
    card->addWidget(caption("Player Name"), row, 1);
    card->addWidget(caption("Runs"), row, 2);
    card->addWidget(caption("Player Name"), row, 5);
    card->addWidget(caption("Runs"), row++, 6);
    const char* const places[] = { "First", "Second", "Third", "Forth" };
    const F scorers[][4] = {
        { F::FirstScorerName1, F::FirstScorerRuns1, F::SecondScorerName1, F::SecondScorerRuns1 },
        { F::FirstScorerName2, F::FirstScorerRuns2, F::SecondScorerName2, F::SecondScorerRuns2 },
        { F::FirstScorerName3, F::FirstScorerRuns3, F::SecondScorerName3, F::SecondScorerRuns3 },
        { F::FirstScorerName4, F::FirstScorerRuns4, F::SecondScorerName4, F::SecondScorerRuns4 },
    };
    for (int i = 0; i < 4; ++i, ++row) {
        card->addWidget(caption(places[i]), row, 0);
        card->addWidget(l(scorers[i][0]), row, 1);
        card->addWidget(l(scorers[i][1]), row, 2);
        card->addWidget(caption(places[i]), row, 4);
        card->addWidget(l(scorers[i][2]), row, 5);
        card->addWidget(l(scorers[i][3]), row, 6);
    }
    card->addWidget(caption("Bowling"), row++, 0, 1, 4);
    card->addWidget(caption("Player Name"), row, 1);
    card->addWidget(caption("Runs"), row, 2);
    card->addWidget(caption("Wkts"), row, 3);
    card->addWidget(caption("Player Name"), row, 5);
    card->addWidget(caption("Runs"), row, 6);
    card->addWidget(caption("Wkts"), row++, 7);
    const F bowlers[][2][3] = {
        { { F::FirstBowlerName1, F::FirstBowlerRuns1, F::FirstBowlerWickets1 },
            { F::SecondBowlerName1, F::SecondBowlerRuns1, F::SecondBowlerWickets1 } },
        { { F::FirstBowlerName2, F::FirstBowlerRuns2, F::FirstBowlerWickets2 },
            { F::SecondBowlerName2, F::SecondBowlerRuns2, F::SecondBowlerWickets2 } },
    };
    for (int i = 0; i < 2; ++i, ++row) {
        card->addWidget(caption(places[i]), row, 0);
        card->addWidget(caption(places[i]), row, 4);
        for (int c = 0; c < 3; ++c) {
            card->addWidget(l(bowlers[i][0][c]), row, 1 + c);
            card->addWidget(l(bowlers[i][1][c]), row, 5 + c);
        }
    }
    // The result is the card's longest line ("... won by 4 wickets (D/L method)"):
    // its row is one line across the card, so the grid's columns above never cut it.
    auto* last = new QHBoxLayout;
    last->addWidget(caption("Result"));
    last->addWidget(l(F::Result), 1);
    last->addSpacing(fontMetrics().averageCharWidth() * 2);
    last->addWidget(caption("Man of the Match"));
    last->addWidget(l(F::ManOfMatch));
    card->addLayout(last, row++, 0, 1, 8);
    card->setColumnStretch(1, 3);
    card->setColumnStretch(5, 3);
}

} // namespace zorek
