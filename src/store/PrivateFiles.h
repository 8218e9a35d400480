#pragma once

#include <QString>
#include <QStringList>

namespace zorek {

// The application folder and its files are the operator's alone: zorek.ini holds
// the database password, Info.mdb the record.

// Every file and folder the process makes from now on, itself or through a
// library (SQLite's journal, Qt's temporary files), is the owner's alone: the
// file-creation mask becomes 077. Called first thing by each program.
void MakeNewFilesPrivate();

// Makes the folder (and its parents) when missing; a folder it makes is the
// owner's only (0700). False when it cannot be made.
bool MakePrivateFolder(const QString& path);
// The same, giving why a folder cannot be made, in the system's words
// ("/srv/zorek: Permission denied", "/tmp/x is not a folder"); empty when it is
// there or was made.
QString MakePrivateFolderOrSayWhy(const QString& path);
// Gives a file the owner's read and write only (0600).
void MakeOwnerOnly(const QString& path);
// The folder itself and those of its program files (Info.mdb, zorek.ini, the
// pages, zorek.log) that other users of the machine may read.
QStringList ReadableByOthers(const QString& folder);

} // namespace zorek
