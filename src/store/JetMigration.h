#pragma once

#include "CipherSettings.h"

#include <QString>

namespace zorek {

// What a migration moved.
struct JetMigrationReport
{
    int matches = 0;
    int logins = 0;
    int players = 0;
    QString keptAs; // where the original Jet file now is
};

// True when the file at the path is a Jet database (any version).
bool IsJetDatabase(const QString& path);

// Turns the Jet 4 file at the path into a ZOREK database keyed with the password:
// every row and value of ODI, Login and Players (texts as they are, numbers in
// their shortest decimal form, nulls as missing, the row order and the ids kept,
// columns ZOREK does not know carried over as text). The original is kept beside
// it as "<path>.jet". All or nothing: on any failure the original stays in place
// byte for byte and no other file is left behind; StoreError(OpenFailed) is thrown.
// A file whose database password differs from the setting fails; a file without
// one migrates with any setting.
JetMigrationReport MigrateJetDatabase(const QString& path, const QString& password,
    const CipherSettings& cipher = CipherSettings::Existing());

} // namespace zorek
