#pragma once

#include "store/CipherSettings.h"
#include "store/OpenTable.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace zorek::bench {

// Fills a new Info.mdb at path with count synthetic match rows shaped like real
// ones: 20 teams with their real share of the matches, about 4.4 matches a series
// (each series' matches next to each other) under names as long as real ones,
// 3,000 player names (or so many), the texts match entry stores. One transaction,
// so that making 100,000 rows takes seconds.
void CreateSyntheticDatabase(
    const QString& path, const QString& password, int count, int players = 3000);

// A folder under the system's temporary folder holding a database of count rows,
// made on first use and kept for the rest of the run.
QString SyntheticDatabase(int count);
// The settings of a folder holding such a database: its password and cipher.
void WriteBenchSettings(const QString& folder);

// An unencrypted copy of SyntheticDatabase(count), beside it, written by the
// sqlcipher command line (made on first use); empty without sqlcipher.
QString PlainSyntheticDatabase(int count);

// An unencrypted copy of a database of the bench password, beside it as plain.db,
// written by the sqlcipher command line; empty without sqlcipher.
QString PlainCopyOf(const QString& path);

// Runs the command line program (sqlite3, sqlcipher) on the file, after the
// options, with the script on its standard input: the seconds it took from start
// to end, process start included, or a negative number when it is missing or fails.
double CommandLineSeconds(const QString& program, const QString& path, const QString& script,
    const QStringList& options = {});

// The statements that open a synthetic database in the sqlcipher command line,
// to go before a script.
QString SqlcipherKeyScript();

// A text as an SQL string literal, for the command line peers' scripts.
QString SqlLiteral(const QString& text);

// The values of the table's last row but its id, to store copies of it.
using StoredValues = std::vector<std::pair<Column, FieldValue>>;
StoredValues LastRowValues(OpenTable& matches);
// Stores a new row of the values at the end of the table.
void AppendRowOf(OpenTable& matches, const StoredValues& values);

// Resident memory of this process in megabytes (VmRSS).
double ResidentMegabytes();
// What the process's heap holds in use, in megabytes: unlike the resident size it
// does not hide a new allocation in pages that earlier frees left resident.
double HeapInUseMegabytes();

inline const QString kBenchPassword = QStringLiteral("Tobrin7Kale");
// As a new database is made: 4,096-byte pages.
inline const CipherSettings kBenchCipher = CipherSettings::ForNewDatabases();

} // namespace zorek::bench
