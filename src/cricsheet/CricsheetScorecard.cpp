/*
 * Turns the walked innings and the people sections of a parsed file into one flat card. Batting
 * and bowling lines come from the tallies, numbered by innings and position. Team sheets,
 * officials, awards and the registry are read from the info object. Names are copied out of the
 * parsed text as they are taken, and the registry is completed last, once the lines whose names it
 * must cover are in place.
 */
#include "CricsheetScorecard.h"

#include <algorithm>
#include <set>
#include <string>

namespace zorek::cricsheet {

namespace {

// Narrows without a check, so each value passed in has to fit an int already.
int whole(std::int64_t value)
{
    return static_cast<int>(value);
}

// Every name of an array field, each checked as a name.
template<typename Each> void namesOf(const Fields& object, std::string_view key, Each each)
{
    // An absent field gives no names and no complaint. The index goes into the field name, so the
    // second entry of player_of_match is checked as "player_of_match[1]".
    if (const auto list = object.array(key)) {
        std::size_t number = 0;
        for (const simdjson::dom::element value : *list) {
            each(Utf16(
                object.nameIn(value, std::string(key) + '[' + std::to_string(number++) + ']')));
        }
    }
}

// A person's identifier as Cricsheet's registry gives it: eight hexadecimal digits.
bool isRegistryIdentifier(std::string_view text)
{
    // Only lower-case letters pass: "0a1b2c3d" is accepted, "0A1B2C3D" and "0a1b2c3" are not.
    return text.size() == 8 && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    });
}

} // namespace

MatchScorecard ScorecardOf(const Fields& file, const Fields& info,
    std::initializer_list<const InningsTally*> innings, const QString& teamSuffix)
{
    MatchScorecard card;
    // A meta object without a revision counts as revision 1; without a meta object the card keeps
    // the revision it was constructed with.
    if (const auto meta = file.object("meta")) {
        card.revision = whole(meta->wholeNumber("revision", 1, 1000000).value_or(1));
    }
    card.venue = Utf16(info.text("venue").value_or(std::string_view()));
    card.city = Utf16(info.text("city").value_or(std::string_view()));
    // The suffix is the only sign of a women's match used here, so a caller has to pass it empty
    // for a men's match.
    card.women = !teamSuffix.isEmpty();
    int number = 0;
    for (const InningsTally* tally : innings) {
        // Counted for each tally, even one without batters, so the second side's lines carry
        // innings 2 when the first never batted.
        ++number;
        int position = 0;
        for (const Batter& batter : tally->batters.entries) {
            BattingLine line { number, ++position, Utf16(batter.name), whole(batter.runs),
                whole(batter.balls), whole(batter.fours), whole(batter.sixes), batter.out,
                Utf16(batter.howOut), Utf16(batter.bowler), {} };
            for (const Fielder& fielder : batter.fielders) {
                line.fielders.emplace_back(Utf16(fielder.name), fielder.substitute);
            }
            card.batting.push_back(std::move(line));
        }
        // Bowlers are numbered from 1 again within the same innings. The stored rows are later
        // found by innings and position, so this order must stay the same between readings of one
        // file.
        position = 0;
        for (const Bowler& bowler : tally->bowlers.entries) {
            card.bowling.push_back(
                { number, ++position, Utf16(bowler.name), whole(bowler.legalBalls),
                    whole(bowler.maidens), whole(bowler.conceded), whole(bowler.wickets),
                    whole(bowler.wides), whole(bowler.noBalls), whole(bowler.overBalls) });
        }
    }
    if (const auto players = info.object("players")) {
        for (const auto team : players->members()) {
            // The file's key lacks the suffix, which is added here so that the sheet names the
            // team as the card does.
            const QString teamName = Utf16(team.key) + teamSuffix;
            namesOf(*players, team.key, [&](const QString& name) {
                card.sheet.push_back({ teamName, name });
            });
        }
    }
    if (const auto officials = info.object("officials")) {
        for (const auto role : officials->members()) {
            const QString roleName = Utf16(role.key);
            namesOf(*officials, role.key, [&](const QString& name) {
                card.officials.push_back({ roleName, name });
            });
        }
    }
    namesOf(info, "player_of_match", [&](const QString& name) { card.awards.append(name); });
    if (const auto registry = info.object("registry")) {
        if (const auto people = registry->object("people")) {
            // The views point into the parsed file, which outlives this set, so nothing needs
            // copying to compare them.
            std::set<std::string_view> identifiers;
            for (const auto person : people->members()) {
                // Here the key itself is the person's name, so it is checked as one before it
                // becomes a registry key.
                people->checkName(person.key, "(a name)");
                const std::string field = std::string(person.key);
                const std::string_view identifier = people->textIn(person.value, field);
                if (!isRegistryIdentifier(identifier)) {
                    people->refuse(field, "is not an identifier of eight hexadecimal digits");
                }
                // Two names of one identifier would make two players one person,
                // the runs of one credited to the other.
                if (!identifiers.insert(identifier).second) {
                    people->refuse(field, "has the identifier of another name of the file");
                }
                card.registry.insert(Utf16(person.key), Utf16(identifier));
            }
        }
    }
    // A name the registry lacks (a file made before Cricsheet kept one) is a
    // person all the same, known by the name alone.
    const auto listed = [&](const QString& name) {
        if (!card.registry.contains(name)) {
            card.registry.insert(name, card.personOf(name));
        }
    };
    // This has to follow the reading of the registry: run earlier, a name would be entered under
    // itself although the file gives it an identifier.
    for (const SheetLine& line : card.sheet) {
        listed(line.name);
    }
    for (const BattingLine& line : card.batting) {
        listed(line.name);
    }
    for (const BowlingLine& line : card.bowling) {
        listed(line.name);
    }
    for (const QString& name : card.awards) {
        listed(name);
    }
    return card;
}

} // namespace zorek::cricsheet
