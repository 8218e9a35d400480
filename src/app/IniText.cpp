#include "IniText.h"

#include "store/Secrets.h"

#include <optional>

namespace zorek {

namespace {

// The character an escape stands for: \n, \t and \r their controls, any other
// (\" and \\ among them) itself.
QChar escapedChar(QChar c)
{
    return c == u'n' ? QChar(u'\n') : c == u't' ? QChar(u'\t') : c == u'r' ? QChar(u'\r') : c;
}

const QString kGeneral = QStringLiteral("General");

qsizetype firstNonSpace(const QString& text, qsizetype from, qsizetype to)
{
    while (from < to && text[from].isSpace()) {
        ++from;
    }
    return from;
}

// One past the last character before `to` that is no space, not before `from`.
qsizetype endOfNonSpace(const QString& text, qsizetype from, qsizetype to)
{
    while (to > from && text[to - 1].isSpace()) {
        --to;
    }
    return to;
}

} // namespace

IniText::IniText(const QString& text)
{
    parse(text);
}

IniText::~IniText()
{
    for (Line& line : m_lines) {
        WipeSecret(line.text);
    }
    for (auto it = m_values.begin(); it != m_values.end(); ++it) {
        WipeSecret(it.value());
    }
}

QString IniText::value(const QString& key, const QString& fallback) const
{
    const auto it = m_values.constFind(key);
    return it == m_values.constEnd() ? fallback : it.value();
}

void IniText::parse(const QString& text)
{
    QString section = kGeneral;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0) {
            end = text.size();
        }
        Line line;
        line.text = text.mid(start, end - start);
        start = end + 1;
        const QString& raw = line.text;
        // A byte-order mark that an editor put before the first line is kept, and
        // passed over.
        const bool bom = m_lines.empty() && raw.startsWith(QChar(0xFEFF));
        const qsizetype first = firstNonSpace(raw, bom ? 1 : 0, raw.size());
        const qsizetype last = endOfNonSpace(raw, first, raw.size());
        if (first < last && raw[first] == u'[' && raw[last - 1] == u']') {
            section = QStringView(raw).mid(first + 1, last - first - 2).trimmed().toString();
        }
        line.section = section;
        const qsizetype equals = raw.indexOf(u'=', first);
        if (first == last || raw[first] == u';' || raw[first] == u'#' || raw[first] == u'['
            || equals < 0 || equals >= last || endOfNonSpace(raw, first, equals) == first) {
            m_lines.push_back(std::move(line));
            continue;
        }
        const QString name = QStringView(raw).mid(first, equals - first).trimmed().toString();
        line.key = section == kGeneral ? name : section + u'/' + name;
        line.valueStart = firstNonSpace(raw, equals + 1, last);
        QString value;
        if (line.valueStart < last && raw[line.valueStart] == u'"') {
            qsizetype i = line.valueStart + 1;
            for (; i < last && raw[i] != u'"'; ++i) {
                if (raw[i] == u'\\' && i + 1 < last) {
                    value += escapedChar(raw[++i]);
                } else {
                    value += raw[i];
                }
            }
            line.valueEnd = i < last ? i + 1 : last;
        } else {
            qsizetype stop = last;
            for (const QChar comment : { QChar(u';'), QChar(u'#') }) {
                const qsizetype at = raw.indexOf(comment, line.valueStart);
                if (at >= 0 && at < stop) {
                    stop = at;
                }
            }
            line.valueEnd = endOfNonSpace(raw, line.valueStart, stop);
            value = raw.mid(line.valueStart, line.valueEnd - line.valueStart);
        }
        if (auto it = m_values.find(line.key); it != m_values.end()) {
            WipeSecret(it.value());
        }
        m_values.insert(line.key, value);
        WipeSecret(value);
        m_lines.push_back(std::move(line));
    }
}

QString IniText::encoded(const QString& value)
{
    bool bare = value.isEmpty() || (!value.front().isSpace() && !value.back().isSpace());
    for (const QChar c : value) {
        if (!bare) {
            break;
        }
        bare = c.unicode() >= 0x20 && c.unicode() != 0x7f && c != u';' && c != u'#' && c != u'"'
            && c != u'\\';
    }
    if (bare) {
        return value;
    }
    QString quoted;
    quoted.reserve(value.size() + 8);
    quoted += u'"';
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\n':
            quoted += QStringLiteral("\\n");
            break;
        case '\r':
            quoted += QStringLiteral("\\r");
            break;
        case '\t':
            quoted += QStringLiteral("\\t");
            break;
        case '"':
        case '\\':
            quoted += u'\\';
            quoted += c;
            break;
        default:
            quoted += c;
        }
    }
    quoted += u'"';
    return quoted;
}

QString IniText::escapesRead(const QString& bare)
{
    QString value;
    value.reserve(bare.size());
    for (qsizetype i = 0; i < bare.size(); ++i) {
        if (bare[i] == u'\\' && i + 1 < bare.size()) {
            value += escapedChar(bare[++i]);
        } else {
            value += bare[i];
        }
    }
    return value;
}

void IniText::set(const QString& key, const QString& value)
{
    const QString written = encoded(value);
    // The reader takes a key's last line: that one is rewritten, earlier ones go.
    std::optional<std::size_t> at;
    for (std::size_t i = m_lines.size(); i-- > 0;) {
        if (m_lines[i].key != key) {
            continue;
        }
        if (!at) {
            at = i;
            continue;
        }
        WipeSecret(m_lines[i].text);
        m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(i));
        --*at;
    }
    if (auto it = m_values.find(key); it != m_values.end()) {
        WipeSecret(it.value());
    }
    m_values.insert(key, value);
    if (at) {
        Line& line = m_lines[*at];
        QString text = line.text.left(line.valueStart) + written + line.text.mid(line.valueEnd);
        WipeSecret(line.text);
        line.text = std::move(text);
        line.valueEnd = line.valueStart + written.size();
        return;
    }
    const qsizetype slash = key.indexOf(u'/');
    const QString section = slash < 0 ? kGeneral : key.left(slash);
    Line line;
    line.section = section;
    line.key = key;
    line.text = key.mid(slash + 1) + u'=';
    line.valueStart = line.text.size();
    line.text += written;
    line.valueEnd = line.text.size();
    // After the last key (or the heading) of its section; a section of its own at
    // the end, or keys of no section before the first heading.
    std::optional<std::size_t> after;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].section == section
            && (!m_lines[i].key.isEmpty() || m_lines[i].text.trimmed().startsWith(u'['))) {
            after = i;
        }
    }
    if (after) {
        m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(*after + 1), std::move(line));
    } else if (section == kGeneral) {
        m_lines.insert(m_lines.begin(), std::move(line));
    } else {
        Line heading;
        heading.section = section;
        heading.text = u'[' + section + u']';
        m_lines.push_back(std::move(heading));
        m_lines.push_back(std::move(line));
    }
}

void IniText::remove(const QString& key)
{
    for (std::size_t i = m_lines.size(); i-- > 0;) {
        if (m_lines[i].key == key) {
            WipeSecret(m_lines[i].text);
            m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    if (auto it = m_values.find(key); it != m_values.end()) {
        WipeSecret(it.value());
        m_values.erase(it);
    }
}

QString IniText::text() const
{
    QString text;
    for (const Line& line : m_lines) {
        text += line.text;
        text += u'\n';
    }
    return text;
}

} // namespace zorek
