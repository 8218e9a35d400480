#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace zorek {

// Page 0 of a Jet database file, as far as opening it needs.
struct JetHeader
{
    int version = 0; // 0 Jet 3, 1 Jet 4, 2 and above the later engines
    QString password; // the database password; empty when the file has none
};

// The header of a Jet file ("Standard Jet DB" at byte 4); nothing for any other
// file. The database password is read from the masked header region the way the
// engine keeps it: RC4 with the engine's fixed key over bytes 0x18 to 0x98, then
// for Jet 4 each password byte XOR'd with the whole days of the creation date.
std::optional<JetHeader> ReadJetHeader(QByteArrayView page0);

// The size of the header region a caller must read to call ReadJetHeader.
inline constexpr int kJetHeaderSize = 0x98;

} // namespace zorek
