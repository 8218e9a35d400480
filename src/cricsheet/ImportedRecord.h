#pragma once

#include "Scorecard.h"

#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace zorek {

namespace sql {
class Connection;
class Statement;
} // namespace sql

// A stored match that came from a Cricsheet file.
struct ImportedMatch
{
    std::int64_t odi = 0;
    int revision = 0;
    QString cardHash; // of the card as the import stored it
};

// A person whose printed name is now another.
struct Renamed
{
    QString person;
    QString name;
};

// A person's name in one place of a stored card ("AP1", "MAN").
struct CardPlace
{
    QString place;
    QString person;
};

// The import's reads and writes of the record beyond the card, all within the
// caller's transaction, every value bound.
class ImportedRecord
{
public:
    explicit ImportedRecord(sql::Connection& connection);
    ~ImportedRecord();
    ImportedRecord(const ImportedRecord&) = delete;
    ImportedRecord& operator=(const ImportedRecord&) = delete;

    // Every imported match, by Cricsheet's identifier.
    std::map<QString, ImportedMatch> importedMatches();

    // Notes the names files gave their people, each with the latest file's date
    // and name (the files with their match identifiers).
    void notePeople(const std::vector<std::pair<const MatchScorecard*, QString>>& files);
    // Forgets the names the earlier revision of the file gave (its match stored as
    // odi), before the new revision's are noted: they tie with the new ones on date
    // and file, and the revision's names are the ones that stand, as a fresh
    // import of it gives. Each person's by their key: the names table is large.
    void forgetNamesOf(const QString& matchId, std::int64_t odi, const MatchScorecard& revision);
    // Takes a stored match's scorecard out (before it is stored anew); gives the
    // people it named.
    std::set<QString> forgetMatch(std::int64_t odi);
    // Whether a stored match has its deliveries (an import before they were kept
    // stored none), and stores them: the scorecard is the one stored with it.
    bool hasBalls(std::int64_t odi);
    void storeBalls(std::int64_t odi, const MatchScorecard& card);
    // Gives the stored spells their overs as bowled and their maidens from the
    // scorecard (of the same file as they were stored from); gives their bowlers.
    std::set<QString> updateSpells(std::int64_t odi, const MatchScorecard& card);
    // Whether every player of a stored match's XIs has his place in it (an import
    // before they were kept stored none), and gives them their places from the
    // scorecard stored with it.
    bool hasSheetPlaces(std::int64_t odi);
    void storeSheetPlaces(std::int64_t odi, const MatchScorecard& card);
    // The people a stored match names: its XIs and officials.
    std::set<QString> peopleOf(std::int64_t odi);
    // Stores a match's scorecard, its card's places and where it came from.
    void storeMatch(std::int64_t odi, const QString& matchId, const MatchScorecard& card,
        const std::vector<CardPlace>& places, const QString& cardHash);
    void setCardHash(std::int64_t odi, const QString& cardHash);

    // The people whose names and careers are to be worked out again.
    void notePending(const std::set<QString>& people);

    // Works out again the printed names of the given people and of everyone who
    // shares a name with them, stores them, and gives the names that changed.
    std::vector<Renamed> settleNames(const std::set<QString>& people);
    QString printedName(const QString& person);
    // The places of stored cards that hold a person's name.
    std::vector<std::pair<std::int64_t, QString>> placesOf(const QString& person);

private:
    sql::Statement& statement(const char* sqlText);
    sql::Connection& m_connection;
    std::map<const char*, std::unique_ptr<sql::Statement>> m_statements;
    std::unique_ptr<InningsBallsWriter> m_balls;
};

} // namespace zorek
