#include "CricsheetImport.h"

#include "CricsheetCard.h"
#include "ImportedCard.h"
#include "ImportedRecord.h"
#include "MatchFiles.h"
#include "matches/MatchEntry.h"
#include "store/Careers.h"
#include "store/FailureReason.h"
#include "store/MatchColumns.h"
#include "store/OpenTable.h"
#include "store/PageCache.h"
#include "store/RecordTables.h"
#include "store/Schema.h"
#include "store/Session.h"
#include "store/Sqlite.h"
#include "store/StoreError.h"
#include "store/TextConversions.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <thread>
#include <tuple>

namespace zorek {

namespace {

using MatchKey = std::tuple<QString, QString, QString>; // date, the two teams in order

MatchKey keyOf(const QString& date, const QString& a, const QString& b)
{
    const QString first = text::UpperCase(a);
    const QString second = text::UpperCase(b);
    return first < second ? MatchKey { date, first, second } : MatchKey { date, second, first };
}

// The stored matches by date and teams (whichever batted first), with their ids.
std::map<MatchKey, std::vector<std::int64_t>> matchesInTable(OpenTable& matches)
{
    const MatchColumns columns(matches);
    std::map<MatchKey, std::vector<std::int64_t>> keys;
    const Column date = columns.date();
    const Column team1 = columns.team1();
    const Column team2 = columns.team2();
    for (matches.moveFirst(); !matches.eof(); matches.moveNext()) {
        keys[keyOf(matches.text(date), matches.text(team1), matches.text(team2))].push_back(
            matches.currentId());
    }
    matches.moveFirst();
    return keys;
}

} // namespace

namespace {

// The first text of the card longer than a column holds, named, or empty.
QString tooLongText(const MatchEntry& entry)
{
    const int limit = schema::kMaxTextLength;
    std::vector<std::pair<const char*, const QString*>> texts
        = { { "the venue", &entry.card.venue }, { "the series", &entry.card.series },
              { "the result", &entry.card.result }, { "a team", &entry.card.first.team },
              { "a team", &entry.card.second.team },
              { "the man of the match", &entry.card.manOfMatch } };
    for (const SideRecord* side : { &entry.card.first, &entry.card.second }) {
        for (const ScorerPlace& scorer : side->scorers) {
            texts.emplace_back("a player's name", &scorer.name);
        }
        for (const BowlerPlace& bowler : side->bowlers) {
            texts.emplace_back("a player's name", &bowler.name);
        }
    }
    for (const auto& [what, text] : texts) {
        if (text->size() > limit) {
            return QString::fromLatin1(what) + QStringLiteral(" is longer than ")
                + QString::number(limit) + QStringLiteral(" characters");
        }
    }
    return {};
}

// One file read and made into a card, or why not.
struct ReadFile
{
    std::size_t index; // in the order the files were given or found
    QString path;
    QString matchId; // Cricsheet's identifier: the file's name without ".json"
    CricsheetCard card;
    bool readable = true;
};

} // namespace

namespace {

// Where a match of this import goes: a new row, or in place of a stored one.
struct Pending
{
    const ReadFile* read;
    std::optional<std::int64_t> replaces;
    // A match imported before its deliveries or its XIs' places were kept, from
    // this very file: it gets what it lacks and nothing else changes.
    bool fillsIn = false;
};

// A stored card with the file's date and teams that an import of old stored
// without its scorecard: the same totals, wickets and overs, and no file of its
// own yet. A card typed by hand differs somewhere and is left alone.
std::optional<std::int64_t> importedBefore(OpenTable& matches,
    const std::vector<std::int64_t>& rows, const std::set<std::int64_t>& importedRows,
    const CardFacts& facts)
{
    const MatchColumns columns(matches);
    for (const std::int64_t odi : rows) {
        if (odi == 0 || importedRows.contains(odi) || !matches.goToId(odi)) {
            continue;
        }
        const MatchRecord stored = columns.read(matches);
        const auto same = [](const SideRecord& side, const InningsFacts& innings) {
            return side.team == text::UpperCase(innings.team) && side.runs == innings.runs
                && side.wickets == innings.wickets && side.overs == innings.overs;
        };
        if (same(stored.first, facts.first) && same(stored.second, facts.second)) {
            return odi;
        }
    }
    return std::nullopt;
}

// Stores batches of matches, each in one transaction with its scorecards, its
// people's names and the careers they change.
struct BatchWriter
{
    Session& session;
    ImportedRecord& record;
    std::set<QString> careers; // people whose player rows were derived
    std::set<QString> keptAsTyped;
    std::vector<std::pair<QString, QString>> refused; // person, why

    void store(const std::vector<Pending>& all)
    {
        session.writeTogether([&] {
            std::vector<Pending> batch;
            std::set<QString> bowlers;
            for (const Pending& pending : all) {
                if (pending.fillsIn) {
                    const std::int64_t odi = *pending.replaces;
                    const MatchScorecard& card = pending.read->card.scorecard;
                    if (!record.hasBalls(odi)) {
                        record.storeBalls(odi, card);
                        // Their spells as the balls count them: the careers follow.
                        bowlers.merge(record.updateSpells(odi, card));
                    }
                    record.storeSheetPlaces(odi, card);
                } else {
                    batch.push_back(pending);
                }
            }
            record.notePending(bowlers);
            if (batch.empty()) {
                return;
            }
            std::set<QString> touched;
            std::vector<std::pair<const MatchScorecard*, QString>> files;
            for (const Pending& pending : batch) {
                const MatchScorecard& card = pending.read->card.scorecard;
                files.emplace_back(&card, pending.read->matchId);
                for (const QString& person : card.registry) {
                    touched.insert(person);
                }
            }
            for (const Pending& pending : batch) {
                if (pending.replaces) {
                    record.forgetNamesOf(
                        pending.read->matchId, *pending.replaces, pending.read->card.scorecard);
                }
            }
            record.notePeople(files);
            for (const Pending& pending : batch) {
                if (pending.replaces) {
                    touched.merge(record.forgetMatch(*pending.replaces));
                }
            }
            // The cards go in with the names the people have so far; once every
            // batch is in, the names are settled, the cards follow them and the
            // careers are derived, each person once (settle()).
            storeCards(batch);
            record.notePending(touched);
        });
    }

    // Settles the names and careers of everyone the stored matches changed, in
    // one transaction; also what an import stopped before it left to do.
    void settle()
    {
        session.writeTogether([&] {
            const std::set<QString> people = PendingPeople(session.connection());
            if (people.empty()) {
                return;
            }
            relabel(record.settleNames(people));
            schema::JoinCitylessGrounds(session.connection());
            deriveCareers(people);
            ClearPendingPeople(session.connection());
        });
    }

    // Every stored card of a renamed person follows the new name, unless it was
    // changed by hand since it was imported.
    void relabel(const std::vector<Renamed>& renamed)
    {
        OpenTable& matches = session.matches();
        const MatchColumns columns(matches);
        std::map<std::int64_t, ImportedMatch> imported; // by the ODI row, read when first needed
        for (const Renamed& person : renamed) {
            for (const auto& [odi, place] : record.placesOf(person.person)) {
                if (imported.empty()) {
                    for (const auto& [id, match] : record.importedMatches()) {
                        imported[match.odi] = match;
                    }
                }
                const auto it = imported.find(odi);
                if (it == imported.end() || !matches.goToId(odi)
                    || CardHashOf(columns.read(matches)) != it->second.cardHash) {
                    continue;
                }
                matches.update(matches.column(place), person.name);
                it->second.cardHash = CardHashOf(columns.read(matches));
                record.setCardHash(odi, it->second.cardHash);
            }
        }
    }

    void storeCards(const std::vector<Pending>& batch)
    {
        OpenTable& matches = session.matches();
        const MatchColumns columns(matches);
        std::vector<OpenTable::NewRow> rows;
        std::vector<std::pair<const Pending*, std::int64_t>> stored;
        std::vector<std::vector<CardPlace>> places;
        for (const Pending& pending : batch) {
            const MatchScorecard& card = pending.read->card.scorecard;
            CardFacts facts = *pending.read->card.facts;
            places.push_back(CardPlacesOf(facts, card));
            UsePrintedNames(
                facts, card, [&](const QString& person) { return record.printedName(person); });
            MatchEntry entry = EntryFromFacts(facts);
            if (const auto failure = CheckImportedEntry(entry)) {
                throw StoreError(StoreError::Kind::Refused, failure->toStdString());
            }
            const MatchRecord match = StoredRecordOf(entry);
            if (!pending.replaces) {
                OpenTable::NewRow row = matches.addNew();
                columns.write(match, row);
                rows.push_back(std::move(row));
                stored.emplace_back(&pending, 0);
                continue;
            }
            // In place: the same id and row, the series facts kept.
            if (!matches.goToId(*pending.replaces)) {
                throw StoreError(StoreError::Kind::Refused, "the match to replace is gone");
            }
            std::vector<std::pair<Column, FieldValue>> changes;
            for (const MatchFieldDef& field : MatchFields()) {
                if (field.field != MatchField::Id && !field.isSeriesFact) {
                    changes.emplace_back(columns.of(field.field), field.value(match));
                }
            }
            matches.update(changes);
            stored.emplace_back(&pending, *pending.replaces);
        }
        const std::vector<std::int64_t> ids = matches.appendRows(rows);
        std::size_t added = 0;
        for (std::size_t i = 0; i < stored.size(); ++i) {
            auto& [pending, odi] = stored[i];
            if (odi == 0) {
                odi = ids.at(added++);
            }
            matches.goToId(odi);
            record.storeMatch(odi, pending->read->matchId, pending->read->card.scorecard, places[i],
                CardHashOf(columns.read(matches)));
        }
    }

    void deriveCareers(const std::set<QString>& people)
    {
        CareerWrites writes = DeriveCareersLeavingOutRefused(session, people);
        careers.merge(writes.derived);
        keptAsTyped.merge(writes.keptAsTyped);
        refused.insert(refused.end(), writes.refused.begin(), writes.refused.end());
    }
};

} // namespace

namespace {

ReadFile readOne(
    const MatchFile& file, std::size_t index, CricsheetReader& reader, MatchFileReader& fileReader)
{
    ReadFile read { index, file.shownPath, file.matchId, {}, true };
    try {
        const MatchFileReader::Read bytes = fileReader.read(file);
        if (!bytes.refusal.isEmpty()) {
            read.card.skipReason = bytes.refusal;
        } else if (!bytes.readable) {
            read.readable = false;
        } else {
            read.card = reader.read(bytes.bytes);
        }
    } catch (const std::exception&) { // out of memory for one file: the rest go on
        read.readable = false;
    }
    return read;
}

// Runs work(i, reader, fileReader) for each of count items on a few threads,
// each with a parser of its own; told(i) on the calling thread as each is done, in
// their order. A stop asked for leaves the items not yet begun undone.
template<typename Work>
void onReaders(std::size_t count, Work work, const std::function<void(std::size_t)>& told,
    const std::function<bool()>& cancelled)
{
    std::vector<bool> done(count, false);
    std::mutex lock;
    std::condition_variable oneDone;
    std::atomic<std::size_t> next { 0 };
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1U, 8U);
    std::vector<std::jthread> threads;
    for (unsigned w = 0; w < workers && w < count; ++w) {
        threads.emplace_back([&] {
            CricsheetReader reader;
            MatchFileReader fileReader;
            for (std::size_t i = next++; i < count; i = next++) {
                work(i, reader, fileReader);
                {
                    const std::lock_guard guard(lock);
                    done[i] = true;
                }
                oneDone.notify_one();
            }
        });
    }
    for (std::size_t i = 0; i < count; ++i) {
        std::unique_lock guard(lock);
        oneDone.wait(guard, [&] { return done[i]; });
        guard.unlock();
        told(i);
        if (cancelled && cancelled()) {
            next = count; // the workers finish the item they hold
            break;
        }
    }
}

// Reads the files named by their places among those found and makes their
// cards, in that order.
std::vector<ReadFile> readAll(const std::vector<MatchFile>& found,
    std::span<const std::size_t> which, const std::function<void()>& told,
    const std::function<bool()>& cancelled)
{
    std::vector<ReadFile> files(which.size());
    onReaders(
        which.size(),
        [&](std::size_t i, CricsheetReader& reader, MatchFileReader& fileReader) {
            files[i] = readOne(found[which[i]], which[i], reader, fileReader);
        },
        [&](std::size_t) { told(); }, cancelled);
    return files;
}

// The places of the files found in the order their matches were played (by
// day, then the event's match number, then the file's name, its plain form
// ("291371") before a copy's ("291371(1)")); files that give no day to read keep
// their place in front. Only the day and the number are read of each file, so
// that the cards can be made a few at a time, in that order, with little held in
// memory whatever the number of files.
struct PlayedOrder
{
    std::vector<std::size_t> order;
    std::vector<std::optional<CricsheetReader::PlayedAt>> at; // by the file's place
};

PlayedOrder playedOrder(const std::vector<MatchFile>& found, const std::function<bool()>& cancelled)
{
    std::vector<std::optional<CricsheetReader::PlayedAt>> at(found.size());
    onReaders(
        found.size(),
        [&](std::size_t i, CricsheetReader& reader, MatchFileReader& fileReader) {
            try {
                const MatchFileReader::Read bytes = fileReader.read(found[i]);
                if (bytes.refusal.isEmpty() && bytes.readable) {
                    at[i] = reader.playedAt(bytes.bytes);
                }
            } catch (const std::exception&) { // out of memory for one file: read again later
            }
        },
        [](std::size_t) {}, cancelled);
    std::vector<QString> names(found.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        names[i] = QFileInfo(found[i].shownPath).completeBaseName();
    }
    std::vector<std::size_t> order(found.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (at[a].has_value() != at[b].has_value()) {
            return !at[a].has_value();
        }
        if (!at[a]) {
            return a < b;
        }
        if (at[a]->day != at[b]->day) {
            return at[a]->day < at[b]->day;
        }
        if (at[a]->matchNumber != at[b]->matchNumber) {
            return at[a]->matchNumber < at[b]->matchNumber;
        }
        return names[a] != names[b] ? names[a] < names[b] : a < b;
    });
    return { std::move(order), std::move(at) };
}

} // namespace

ImportReport ImportCricsheet(Session& session, const QStringList& paths,
    const std::function<void(const ImportReport&)>& progress, ImportChoices choices)
{
    // Each stored card is a line of the history, a file's match; the careers the
    // import derives are lines of the same change.
    const HistoryLog::Change change(session.history(), QStringLiteral("imported"));
    ImportReport report;
    const std::vector<MatchFile> found = MatchFilesOf(paths);
    report.filesFound = static_cast<int>(found.size());
    const auto stopAsked = [&] {
        if (!report.cancelled && choices.cancelled && choices.cancelled()) {
            report.cancelled = true;
        }
        return report.cancelled;
    };
    const PlayedOrder played = playedOrder(found, stopAsked);
    const std::vector<std::size_t>& order = played.order;
    const std::size_t batchSize = std::max<std::size_t>(choices.batchSize, 1);

    std::vector<std::pair<std::size_t, SkippedFile>> skipped; // by the file's own place
    const auto skip = [&](const ReadFile& read, const QString& reason) {
        skipped.push_back({ read.index, { read.path, reason } });
        report.skipped.push_back({ read.path, reason });
        ++report.processed;
    };
    OpenTable& matches = session.matches();
    // The import touches the scorecards' indexes all over: a page cache that holds
    // them spares reading and decrypting the same pages again and again. (Measured
    // at 100,000 files: 64 MiB held the import at 327 MB at its peak, 32 MiB at
    // 284 MB, in 185-201 s either way.)
    const PageCache largeCache(session.connection(), 32);
    ImportedRecord record(session.connection());
    std::map<QString, ImportedMatch> imported = record.importedMatches();
    std::set<std::int64_t> importedRows;
    for (const auto& [id, match] : imported) {
        importedRows.insert(match.odi);
    }
    std::map<MatchKey, std::vector<std::int64_t>> known = matchesInTable(matches);
    BatchWriter writer { session, record, {}, {}, {} };

    std::vector<Pending> batch;
    const auto storeBatch = [&]() {
        if (batch.empty()) {
            return true;
        }
        if (stopAsked()) {
            batch.clear();
            return false;
        }
        try {
            writer.store(batch);
            for (const Pending& pending : batch) {
                ++(pending.replaces ? report.updated : report.stored);
            }
            report.processed += static_cast<int>(batch.size());
        } catch (const StoreError& error) {
            if (error.kind() != StoreError::Kind::Refused) {
                // The database, not the files: every further match would fail alike.
                report.stoppedBy = FailureReason(error);
                return false;
            }
            // A row the file refused (the checks before storing let none through
            // that are known to): store the batch one by one to name it.
            for (Pending& pending : batch) {
                try {
                    writer.store({ pending });
                    ++(pending.replaces ? report.updated : report.stored);
                    ++report.processed;
                } catch (const StoreError& one) {
                    if (one.kind() != StoreError::Kind::Refused) {
                        report.stoppedBy = FailureReason(one);
                        return false;
                    }
                    skip(*pending.read,
                        QStringLiteral("not stored: ") + QString::fromStdString(one.what()));
                }
            }
        }
        batch.clear();
        return true;
    };

    // The cards are made a window of files at a time (a batch's, at least 256), in
    // the order played, on the readers' threads: the next window is read while
    // this one is stored, and no more than the two are held, however many files
    // there are. (Measured at 100,000 files: windows of half a batch held 40 MB
    // less and took 25% longer, windows of 256 80 MB less and 70% longer: a
    // batch's work grows with how many batches there are.)
    const std::size_t window = std::max<std::size_t>(batchSize, 256);
    std::atomic<int> readCount { 0 }; // by the readers of the windows
    std::atomic<bool> stopReading { false };
    int knownCount = 0; // files known from their day's reading alone
    const auto tellRead = [&] {
        report.filesRead = knownCount + readCount.load();
        if (progress) {
            progress(report);
        }
    };
    // A file whose match is stored whole at its revision or a later one is known
    // from its day's reading alone: it is not read again. The rest of the window
    // is read on the readers' threads.
    const auto readWindow = [&](std::size_t from) {
        std::vector<std::size_t> toRead;
        for (const std::size_t i :
            std::span(order).subspan(from, std::min(window, order.size() - from))) {
            const auto& at = played.at[i];
            const auto it = at ? imported.find(found[i].matchId) : imported.end();
            if (it != imported.end() && at->revision <= it->second.revision && it->second.odi != 0
                && record.hasBalls(it->second.odi) && record.hasSheetPlaces(it->second.odi)) {
                ++knownCount;
                skip(ReadFile { i, found[i].shownPath, found[i].matchId, {}, true },
                    QStringLiteral("already in the table"));
                tellRead();
                continue;
            }
            toRead.push_back(i);
        }
        return std::async(std::launch::async, [&found, &readCount, &stopReading, toRead] {
            return readAll(
                found, toRead, [&readCount] { ++readCount; },
                [&stopReading] { return stopReading.load(); });
        });
    };
    bool stopped = false;
    std::future<std::vector<ReadFile>> next;
    if (!order.empty()) {
        next = readWindow(0);
    }
    for (std::size_t from = 0; from < order.size() && !stopped; from += window) {
        std::vector<ReadFile> files = next.get();
        if (stopAsked()) {
            break; // nothing is stored from a window whose read was stopped
        }
        if (from + window < order.size()) {
            next = readWindow(from + window);
        }
        for (ReadFile& read : files) {
            tellRead();
            const std::optional<CardFacts>& facts = read.card.facts;
            if (!read.readable) {
                skip(read, QStringLiteral("cannot be read"));
                continue;
            }
            if (!facts) {
                skip(read, read.card.skipReason);
                continue;
            }
            const MatchKey key = keyOf(facts->date, facts->first.team, facts->second.team);
            std::optional<std::int64_t> replaces;
            if (const auto it = imported.find(read.matchId); it != imported.end()) {
                if (read.card.scorecard.revision <= it->second.revision) {
                    // The same revision, stored before its balls or its XIs' places were
                    // kept: they come now.
                    if (read.card.scorecard.revision == it->second.revision && it->second.odi != 0
                        && (!record.hasBalls(it->second.odi)
                            || !record.hasSheetPlaces(it->second.odi))) {
                        batch.push_back({ &read, it->second.odi, true });
                        it->second.odi = 0; // a copy of the file later in this import is a copy
                        if (batch.size() >= batchSize && !storeBatch()) {
                            stopped = true;
                            break;
                        }
                        continue;
                    }
                    skip(read, QStringLiteral("already in the table"));
                    continue;
                }
                if (!matches.goToId(it->second.odi)) {
                    skip(read, QStringLiteral("changed since import"));
                    continue;
                }
                if (CardHashOf(MatchColumns(matches).read(matches)) != it->second.cardHash) {
                    if (!choices.takeRevisions) {
                        skip(read, QStringLiteral("changed since import"));
                        continue;
                    }
                    // Asked for: the revision stands in place of the correction, which
                    // the history keeps.
                    report.replacedCorrections.push_back(read.path);
                }
                replaces = it->second.odi;
                it->second.revision = read.card.scorecard.revision;
            } else if (const auto same = known.find(key); same != known.end()) {
                replaces = importedBefore(matches, same->second, importedRows, *facts);
                if (!replaces) {
                    skip(read, QStringLiteral("already in the table"));
                    continue;
                }
            }
            MatchEntry entry = EntryFromFacts(*facts);
            if (const auto failure = CheckImportedEntry(entry)) {
                skip(read,
                    QStringLiteral("not a valid card: ") + QString(*failure).replace(u'\r', u' '));
                continue;
            }
            if (const QString tooLong = tooLongText(entry); !tooLong.isEmpty()) {
                skip(read, QStringLiteral("not stored: ") + tooLong);
                continue;
            }
            batch.push_back({ &read, replaces });
            known[key].push_back(0); // a match of this import: never one imported before
            imported[read.matchId] = { replaces.value_or(0), read.card.scorecard.revision, {} };
            if (replaces) {
                importedRows.insert(*replaces);
            }
            if (batch.size() >= batchSize) {
                if (!storeBatch()) {
                    stopped = true;
                    break;
                }
                // The stored count is told once the batch is in the file.
                if (progress) {
                    progress(report);
                }
            }
        }
        if (stopped || !storeBatch()) {
            break; // the batch holds the window's files: it goes before they do
        }
    }
    // A window read ahead and not stored: its readers stop, and go before the
    // files they read into.
    if (next.valid()) {
        stopReading = true;
        next.wait();
    }
    report.filesRead = knownCount + readCount.load();
    if (!report.stoppedBy && !report.cancelled) {
        storeBatch();
    }
    // Stopped or not, the names and careers of what was stored are worked out.
    if (!report.stoppedBy) {
        try {
            report.settling = true;
            if (progress) {
                progress(report);
            }
            writer.settle();
        } catch (const StoreError& error) {
            report.stoppedBy = FailureReason(error);
        }
    }
    report.settling = false;
    report.careers = static_cast<int>(writer.careers.size());
    report.careersRefused = writer.refused;
    report.keptAsTyped = static_cast<int>(writer.keptAsTyped.size());
    if (progress) {
        progress(report);
    }
    // The summary names the skipped files in the order they were given.
    std::stable_sort(skipped.begin(), skipped.end(),
        [](const auto& a, const auto& b) { return a.first < b.first; });
    report.skipped.clear();
    for (auto& [index, file] : skipped) {
        report.skipped.push_back(std::move(file));
    }
    matches.moveFirst();
    session.players().moveFirst();
    return report;
}

} // namespace zorek
