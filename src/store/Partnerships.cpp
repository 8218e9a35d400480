/*
 * Walks an innings once, ball by ball, and builds its fall of wickets, partnerships and over
 * totals together. The running score, wicket count and legal-ball count carry from one delivery to
 * the next, so the deliveries must come in playing order. Wickets are first grouped by delivery
 * index, and each ball's runs are counted before its wickets are looked up.
 */
#include "Partnerships.h"

#include <algorithm>
#include <map>
#include <optional>

namespace zorek {

namespace {

// Of the kinds that begin with "retired", just "retired out" counts; "retired hurt" does not.
bool isWicket(const QString& kind)
{
    return !kind.startsWith(QStringLiteral("retired")) || kind == QStringLiteral("retired out");
}

} // namespace

InningsStory StoryOf(const InningsBalls& balls)
{
    InningsStory story;
    std::map<int, std::vector<const BallWicket*>> wicketsAt; // by the delivery's place
    for (const BallWicket& wicket : balls.wickets) {
        wicketsAt[wicket.delivery].push_back(&wicket);
    }
    int score = 0;
    int wickets = 0;
    int legalInOver = 0;
    int over = -1;
    std::optional<Partnership> current;
    // Does nothing when no pair is open, so closing again after a last-ball wicket adds no empty
    // partnership.
    const auto close = [&](int wicket) {
        if (current) {
            current->endedByWicket = wicket;
            story.partnerships.push_back(*current);
            current.reset();
        }
    };
    for (std::size_t place = 0; place < balls.deliveries.size(); ++place) {
        const Delivery& ball = balls.deliveries[place];
        if (ball.over != over) {
            over = ball.over;
            legalInOver = 0;
            // Grows only, so an over number that is skipped keeps a zero entry.
            if (story.runsPerOver.size() <= ball.over) {
                story.runsPerOver.resize(static_cast<std::size_t>(ball.over) + 1, 0);
                story.wicketsPerOver.resize(story.runsPerOver.size(), 0);
            }
        }
        // Ordered, so that a change of strike does not look like a new pair.
        const int first = std::min(ball.batter, ball.nonStriker);
        const int second = std::max(ball.batter, ball.nonStriker);
        if (current && (current->first != first || current->second != second)) {
            close(0);
        }
        if (!current) {
            current = Partnership { first, second, 0, 0, 0, 0, 0 };
        }
        const int runs
            = ball.runs + ball.wides + ball.noBalls + ball.byes + ball.legByes + ball.penalty;
        score += runs;
        story.runsPerOver[ball.over] += runs;
        current->runs += runs;
        current->balls += ball.wides == 0 ? 1 : 0;
        (ball.batter == current->first ? current->firstRuns : current->secondRuns) += ball.runs;
        // Counted before the wicket lookup: a wicket on the fourth legal ball of over 23 gives
        // "23.4", and one on a wide straight after it gives "23.4" again.
        if (ball.wides == 0 && ball.noBalls == 0) {
            ++legalInOver;
        }
        const auto fell = wicketsAt.find(static_cast<int>(place));
        if (fell == wicketsAt.end()) {
            continue;
        }
        // Stays 0 if the ball brought only retirements; with two wickets on one ball the later
        // number is kept.
        int broken = 0;
        for (const BallWicket* wicket : fell->second) {
            if (!isWicket(wicket->kind)) {
                continue;
            }
            ++wickets;
            broken = wickets;
            ++story.wicketsPerOver[ball.over];
            story.fall.push_back({ score, wickets, wicket->batter,
                QString::number(ball.over) + u'.' + QString::number(legalInOver) });
        }
        // A retirement ends the pair too: the next ball names the new one.
        close(broken);
    }
    close(0);
    return story;
}

} // namespace zorek
