#pragma once

#include "JetReader.h"

#include <QByteArray>
#include <QStringList>

#include <vector>

namespace zorek {

// The tables of a Jet file as the separate reader program sends them down a pipe:
// read with mdbtools and written to the descriptor; a failure is sent in place of
// the table it stopped at. Never throws.
void SendJetTables(int fd, const QByteArray& encodedPath, const QStringList& tables);

// The tables back from what the reader sent, in the order named. Throws
// StoreError(OpenFailed) with the reader's own reason, or when the bytes stop short.
std::vector<JetTable> ReceiveJetTables(const QByteArray& bytes, qsizetype tableCount);

} // namespace zorek
