#include "EntryBoxChecks.h"

#include "store/TextConversions.h"

namespace zorek {

namespace {

EntryFailure failure(const char* message, EntryBox focus)
{
    return { QString::fromLatin1(message), focus };
}

} // namespace

std::optional<EntryFailure> CheckTeam2Entered(const QString& text1)
{
    if (text1.isEmpty()) {
        return failure("Empty Team1 Box", EntryBox::Team1);
    }
    return std::nullopt;
}

std::optional<EntryFailure> CheckVenueEntered(const QString& text1, const QString& text2)
{
    if (text::UpperCase(text1) == text::UpperCase(text2)) { // stored upper-cased
        return failure("The Name of the Two Teams is same.", EntryBox::Team2);
    }
    if (text2.isEmpty()) {
        return failure("Empty Team2 Box", EntryBox::Team2);
    }
    return std::nullopt;
}

std::optional<EntryFailure> CheckDecisionEntered(
    const QString& tossText, const QString& tossEntry1, const QString& tossEntry2)
{
    if (!text::Equal(tossText, tossEntry1) && !text::Equal(tossText, tossEntry2)) {
        return failure("Invalid Team", EntryBox::Toss);
    }
    return std::nullopt;
}

std::optional<EntryFailure> CheckTotalEntered(const QString& decision)
{
    if (!text::Equal(decision, BatFirstDecision()) && !text::Equal(decision, BowlFirstDecision())) {
        return failure("Invalid Decision.", EntryBox::Decision);
    }
    return std::nullopt;
}

TossListOutcome TossListOnEntry(
    const QString& series, const QString& text1, const QString& text2, const QString& tossText)
{
    TossListOutcome outcome;
    if (series.isEmpty()) {
        outcome.failure = failure("Empty Series Box", EntryBox::Series);
        return outcome;
    }
    outcome.clearList = true;
    if (text1.isEmpty()) {
        outcome.failure = failure("Team1 Box Null", EntryBox::Team1);
    } else if (text2.isEmpty()) {
        outcome.failure = failure("Team2 Box Null", EntryBox::Team2);
    } else {
        outcome.list = { QStringLiteral("Select a Team"), text1, text2 };
        outcome.shown = tossText == text1 || tossText == text2 ? tossText : outcome.list.first();
    }
    return outcome;
}

QStringList DecisionList()
{
    return { QStringLiteral("Select a Decision"), BatFirstDecision(), BowlFirstDecision() };
}

QString DateForOffset(const QDate& today, int dayOffset)
{
    return text::DateText(today.addDays(-dayOffset));
}

} // namespace zorek
