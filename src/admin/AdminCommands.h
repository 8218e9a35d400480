#pragma once

#include <QString>

namespace zorek {

struct CreateOptions
{
    QString folder;
    QString user = QStringLiteral("Administrator");
    bool demo = false;
};

struct CreateReport
{
    QString databasePath;
    int demoMatches = 0;
    bool wroteSettings = false;
};

// Makes a new Info.mdb in the folder: the tables, one login row whose password is
// kept as its hash, and with demo the shipped matches. Refuses to overwrite an
// existing database. Writes a zorek.ini with the default settings when the folder
// has none, so the operator can see what can be set. Throws std::exception.
CreateReport CreateNewDatabase(const CreateOptions& options, const QString& loginPassword);

} // namespace zorek
