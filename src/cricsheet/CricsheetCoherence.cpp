/*
 * Cross-checks facts that may each be well formed alone but contradict one another. It first
 * matches each team name against the match's teams, then, when the file lists its players, gathers
 * the XIs into sets by team and looks up batters, bowlers, fielders and award winners there. The
 * team checks must come first, since the later steps use those names as keys to find the batting
 * side and its opponent. The first disagreement throws BadField and ends the walk; returning
 * normally is the only sign of success.
 */
#include "CricsheetCoherence.h"

#include <map>
#include <set>
#include <string>

namespace zorek::cricsheet {

namespace {

constexpr std::size_t kSide = 11;

// For names taken from a tally rather than from a field: there is no Fields object to supply the
// place, so the innings is put in front here.
[[noreturn]] void refuseIn(int innings, const QString& why)
{
    throw BadField { QStringLiteral("innings ") + QString::number(innings) + QStringLiteral(": ")
        + why };
}

// An empty name counts as not given and passes, as for a match that has no winner.
void checkTeam(
    const Fields& fields, std::string_view field, const QString& team, const QStringList& teams)
{
    if (!team.isEmpty() && !teams.contains(team)) {
        fields.refuse(field, "is not a team of the match");
    }
}

} // namespace

void CheckCoherent(const Fields& info, const QStringList& teams, const QString& tossWinner,
    const QString& winner, const QString& eliminator, const std::vector<Fields>& innings,
    const std::vector<const InningsTally*>& tallies)
{
    checkTeam(info, "toss.winner", tossWinner, teams);
    checkTeam(info, "outcome.winner", winner, teams);
    checkTeam(info, "outcome.eliminator", eliminator, teams);
    // Stops at the shorter list, so the index holds in both. Only the second innings is compared
    // with the first; later ones may belong to either team.
    for (std::size_t i = 0; i < innings.size() && i < tallies.size(); ++i) {
        checkTeam(innings[i], "team", tallies[i]->team, teams);
        if (i == 1 && tallies[1]->team == tallies[0]->team) {
            innings[1].refuse("team", "batted in the first innings too");
        }
    }

    // Missing and null are alike here, and either ends the checks early, the one on
    // player_of_match included.
    const auto players = info.object("players");
    // A file made before Cricsheet listed the XIs says nothing more to check.
    if (!players) {
        return;
    }
    // Looking up a team that has no list creates an empty side, so its first batter or bowler is
    // refused below.
    std::map<QString, std::set<QString>> sides;
    for (const auto team : players->members()) {
        const QString name = Utf16(team.key);
        if (!teams.contains(name)) {
            players->refuse(team.key, "is not a team of the match");
        }
        simdjson::dom::array list;
        if (team.value.get_array().get(list) != simdjson::SUCCESS) {
            players->refuse(team.key, "is not a list");
        }
        std::set<QString>& side = sides[name];
        std::size_t number = 0;
        for (const simdjson::dom::element player : list) {
            // A name listed twice counts once towards the size of the side. The number only labels
            // a refusal, from 0: "India[3]" is the fourth player.
            side.insert(Utf16(players->nameIn(
                player, std::string(team.key) + '[' + std::to_string(number++) + ']')));
        }
    }
    // Eleven a side, and whoever came in during the match in someone's place.
    std::map<QString, std::set<QString>> cameIn;
    for (const InningsTally* tally : tallies) {
        for (const auto& [team, player] : tally->replacements) {
            cameIn[Utf16(team)].insert(Utf16(player));
        }
    }
    // Shares the sets filled from the tallies, so someone recorded both as a replacement and as a
    // supersub allows one extra player, not two.
    if (const auto supersubs = info.object("supersubs")) {
        for (const auto team : supersubs->members()) {
            cameIn[Utf16(team.key)].insert(Utf16(supersubs->nameIn(team.value, team.key)));
        }
    }
    for (const auto& [team, side] : sides) {
        // With one replacement and a different supersub the limit is 11 + 2 = 13: a list of 13
        // passes and one of 14 is refused.
        if (side.size() > kSide + cameIn[team].size()) {
            players->refuse(team.toStdString(),
                "names " + std::to_string(side.size()) + " players, more than eleven and those "
                    + "who came in during the match");
        }
    }

    // The first team gives the second and any other name gives the first, which is right only
    // because the innings' teams were checked above.
    const auto otherOf
        = [&teams](const QString& team) { return teams.value(teams.indexOf(team) == 0 ? 1 : 0); };
    const auto notInXi
        = [](const char* role, std::string_view name, const QString& team) -> QString {
        return QString::fromLatin1(role) + u' ' + Utf16(name)
            + QStringLiteral(" is not in the XI of ") + team;
    };
    for (std::size_t i = 0; i < tallies.size(); ++i) {
        const InningsTally& tally = *tallies[i];
        const int number = static_cast<int>(i) + 1;
        const QString& batting = tally.team;
        const QString fielding = otherOf(batting);
        const std::set<QString>& batters = sides[batting];
        const std::set<QString>& fielders = sides[fielding];
        for (const Batter& batter : tally.batters.entries) {
            if (!batters.contains(Utf16(batter.name))) {
                refuseIn(number, notInXi("batter", batter.name, batting));
            }
            for (const Fielder& fielder : batter.fielders) {
                // A substitute may come from outside the XI, so only the other fielders are looked
                // up.
                if (!fielder.substitute && !fielders.contains(Utf16(fielder.name))) {
                    refuseIn(number, notInXi("fielder", fielder.name, fielding));
                }
            }
        }
        for (const Bowler& bowler : tally.bowlers.entries) {
            if (!fielders.contains(Utf16(bowler.name))) {
                refuseIn(number, notInXi("bowler", bowler.name, fielding));
            }
        }
    }
    if (const auto awarded = info.array("player_of_match")) {
        std::size_t number = 0;
        for (const simdjson::dom::element value : *awarded) {
            const std::string field = "player_of_match[" + std::to_string(number++) + ']';
            const QString name = Utf16(info.nameIn(value, field));
            // The award may go to either side, so a name is refused only when both sets lack it.
            if (!sides[teams.value(0)].contains(name) && !sides[teams.value(1)].contains(name)) {
                info.refuse(field, "did not play in the match");
            }
        }
    }
}

} // namespace zorek::cricsheet
