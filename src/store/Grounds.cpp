#include "Grounds.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <utility>
#include <vector>

// Q_INIT_RESOURCE must stand outside any namespace; the table is in this static
// library, which nothing else would make the linker keep.
static void initGroundResources()
{
    Q_INIT_RESOURCE(grounds);
}

namespace zorek {

namespace {

QString folded(const QString& text)
{
    static const QRegularExpression stopsAndBlanks(QStringLiteral("[.\\s]+"));
    return text.toCaseFolded().replace(stopsAndBlanks, QStringLiteral(" ")).trimmed();
}

// The rows of the table's CSV: fields apart at commas, a quoted field's commas
// and doubled quotes its own.
std::vector<QStringList> csvRows(const QString& text)
{
    std::vector<QStringList> rows;
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
        QStringList fields { QString() };
        bool quoted = false;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar c = line[i];
            if (c == u'"') {
                if (quoted && i + 1 < line.size() && line[i + 1] == u'"') {
                    fields.last() += c;
                    ++i;
                } else {
                    quoted = !quoted;
                }
            } else if (c == u',' && !quoted) {
                fields.append(QString());
            } else if (c != u'\r') {
                fields.last() += c;
            }
        }
        rows.push_back(fields);
    }
    return rows;
}

// Former names by their key, "feroz shah kotla|delhi", to the present name's.
const QHash<QString, QString>& renamed()
{
    static const QHash<QString, QString> table = [] {
        initGroundResources();
        QHash<QString, QString> names;
        QFile file(QStringLiteral(":/grounds/renamed.csv"));
        if (!file.open(QIODevice::ReadOnly)) {
            return names;
        }
        bool header = true;
        for (const QStringList& row : csvRows(QString::fromUtf8(file.readAll()))) {
            if (std::exchange(header, false) || row.size() < 3) {
                continue;
            }
            const QString city = folded(row[2]);
            const QString present = folded(row[1]) + u'|' + city;
            names.insert(folded(row[0]) + u'|' + city, present);
            // A file that names no city: the table's row says where it is.
            names.insert(folded(row[0]) + u'|', present);
            names.insert(folded(row[1]) + u'|', present);
        }
        return names;
    }();
    return table;
}

} // namespace

QString Ground::label() const
{
    return city.isEmpty() || city == name ? name : name + QStringLiteral(", ") + city;
}

Ground GroundOf(const QString& venue, const QString& city)
{
    const QString name = venue.section(u',', 0, 0).trimmed();
    QString place = city.trimmed();
    if (place.isEmpty() && venue.contains(u',')) {
        place = venue.section(u',', -1).trimmed();
    }
    return { name, place };
}

QString GroundKeyOf(const QString& label)
{
    const QString name = folded(label.section(u',', 0, 0));
    const QString city = label.contains(u',') ? folded(label.section(u',', 1)) : QString();
    const QString key = name + u'|' + city;
    return renamed().value(key, key);
}

} // namespace zorek
