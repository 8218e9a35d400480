#include "Secrets.h"

#include <sodium.h>

namespace zorek {

void WipeSecret(QString& secret)
{
    // A text built into the program has no heap buffer of its own (and lies in
    // read-only memory): there is nothing to wipe.
    if (!secret.isEmpty() && secret.data_ptr().isMutable()) {
        sodium_memzero(const_cast<QChar*>(secret.constData()),
            static_cast<std::size_t>(secret.size()) * sizeof(QChar));
    }
    secret.clear();
}

void WipeSecret(QByteArray& secret)
{
    if (!secret.isEmpty() && secret.data_ptr().isMutable()) {
        sodium_memzero(
            const_cast<char*>(secret.constData()), static_cast<std::size_t>(secret.size()));
    }
    secret.clear();
}

} // namespace zorek
