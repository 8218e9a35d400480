// Match files that lie about their fields: each is refused with the field named,
// and no mutation of a real file gets past the reader as anything but a valid card
// or a reasoned skip.
#include "TestDatabase.h"
#include "cricsheet/CricsheetCard.h"
#include "cricsheet/CricsheetImport.h"
#include "store/OpenTable.h"
#include "store/Session.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <random>

using namespace zorek;
using namespace zorek::testing;

namespace {

const QString kFiles = QStringLiteral(ZOREK_CRICSHEET_DIR);

QByteArray finalFile()
{
    return FileBytes(kFiles + QStringLiteral("/433606.json"));
}

// The document with one value replaced, found by a path of keys and list places.
QJsonValue replaced(const QJsonValue& node, QStringList path, const QJsonValue& value)
{
    if (path.isEmpty()) {
        return value;
    }
    const QString step = path.takeFirst();
    bool isIndex = false;
    const int index = step.toInt(&isIndex);
    if (isIndex) {
        QJsonArray array = node.toArray();
        array[index] = replaced(array.at(index), path, value);
        return array;
    }
    QJsonObject object = node.toObject();
    object.insert(step, replaced(object.value(step), path, value));
    return object;
}

QString refusalOf(const char* path, const QJsonValue& value)
{
    const QJsonValue root = QJsonDocument::fromJson(finalFile()).object();
    const QJsonValue changed = replaced(root, QString::fromLatin1(path).split(u'/'), value);
    const CricsheetCard card = CardFromCricsheet(QJsonDocument(changed.toObject()).toJson());
    EXPECT_FALSE(card.facts) << path;
    return card.skipReason;
}

TEST(CricsheetCard, AFieldOfTheWrongTypeOrRangeIsNamed)
{
    const QString ball = QStringLiteral("innings 1, over 12, ball 3: ");
    const struct
    {
        const char* path;
        QJsonValue value;
        QString reason;
    } cases[] = {
        { "info/toss/decision", QStringLiteral("pad"),
            QStringLiteral("info.toss.decision is neither \"bat\" nor \"field\"") },
        { "info/outcome/winner", 7, QStringLiteral("info.outcome.winner is not a text") },
        { "innings/0/overs/11/deliveries/2/runs/batter", 11,
            ball + QStringLiteral("runs.batter is not a whole number from 0 to 10") },
        { "innings/0/overs/11/deliveries/2/runs/batter", 2.5,
            ball + QStringLiteral("runs.batter is not a whole number from 0 to 10") },
        { "innings/0/overs/11/deliveries/2/runs/total", QStringLiteral("4"),
            ball + QStringLiteral("runs.total is not a whole number from 0 to 20") },
        { "innings/0/overs/11/deliveries/2/extras/wides", 2147483648.0,
            ball + QStringLiteral("extras.wides is not a whole number from 0 to 10") },
        { "innings/0/overs/11/deliveries/2/runs/batter", 2147483647,
            ball + QStringLiteral("runs.batter is not a whole number from 0 to 10") },
        { "innings/0/overs/11/deliveries/2/bowler", QStringLiteral("SL\u0007Malinga"),
            ball + QStringLiteral("bowler holds a control character") },
        { "innings/0/overs/11/deliveries/2/wickets",
            QJsonArray { QJsonObject { { QStringLiteral("kind"), QStringLiteral("vanished") },
                { QStringLiteral("player_out"), QStringLiteral("WU Tharanga") } } },
            ball + QStringLiteral("wickets[0].kind is not a known kind of dismissal") },
        { "innings/1/overs/0/deliveries", 3,
            QStringLiteral("innings 2, over 1: deliveries is not a list") },
        { "info/teams/1", QJsonArray {}, QStringLiteral("info.teams[1] is not a text") },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(refusalOf(c.path, c.value), c.reason) << c.path;
    }
}

// A file whose fields are each well formed but which cannot be a match: its facts
// contradict one another, or its texts are none a real card holds.
TEST(CricsheetCard, AMatchItsOwnFactsContradictIsRefusedByField)
{
    const QString ball = QStringLiteral("innings 1, over 12, ball 3: ");
    const QString delivery = QStringLiteral("innings/0/overs/11/deliveries/2/");
    QJsonArray thousand;
    for (int i = 0; i < 1000; ++i) {
        thousand.append(QStringLiteral("P%1").arg(i));
    }
    const struct
    {
        QString path;
        QJsonValue value;
        QString reason;
    } cases[] = {
        { QStringLiteral("info/registry/people/CK Kapugedera"), QStringLiteral("d18f9182"),
            QStringLiteral("info.registry.people.DPMD Jayawardene has the identifier of another "
                           "name of the file") },
        { QStringLiteral("info/registry/people/Aleem Dar"), QString(256, u'a'),
            QStringLiteral("info.registry.people.Aleem Dar is longer than 200 characters") },
        { QStringLiteral("info/registry/people/Aleem Dar"), QStringLiteral("f02778d1f"),
            QStringLiteral("info.registry.people.Aleem Dar is not an identifier of eight "
                           "hexadecimal digits") },
        { QStringLiteral("info/outcome/winner"), QStringLiteral("Australia"),
            QStringLiteral("info.outcome.winner is not a team of the match") },
        { QStringLiteral("info/toss/winner"), QStringLiteral("Pakistan"),
            QStringLiteral("info.toss.winner is not a team of the match") },
        { delivery + QStringLiteral("runs/total"), 4,
            ball + QStringLiteral("runs.total is not runs.batter plus runs.extras") },
        { delivery + QStringLiteral("batter"), QStringLiteral("RT Ponting"),
            QStringLiteral("innings 1: batter RT Ponting is not in the XI of Sri Lanka") },
        { delivery + QStringLiteral("bowler"), QStringLiteral("SL Malinga"),
            QStringLiteral("innings 1: bowler SL Malinga is not in the XI of India") },
        { delivery + QStringLiteral("non_striker"), QStringLiteral("KC Sangakkara"),
            ball + QStringLiteral("non_striker is the batter himself") },
        { QStringLiteral("innings/0/overs/6/deliveries/0/wickets/0/fielders/0/name"),
            QStringLiteral("TM Dilshan"),
            QStringLiteral("innings 1: fielder TM Dilshan is not in the XI of India") },
        { QStringLiteral("info/player_of_match/0"), QStringLiteral("RT Ponting"),
            QStringLiteral("info.player_of_match[0] did not play in the match") },
        { QStringLiteral("info/player_of_match/0"), QStringLiteral("   "),
            QStringLiteral("info.player_of_match[0] is blank") },
        { QStringLiteral("info/players/India"), thousand,
            QStringLiteral("info.players.India names 1000 players, more than eleven and those "
                           "who came in during the match") },
        { QStringLiteral("info/city"), QString(201, u'c'),
            QStringLiteral("info.city is longer than 200 characters") },
        { delivery + QStringLiteral("bowler"), QString(101, u'B'),
            ball + QStringLiteral("bowler is longer than 100 characters") },
        { QStringLiteral("info/venue"), QStringLiteral("Wankhede \u202Eevil"),
            QStringLiteral("info.venue holds a character that turns the text's direction or "
                           "breaks its line") },
        { QStringLiteral("info/player_of_match/0"), QStringLiteral("MS\u2028Dhoni"),
            QStringLiteral("info.player_of_match[0] holds a character that turns the text's "
                           "direction or breaks its line") },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(refusalOf(c.path.toLatin1().constData(), c.value), c.reason)
            << c.path.toStdString();
    }
}

TEST(CricsheetCard, AFileThatIsNoJsonSaysWhereItBreaks)
{
    const QByteArray final = finalFile();
    const QString cut = CardFromCricsheet(final.left(1000)).skipReason;
    EXPECT_TRUE(cut.startsWith(QStringLiteral("not a JSON file: unterminated")))
        << cut.toStdString();
    EXPECT_TRUE(cut.endsWith(QStringLiteral(" at byte 1000"))) << cut.toStdString();
    QByteArray badUtf8 = final;
    badUtf8.replace("Wankhede",
        "Wank\xff\xfe"
        "de");
    EXPECT_TRUE(
        CardFromCricsheet(badUtf8).skipReason.startsWith(QStringLiteral("not a JSON file: ")));
    EXPECT_TRUE(CardFromCricsheet(QByteArray(5000, '[') + QByteArray(5000, ']'))
                    .skipReason.startsWith(QStringLiteral("not a JSON file: ")));
}

// A few hundred mutations of real files (bytes flipped, cut short, numbers made
// huge or negative, texts made numbers): the import stores each as a valid card or
// skips it with a reason, and never does anything undefined.
TEST(CricsheetImport, MutatedFilesAreStoredWholeOrSkippedWithAReason)
{
    std::vector<QByteArray> originals;
    for (const QString& name : QDir(kFiles).entryList({ QStringLiteral("*.json") })) {
        originals.push_back(FileBytes(kFiles + u'/' + name));
    }
    ASSERT_FALSE(originals.empty());

    TestFolder folder;
    folder.createDatabase();
    QDir(folder.path()).mkdir(QStringLiteral("mutants"));
    std::mt19937 random(20261222);
    const auto below = [&random](qsizetype n) {
        return static_cast<qsizetype>(
            random() % static_cast<std::uint32_t>(std::max<qsizetype>(n, 1)));
    };
    constexpr int kMutants = 300;
    for (int i = 0; i < kMutants; ++i) {
        QByteArray bytes
            = originals[static_cast<std::size_t>(below(static_cast<qsizetype>(originals.size())))];
        switch (i % 5) {
        case 0:
            for (int flips = 0; flips < 4; ++flips) {
                bytes[below(bytes.size())] = static_cast<char>(random());
            }
            break;
        case 1:
            bytes.truncate(below(bytes.size()));
            break;
        case 2: {
            // A number of the file made one of the values a hostile file would use.
            static const char* huge[] = { "2147483647", "-2147483648", "9223372036854775807",
                "1e308", "-1", "18446744073709551616", "0.5" };
            qsizetype at = below(bytes.size());
            while (at < bytes.size() && !std::isdigit(static_cast<unsigned char>(bytes[at]))) {
                ++at;
            }
            qsizetype end = at;
            while (end < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[end]))) {
                ++end;
            }
            bytes.replace(at, end - at, huge[random() % std::size(huge)]);
            break;
        }
        case 3: {
            // A text made a number, a list or nothing.
            static const char* others[] = { "42", "[]", "{}", "null", "true" };
            const qsizetype at = bytes.indexOf('"', below(bytes.size()));
            const qsizetype end = at < 0 ? -1 : bytes.indexOf('"', at + 1);
            if (end > at) {
                bytes.replace(at, end - at + 1, others[random() % std::size(others)]);
            }
            break;
        }
        default:
            bytes.remove(below(bytes.size()), below(200));
            break;
        }
        QFile file(folder.file(QStringLiteral("mutants/%1.json").arg(i, 3, 10, QLatin1Char('0'))));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    auto session = OpenDataBase(folder.databasePath(), kTestPassword);
    const ImportReport report
        = ImportCricsheet(*session, { folder.file(QStringLiteral("mutants")) });
    EXPECT_FALSE(report.stoppedBy.has_value());
    EXPECT_EQ(report.filesRead, kMutants);
    EXPECT_EQ(report.stored + static_cast<int>(report.skipped.size()), kMutants);
    for (const SkippedFile& skipped : report.skipped) {
        EXPECT_FALSE(skipped.reason.isEmpty()) << skipped.path.toStdString();
    }
    EXPECT_EQ(session->matches().recordCount(), report.stored);
    EXPECT_GT(report.skipped.size(), 100U) << "the mutations reach the checks";
}

} // namespace
