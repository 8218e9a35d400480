#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace zorek {

class Session;

struct SkippedFile
{
    QString path;
    QString reason;
};

struct ImportReport
{
    int filesFound = 0; // named, or found in the folders named
    int filesRead = 0;
    int processed = 0; // stored or skipped so far
    int stored = 0;
    int updated = 0; // stored before, now as a later revision or a fresh import gives it
    int careers = 0; // people whose player rows were derived
    int keptAsTyped = 0; // people whose player rows the operator typed, left alone
    std::vector<SkippedFile> skipped;
    // People whose career the file refused to hold (a value an earlier import let
    // through), each with why; everyone else's careers were derived.
    std::vector<std::pair<QString, QString>> careersRefused;
    // Set when the database failed (a full disk, a file gone read-only): the import
    // stopped there; what was stored before stays.
    std::optional<QString> stoppedBy;
    // The files whose later revision was taken in place of a card the operator
    // had corrected (ImportChoices::takeRevisions); the history keeps the card.
    std::vector<QString> replacedCorrections;
    // Set when the import was asked to stop (ImportChoices::cancelled): the files
    // not yet stored were left, what was stored stays, its names and careers
    // worked out as after a whole import.
    bool cancelled = false;
    // Set once every file is stored or skipped, while the names and careers of
    // what was stored are worked out: the progress is told once then.
    bool settling = false;
};

// What an import may do beyond its rule.
struct ImportChoices
{
    // A later revision of a file replaces its match even when the operator has
    // corrected the card since it was imported (which is otherwise skipped as
    // "changed since import").
    bool takeRevisions = false;
    // Asked while the files are read and before each batch is stored: true stops
    // the import there.
    std::function<bool()> cancelled;
    // The matches stored in one transaction: large enough that the file's syncs
    // cost little per match, small enough that a killed import loses little; the
    // points at which the stored count is told and a stop is taken.
    std::size_t batchSize = 1000;
};

// Imports Cricsheet JSON files (given one by one, or folders searched for .json
// files): each ODI is stored as the card an operator would type, through the match
// entry's own checks, in the order the matches were played (date, the event's match
// number, the file's name), so listings read in time order; with it, in the same
// transaction, its whole scorecard and its people, and the careers of its players
// are derived again. A match already in the table (the same date and the same two
// teams) is skipped, so a second import adds nothing and of two copies of one file
// the plain name is stored; unless the file is a later revision of one imported
// (then it replaces the match, if its card was not changed by hand since), or the
// card in the table is the one the file gives, stored by an import that kept no
// scorecards (then it gets them). The progress is told after every file read and
// again after every file stored or skipped.
ImportReport ImportCricsheet(Session& session, const QStringList& paths,
    const std::function<void(const ImportReport&)>& progress = {}, ImportChoices choices = {});

} // namespace zorek
