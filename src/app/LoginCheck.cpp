#include "LoginCheck.h"

#include "store/OpenTable.h"
#include "store/Secrets.h"
#include "store/StoreError.h"

#include <sodium.h>

#include <stdexcept>

namespace zorek {

namespace {

void ensureSodium()
{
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

bool PasswordMatches(const QString& typed, const std::optional<QString>& stored)
{
    if (!stored) {
        return false;
    }
    if (IsPasswordHash(*stored)) {
        ensureSodium();
        const QByteArray hash = stored->toLatin1();
        const SecretBytes utf8(typed.toUtf8());
        return crypto_pwhash_str_verify(hash.constData(), utf8.bytes().constData(),
                   static_cast<unsigned long long>(utf8.bytes().size()))
            == 0;
    }
    return typed == *stored;
}

LoginOutcome CheckLogin(OpenTable& login, const QString& typed)
{
    if (login.recordCount() == 0) {
        return LoginOutcome::NoAccount;
    }
    if (login.eof()) {
        login.moveFirst();
    }
    const Column pass = login.column(u"Pass");
    const FieldValue stored = login.field(pass);
    if (!PasswordMatches(typed, stored)) {
        return LoginOutcome::Rejected;
    }
    if (!IsPasswordHash(*stored)) {
        try {
            StoreLoginPassword(login, typed);
        } catch (const StoreError&) {
            // The operator typed the right password; a file that will not take the
            // hash keeps the old text and the next login tries again.
        }
    }
    return LoginOutcome::Accepted;
}

void StoreLoginPassword(OpenTable& login, const QString& password)
{
    login.update(login.column(u"Pass"), HashLoginPassword(password));
}

} // namespace zorek
