#include "DemoMatches.h"

#include "ShippedResources.h"
#include "cricsheet/CricsheetCard.h"
#include "cricsheet/CricsheetImport.h"
#include "matches/SeriesDetails.h"
#include "store/MatchColumns.h"
#include "store/Session.h"
#include "store/SortedList.h"
#include "store/TextConversions.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

namespace zorek {

namespace {

QByteArray shipped(const QString& path)
{
    InitShippedResources();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("the demo matches are missing from the program");
    }
    return file.readAll();
}

// The row of a shipped match file, found by its date and teams as the import
// stored them.
std::int64_t rowOfMatch(OpenTable& matches, const QString& matchFile)
{
    const CricsheetCard card = CardFromCricsheet(
        shipped(DemoMatchFolder() + u'/' + matchFile + QStringLiteral(".json")));
    if (!card.facts) {
        throw std::runtime_error("demo match " + matchFile.toStdString() + " gives no card");
    }
    const MatchColumns columns(matches);
    const QString team1 = text::UpperCase(card.facts->first.team);
    const QString team2 = text::UpperCase(card.facts->second.team);
    for (matches.moveFirst(); !matches.eof(); matches.moveNext()) {
        if (matches.text(columns.date()) == card.facts->date
            && matches.text(columns.team1()) == team1 && matches.text(columns.team2()) == team2) {
            const std::int64_t id = matches.currentId();
            matches.moveFirst();
            return id;
        }
    }
    throw std::runtime_error("demo match " + matchFile.toStdString() + " was not stored");
}

} // namespace

QString DemoMatchFolder()
{
    return QStringLiteral(":/demo/cricsheet");
}

int StoreDemoMatches(Session& session)
{
    InitShippedResources();
    const ImportReport report = ImportCricsheet(session, { DemoMatchFolder() });
    if (report.stoppedBy) {
        throw std::runtime_error(report.stoppedBy->toStdString());
    }
    if (!report.skipped.empty()) {
        throw std::runtime_error("demo match " + report.skipped.front().path.toStdString()
            + " was not stored: " + report.skipped.front().reason.toStdString());
    }

    // The series facts, recorded as the series details window records them.
    OpenTable& matches = session.matches();
    SortedList teams;
    FillWinnerTeams(matches, teams);
    const QStringList winnerEntries = DistinctFill(teams);
    const QJsonObject facts
        = QJsonDocument::fromJson(shipped(QStringLiteral(":/demo/series.json"))).object();
    for (const QJsonValue& value : facts.value(u"series").toArray()) {
        const QJsonObject series = value.toObject();
        SeriesDetailsEntry entry;
        entry.series = series.value(u"series").toString();
        entry.manOfSeries = series.value(u"man_of_series").toString();
        entry.winner = series.value(u"winner").toString();
        entry.winnerEntries = winnerEntries;
        entry.finalId = rowOfMatch(matches, series.value(u"final").toString());
        if (const auto failure = SaveSeriesDetails(matches, entry)) {
            throw std::runtime_error("the demo series " + entry.series.toStdString()
                + " was not recorded: " + failure->message.toStdString());
        }
    }
    matches.moveFirst();
    return report.stored;
}

} // namespace zorek
