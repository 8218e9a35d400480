#include "CricsheetImport.h"

#include "CricsheetCard.h"
#include "matches/MatchEntry.h"
#include "store/MatchColumns.h"
#include "store/OpenTable.h"
#include "store/Session.h"
#include "store/StoreError.h"
#include "store/TextConversions.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <set>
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
        QDirIterator it(
            path, { QStringLiteral("*.json") }, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            found.append(it.next());
        }
        found.sort();
        files.append(found);
    }
    return files;
}

} // namespace

ImportReport ImportCricsheet(Session& session, const QStringList& paths,
    const std::function<void(const ImportReport&)>& progress)
{
    ImportReport report;
    OpenTable& matches = session.matches();
    std::set<MatchKey> known = matchesInTable(matches);
    for (const QString& path : filesOf(paths)) {
        ++report.filesRead;
        const auto skipped = [&](const QString& reason) {
            report.skipped.push_back({ path, reason });
        };
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            skipped(QStringLiteral("cannot be read"));
        } else if (const CricsheetCard card = CardFromCricsheet(file.readAll()); !card.facts) {
            skipped(card.skipReason);
        } else if (known.contains(
                       keyOf(card.facts->date, card.facts->first.team, card.facts->second.team))) {
            skipped(QStringLiteral("already in the table"));
        } else {
            MatchEntry entry = EntryFromFacts(*card.facts);
            if (const auto failure = CheckMatchEntry(entry)) {
                skipped(QStringLiteral("not a valid card: ")
                    + QString(failure->message).replace(u'\r', u' '));
            } else {
                try {
                    StoreMatchEntry(entry, matches);
                    known.insert(
                        keyOf(card.facts->date, card.facts->first.team, card.facts->second.team));
                    ++report.stored;
                } catch (const StoreError& error) {
                    skipped(QStringLiteral("not stored: ") + QString::fromStdString(error.what()));
                }
            }
        }
        if (progress) {
            progress(report);
        }
    }
    matches.moveFirst();
    return report;
}

} // namespace zorek
