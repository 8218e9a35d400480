#pragma once

#include <QByteArray>
#include <QString>

namespace zorek {

// Overwrites a password's characters with zeros when this text alone holds them,
// and leaves the text empty; characters shared with other texts are only let go.
void WipeSecret(QString& secret);
void WipeSecret(QByteArray& secret);
// Overwrites the characters where they lie, in every text that shares them: for a
// password box's text once the box is done with it. Texts built into the program
// are only emptied.
void WipeSharedSecret(QString& secret);

// A password's bytes for as long as they are needed, wiped when it goes.
class SecretBytes
{
public:
    explicit SecretBytes(QByteArray bytes)
        : m_bytes(std::move(bytes))
    { }
    ~SecretBytes() { WipeSecret(m_bytes); }
    SecretBytes(const SecretBytes&) = delete;
    SecretBytes& operator=(const SecretBytes&) = delete;

    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// A database password of its own for a new database: 32 random bytes in URL-safe
// base64 (43 letters, digits, "-" and "_"), nothing a settings file must quote.
QString RandomDatabasePassword();

} // namespace zorek
