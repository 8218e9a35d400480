/*
 * Makes and checks salted Argon2id hashes of login passwords through libsodium, with both
 * directions taking the password as UTF-8 so that the same typed text gives the same bytes.
 */
#include "PasswordHash.h"

#include "Secrets.h"

#include <sodium.h>

#include <stdexcept>

namespace zorek {

namespace {

void ensureSodium()
{
    // A repeated call returns 1, which is success too.
    if (sodium_init() < 0) {
        throw std::runtime_error("libsodium cannot start");
    }
}

} // namespace

QString HashLoginPassword(const QString& password)
{
    ensureSodium();
    const SecretBytes utf8(password.toUtf8());
    char hash[crypto_pwhash_STRBYTES] = {};
    // Each call draws a new salt, so equal passwords give different strings: compare through
    // VerifyLoginPassword, never by equality.
    if (crypto_pwhash_str(hash, utf8.bytes().constData(),
            static_cast<unsigned long long>(utf8.bytes().size()),
            crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0) {
        throw std::runtime_error("not enough memory to hash the password");
    }
    return QString::fromLatin1(hash);
}

bool IsPasswordHash(const QString& stored)
{
    return stored.startsWith(QStringLiteral("$argon2id$"));
}

bool VerifyLoginPassword(const QString& typed, const QString& hash)
{
    ensureSodium();
    const QByteArray stored = hash.toLatin1();
    const SecretBytes utf8(typed.toUtf8());
    return crypto_pwhash_str_verify(stored.constData(), utf8.bytes().constData(),
               static_cast<unsigned long long>(utf8.bytes().size()))
        == 0;
}

} // namespace zorek
