#pragma once

#include <QString>

#include <optional>

namespace zorek {

// True when standard input is a terminal the operator types at.
bool InputIsTerminal();
// True when standard error is a terminal (a progress line can then redraw itself).
bool ErrorIsTerminal();

// Asks for a password on the terminal without showing what is typed; nothing when
// the input ends.
std::optional<QString> ReadHiddenLine(const QString& prompt);

} // namespace zorek
