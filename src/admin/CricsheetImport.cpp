#include "CricsheetImport.h"

#include "CricsheetCard.h"
#include "matches/MatchEntry.h"
#include "store/FailureReason.h"
#include "store/MatchColumns.h"
#include "store/OpenTable.h"
#include "store/Schema.h"
#include "store/Session.h"
#include "store/StoreError.h"
#include "store/TextConversions.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <set>
#include <tuple>

namespace zorek {

namespace {

using MatchKey = std::tuple<QString, QString, QString>; // date, the two teams in order

// Matches stored in one transaction: large enough that the file's syncs cost little
// per match, small enough that a killed import loses little.
constexpr std::size_t kBatchSize = 200;

MatchKey keyOf(const QString& date, const QString& a, const QString& b)
{
    const QString first = text::UpperCase(a);
    const QString second = text::UpperCase(b);
    return first < second ? MatchKey { date, first, second } : MatchKey { date, second, first };
}

std::set<MatchKey> matchesInTable(OpenTable& matches)
{
    const MatchColumns columns(matches);
    std::set<MatchKey> keys;
    const Column date = columns.date();
    const Column team1 = columns.team1();
    const Column team2 = columns.team2();
    for (matches.moveFirst(); !matches.eof(); matches.moveNext()) {
        keys.insert(keyOf(matches.text(date), matches.text(team1), matches.text(team2)));
    }
    matches.moveFirst();
    return keys;
}

QStringList filesOf(const QStringList& paths)
{
    QStringList files;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (!info.isDir()) {
            files.append(path);
            continue;
        }
        QStringList found;
        // Everything named *.json, so that a link to nothing or a device is named
        // in the summary rather than passed over.
        QDirIterator it(path, { QStringLiteral("*.json") }, QDir::Files | QDir::System,
            QDirIterator::Subdirectories);
        while (it.hasNext()) {
            found.append(it.next());
        }
        found.sort();
        files.append(found);
    }
    return files;
}

} // namespace

namespace {

// Only an ordinary file is read (a link to one is followed), and only up to a size
// no match file comes near: a link to /dev/zero or a FIFO would never end.
QString notAMatchFile(const QString& path)
{
    constexpr qint64 kLargestFile = 64LL * 1024 * 1024;
    const QFileInfo info(path);
    if (info.isSymLink() && !info.exists()) {
        return QStringLiteral("a link to nothing");
    }
    if (!info.exists()) {
        return {}; // told as "cannot be read"
    }
    if (!info.isFile()) {
        return QStringLiteral("not an ordinary file");
    }
    if (info.size() > kLargestFile) {
        return QStringLiteral("larger than 64 MB");
    }
    return {};
}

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
    CricsheetCard card;
    bool readable = true;
};

// The card's date as yyyymmdd, for ordering.
QString sortableDate(const CardFacts& facts)
{
    const QStringList parts = facts.date.split(u'/');
    return parts.size() == 3 ? parts[2] + parts[1] + parts[0] : facts.date;
}

// Matches go into the table in the order they were played: by date, then the
// event's match number, then the file's name, its plain form ("291371") before a
// copy's ("291371(1)"). Files that give no card keep their place in front.
bool playedBefore(const ReadFile& a, const ReadFile& b)
{
    const bool aCard = a.card.facts.has_value();
    const bool bCard = b.card.facts.has_value();
    if (aCard != bCard) {
        return !aCard;
    }
    if (!aCard) {
        return a.index < b.index;
    }
    const QString aDate = sortableDate(*a.card.facts);
    const QString bDate = sortableDate(*b.card.facts);
    if (aDate != bDate) {
        return aDate < bDate;
    }
    if (a.card.matchNumber != b.card.matchNumber) {
        return a.card.matchNumber < b.card.matchNumber;
    }
    const QFileInfo aInfo(a.path);
    const QFileInfo bInfo(b.path);
    if (aInfo.completeBaseName() != bInfo.completeBaseName()) {
        return aInfo.completeBaseName() < bInfo.completeBaseName();
    }
    return a.index < b.index;
}

} // namespace

ImportReport ImportCricsheet(Session& session, const QStringList& paths,
    const std::function<void(const ImportReport&)>& progress)
{
    ImportReport report;
    std::vector<ReadFile> files;
    CricsheetReader reader;
    const QStringList found = filesOf(paths);
    report.filesFound = static_cast<int>(found.size());
    for (const QString& path : found) {
        ReadFile read { files.size(), path, {}, true };
        if (const QString refusal = notAMatchFile(path); !refusal.isEmpty()) {
            read.card.skipReason = refusal;
        } else if (QFile file(path); !file.open(QIODevice::ReadOnly)) {
            read.readable = false;
        } else {
            read.card = reader.read(file.readAll());
        }
        files.push_back(std::move(read));
        ++report.filesRead;
        if (progress) {
            progress(report);
        }
    }
    std::stable_sort(files.begin(), files.end(), playedBefore);

    std::vector<std::pair<std::size_t, SkippedFile>> skipped; // by the file's own place
    const auto skip = [&](const ReadFile& read, const QString& reason) {
        skipped.push_back({ read.index, { read.path, reason } });
        report.skipped.push_back({ read.path, reason });
        ++report.processed;
    };
    OpenTable& matches = session.matches();
    std::set<MatchKey> known = matchesInTable(matches);

    // Matches are stored a batch at a time, each batch in one transaction: a killed
    // import loses at most the batch in flight, and a second run completes it.
    struct Pending
    {
        const ReadFile* read;
        OpenTable::NewRow row;
    };
    std::vector<Pending> batch;
    const auto storeBatch = [&]() {
        if (batch.empty()) {
            return true;
        }
        std::vector<OpenTable::NewRow> rows;
        rows.reserve(batch.size());
        for (const Pending& pending : batch) {
            rows.push_back(pending.row);
        }
        try {
            matches.appendRows(rows);
            report.stored += static_cast<int>(batch.size());
            report.processed += static_cast<int>(batch.size());
        } catch (const StoreError& error) {
            if (error.kind() != StoreError::Kind::Refused) {
                // The database, not the files: every further match would fail alike.
                report.stoppedBy = FailureReason(error);
                return false;
            }
            // A row the file refused (the checks before storing let none through
            // that are known to): store the batch one by one to name it.
            for (const Pending& pending : batch) {
                try {
                    matches.append(pending.row);
                    ++report.stored;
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

    for (const ReadFile& read : files) {
        const std::optional<CardFacts>& facts = read.card.facts;
        if (!read.readable) {
            skip(read, QStringLiteral("cannot be read"));
        } else if (!facts) {
            skip(read, read.card.skipReason);
        } else if (known.contains(keyOf(facts->date, facts->first.team, facts->second.team))) {
            skip(read, QStringLiteral("already in the table"));
        } else {
            MatchEntry entry = EntryFromFacts(*facts);
            if (const auto failure = CheckMatchEntry(entry)) {
                skip(read,
                    QStringLiteral("not a valid card: ")
                        + QString(failure->message).replace(u'\r', u' '));
            } else if (const QString tooLong = tooLongText(entry); !tooLong.isEmpty()) {
                skip(read, QStringLiteral("not stored: ") + tooLong);
            } else {
                batch.push_back({ &read, MatchRowOf(entry, matches) });
                known.insert(keyOf(facts->date, facts->first.team, facts->second.team));
                if (batch.size() >= kBatchSize) {
                    if (!storeBatch()) {
                        break;
                    }
                    // The stored count is told once the batch is in the file.
                    if (progress) {
                        progress(report);
                    }
                }
            }
        }
    }
    if (!report.stoppedBy) {
        storeBatch();
    }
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
    return report;
}

} // namespace zorek
