#pragma once

#include <QString>
#include <QStringList>

namespace zorek {

// Removes what an interrupted earlier run of ours left beside the named files of
// a folder, and returns the names it removed:
// - a save-file's temporary of a named file ("x.htm.Ab12Cd") that nobody has
//   written for a few minutes (a live writer finishes within seconds), and one of
//   zorek.ini at once (an older run's: it holds the database password);
// - the temporary of a process that is gone: a new database ("Info.mdb.new-1234"
//   and its journal), a migration's ("Info.mdb.migrating-1234") or an export's
//   part file ("records.xlsx.part-1234");
// - a lock file of a named file ("zorek.ini.lock") whose process is gone.
// Anything else, and anything a running process may still use, stays.
QStringList RemoveLeftovers(const QString& folder, const QStringList& fileNames);

// The files of the application folder that the programs write by name.
QStringList ProgramFiles();

} // namespace zorek
