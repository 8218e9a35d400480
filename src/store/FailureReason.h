#pragma once

#include <QString>

namespace zorek {

class StoreError;

// Why a write did not land, in the operator's words ("the disk is full"), for
// the messages that say nothing was stored.
QString FailureReason(const StoreError& error);

} // namespace zorek
