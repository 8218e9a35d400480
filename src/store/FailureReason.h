#pragma once

#include <QString>

namespace zorek {

class StoreError;

// Why a write did not land, in the operator's words ("the disk is full"), for
// the messages that say nothing was stored.
QString FailureReason(const StoreError& error);

// Whether the engine found the file damaged (a page that does not read back as
// it was written): told as "Info.mdb is damaged…", never in the engine's words.
bool IsDamagedFile(const StoreError& error);

} // namespace zorek
