#pragma once

#include <QHash>
#include <QString>

#include <vector>

namespace zorek {

// The text of zorek.ini, read and written by the program itself. Reading: a value
// in double quotes with backslash escapes (\n, \t, \r; any other character after a
// backslash stands for itself), or a bare value up to a ";" or "#" that starts a
// comment; keys of a section are "Section/Key". Writing changes only the lines of
// the keys it sets or removes and keeps every other line as it was, comments and
// keys it does not know included, so whatever it writes reads back equal.
//
// Every text it holds is wiped when it goes: the file holds the database password.
class IniText
{
public:
    explicit IniText(const QString& text);
    ~IniText();
    IniText(const IniText&) = delete;
    IniText& operator=(const IniText&) = delete;

    bool contains(const QString& key) const { return m_values.contains(key); }
    QString value(const QString& key, const QString& fallback = QString()) const;

    // Gives the key its value: its line is rewritten in place (its comment kept),
    // or added at the end of its section, or the section is added at the end.
    void set(const QString& key, const QString& value);
    void remove(const QString& key);

    // The whole text as it now stands.
    QString text() const;

    // The value as the reader gets it back: bare when nothing in it could be taken
    // for a quote, an escape, a comment or trimmed space; else in quotes.
    static QString encoded(const QString& value);
    // A quoted value's escapes (\" \\ \n \r \t) read in a bare one: what an
    // older writer meant by a bare value holding them, as it wrote no quotes.
    static QString escapesRead(const QString& bare);

private:
    struct Line
    {
        QString text;
        QString section; // the section the line stands in
        QString key; // "Section/Key" of a key's line, else empty
        qsizetype valueStart = 0; // where its value stands in the text
        qsizetype valueEnd = 0;
    };

    void parse(const QString& text);

    std::vector<Line> m_lines;
    QHash<QString, QString> m_values;
};

} // namespace zorek
