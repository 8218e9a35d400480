#pragma once

#include "MatchEntry.h"

#include <QDate>
#include <QStringList>

#include <optional>

namespace zorek {

// The small checks the match entry window makes as the focus enters a box: each
// gives the message and the box to go to, or nothing.
std::optional<EntryFailure> CheckTeam2Entered(const QString& text1);
std::optional<EntryFailure> CheckVenueEntered(const QString& text1, const QString& text2);
std::optional<EntryFailure> CheckDecisionEntered(
    const QString& tossText, const QString& tossEntry1, const QString& tossEntry2);
std::optional<EntryFailure> CheckTotalEntered(const QString& decision);

// Entering the toss box: a failure, or the list it offers ("Select a Team" and the
// two teams) and the text it shows: the team already chosen when it is still one
// of the two, so that walking back over the box loses nothing; else "Select a Team".
struct TossListOutcome
{
    std::optional<EntryFailure> failure;
    bool clearList = false; // the list is emptied before the team checks
    QStringList list;
    QString shown;
};
TossListOutcome TossListOnEntry(const QString& series, const QString& text1, const QString& text2,
    const QString& tossText = QString());

// The decision box's list.
QStringList DecisionList();

// The date the arrow keys show: today less the offset in days, as "dd/mm/yyyy".
QString DateForOffset(const QDate& today, int dayOffset);

} // namespace zorek
