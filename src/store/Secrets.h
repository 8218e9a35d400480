#pragma once

#include <QByteArray>
#include <QString>

namespace zorek {

// Overwrites a password's characters with zeros where they lie (in every copy that
// shares them, which for a secret is the point) and leaves the text empty. Texts
// built into the program are only emptied.
void WipeSecret(QString& secret);
void WipeSecret(QByteArray& secret);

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

} // namespace zorek
