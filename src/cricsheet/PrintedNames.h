#pragma once

#include <QString>

#include <map>
#include <vector>

namespace zorek {

// The printed name a file's name gives: without Cricsheet's own trailing " (N)"
// (its mark for a second "Mohammad Nawaz"), upper-cased as the cards are.
QString PrintedBaseName(const QString& nameInFile);

// One person among those whose printed names are the same.
struct NameClaim
{
    QString person;
    QString baseName;
    QString firstTeam; // the team of the person's first ODI in the record
    int firstYear = 0; // and its year
};

// The printed name of each person of one base name, by person: the base name
// alone when one person has it; else followed by " (TEAM)", and by " (TEAM YEAR)"
// where two of them first played for the same team.
std::map<QString, QString> TellApart(const std::vector<NameClaim>& claims);

} // namespace zorek
