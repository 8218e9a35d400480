#include "JetHeader.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace zorek {

namespace {

constexpr int kMaskedStart = 0x18;
constexpr int kMaskedLength = 128;
constexpr int kPasswordOffset = 0x42;
constexpr int kPasswordLength = 40;
constexpr int kCreationDateOffset = 0x72;
constexpr std::array<std::uint8_t, 4> kHeaderKey = { 0xC7, 0xDA, 0x39, 0x6B };

QByteArray rc4(const std::array<std::uint8_t, 4>& key, QByteArrayView data)
{
    std::array<std::uint8_t, 256> s {};
    for (int i = 0; i < 256; ++i) {
        s[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    }
    std::uint8_t j = 0;
    for (std::size_t i = 0; i < 256; ++i) {
        j = static_cast<std::uint8_t>(j + s[i] + key[i % key.size()]);
        std::swap(s[i], s[j]);
    }
    QByteArray out(data.size(), '\0');
    std::uint8_t a = 0;
    std::uint8_t b = 0;
    for (qsizetype n = 0; n < data.size(); ++n) {
        a = static_cast<std::uint8_t>(a + 1);
        b = static_cast<std::uint8_t>(b + s[a]);
        std::swap(s[a], s[b]);
        const std::uint8_t k = s[static_cast<std::uint8_t>(s[a] + s[b])];
        out[n] = static_cast<char>(static_cast<std::uint8_t>(data[n]) ^ k);
    }
    return out;
}

} // namespace

std::optional<JetHeader> ReadJetHeader(QByteArrayView page0)
{
    if (page0.size() < kJetHeaderSize || page0.sliced(4, 15) != QByteArrayView("Standard Jet DB")) {
        return std::nullopt;
    }
    JetHeader header;
    header.version = static_cast<std::uint8_t>(page0[0x14]);
    const QByteArray plain = rc4(kHeaderKey, page0.sliced(kMaskedStart, kMaskedLength));
    QByteArray password = plain.mid(kPasswordOffset - kMaskedStart, kPasswordLength);
    if (header.version >= 1) {
        double created = 0;
        std::memcpy(
            &created, plain.constData() + (kCreationDateOffset - kMaskedStart), sizeof created);
        std::int32_t days = 0;
        if (std::isfinite(created) && std::fabs(created) < 2.0e9) {
            days = static_cast<std::int32_t>(created);
        }
        std::array<std::uint8_t, 4> mask {};
        std::memcpy(mask.data(), &days, mask.size()); // little-endian, as the file keeps it
        for (qsizetype i = 0; i < password.size(); ++i) {
            password[i] = static_cast<char>(
                static_cast<std::uint8_t>(password[i]) ^ mask[static_cast<std::size_t>(i) % 4]);
        }
    }
    // UCS-2, padded with zeros.
    QString text = QString::fromUtf16(
        reinterpret_cast<const char16_t*>(password.constData()), password.size() / 2);
    const qsizetype end = text.indexOf(QChar(u'\0'));
    header.password = end < 0 ? text : text.left(end);
    return header;
}

} // namespace zorek
