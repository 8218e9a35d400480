#include "Secrets.h"

#include <sodium.h>

#include <stdexcept>

namespace zorek {

namespace {

template<typename Text> void zero(Text& secret)
{
    sodium_memzero(const_cast<typename Text::value_type*>(secret.constData()),
        static_cast<std::size_t>(secret.size()) * sizeof(typename Text::value_type));
}

} // namespace

void WipeSecret(QString& secret)
{
    // Shared characters belong to someone else too (Qt's own caches among them):
    // this copy is only let go of.
    if (!secret.isEmpty() && secret.isDetached()) {
        zero(secret);
    }
    secret.clear();
}

void WipeSecret(QByteArray& secret)
{
    if (!secret.isEmpty() && secret.isDetached()) {
        zero(secret);
    }
    secret.clear();
}

void WipeSharedSecret(QString& secret)
{
    // A text built into the program has no heap buffer (and lies in read-only
    // memory): there is nothing to wipe.
    if (!secret.isEmpty() && secret.data_ptr().isMutable()) {
        zero(secret);
    }
    secret.clear();
}

QString RandomDatabasePassword()
{
    if (sodium_init() < 0) {
        throw std::runtime_error("the random number source is not available");
    }
    unsigned char key[32];
    randombytes_buf(key, sizeof key);
    constexpr int variant = sodium_base64_VARIANT_URLSAFE_NO_PADDING;
    char text[sodium_base64_ENCODED_LEN(sizeof key, variant)];
    sodium_bin2base64(text, sizeof text, key, sizeof key, variant);
    const QString password = QString::fromLatin1(text);
    sodium_memzero(key, sizeof key);
    sodium_memzero(text, sizeof text);
    return password;
}

} // namespace zorek
