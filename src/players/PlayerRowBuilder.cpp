#include "PlayerRowBuilder.h"

#include "PlayerRules.h"
#include "store/TextConversions.h"

#include <QLocale>

#include <cmath>

namespace zorek::players {

QString InvalidMessage(const char* what)
{
    return QStringLiteral("Invalid ") + QString::fromLatin1(what) + u'.';
}

QString MissingMessage(const char* what)
{
    return QStringLiteral("The player's record has no ") + QString::fromLatin1(what) + u'.';
}

bool IsBestBowlingText(const QString& best)
{
    if (best.isEmpty()) {
        return true;
    }
    const qsizetype slash = best.indexOf(u'/');
    return slash > 0 && CountFromText(best.left(slash), false)
        && CountFromText(best.mid(slash + 1), false);
}

std::optional<double> StoredNumber(const FieldValue& value)
{
    if (!value) {
        return std::nullopt;
    }
    // A figure beyond any career (a hand-edited file, "1e308") is no figure: every
    // sum and whole-number conversion below stays defined.
    constexpr double kLargestFigure = 1e12;
    const auto number = text::StrictNumber(*value, QLocale::c());
    if (!number || !std::isfinite(*number) || std::abs(*number) > kLargestFigure) {
        return std::nullopt;
    }
    return number;
}

PlayerRowBuilder::PlayerRowBuilder(OpenTable& table)
    : m_columns(table)
{
    // A row the operator writes is the operator's: an import derives it no more.
    if (const auto person = table.findColumn(u"Person")) {
        m_changes.emplace_back(*person, std::nullopt);
    }
}

void PlayerRowBuilder::fail(const QString& message)
{
    if (!m_failure) {
        m_failure = message;
    }
}

void PlayerRowBuilder::set(PlayerField field, FieldValue value)
{
    m_changes.emplace_back(m_columns.of(field), std::move(value));
}

void PlayerRowBuilder::setNumber(PlayerField field, double value)
{
    set(field, text::NumberText(value));
}

void PlayerRowBuilder::text(
    PlayerField field, const QString& typed, const char* label, bool required)
{
    if (typed.size() > kLongestPlayerText || (required && typed.trimmed().isEmpty())) {
        fail(InvalidMessage(label));
        return;
    }
    set(field, typed);
}

std::optional<double> PlayerRowBuilder::count(
    const QString& typed, const char* label, bool emptyIsZero)
{
    const auto value = CountFromText(typed, emptyIsZero);
    if (!value) {
        fail(InvalidMessage(label));
    }
    return value;
}

void PlayerRowBuilder::countColumn(
    PlayerField field, const QString& typed, const char* label, bool emptyIsZero)
{
    if (const auto value = count(typed, label, emptyIsZero)) {
        setNumber(field, *value);
    }
}

} // namespace zorek::players
