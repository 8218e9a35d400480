#include "queries/ReportPages.h"

#include "TestDatabase.h"
#include "store/MatchColumns.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

const QString kGolden = QStringLiteral(ZOREK_GOLDEN_DIR);

QJsonObject goldenData()
{
    return QJsonDocument::fromJson(FileBytes(QDir(kGolden).filePath(QStringLiteral("cards.json"))))
        .object();
}

QString golden(const QString& name)
{
    return QString::fromUtf8(FileBytes(QDir(kGolden).filePath(name)));
}

// A card of the golden data, its keys the match table's columns in lower case.
MatchCard cardFrom(const QJsonObject& o)
{
    MatchCard c;
    for (const MatchFieldDef& field : MatchFields()) {
        field.fill(c) = o.value(QString::fromLatin1(field.column).toLower()).toString();
    }
    return c;
}

TEST(ReportPages, MatchCardPagesMatchTheGoldenFiles)
{
    const QJsonObject cards = goldenData().value(u"cards").toObject();
    ASSERT_EQ(cards.size(), 3);
    for (auto it = cards.begin(); it != cards.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        EXPECT_EQ(MatchCardPage(cardFrom(it.value().toObject())),
            golden(QStringLiteral("card-") + it.key() + u".htm"));
    }
    // Four places filled: four batting rows and two bowling rows.
    const QString full = MatchCardBody(cardFrom(cards.value(u"full").toObject()));
    EXPECT_EQ(full.count(QStringLiteral("<td width=60><b>&nbsp;</b></td><td width=240><b>")), 4);
    EXPECT_EQ(full.count(QStringLiteral(" / ")), 4);
}

TEST(ReportPages, SeriesReportsMatchTheGoldenFiles)
{
    const QJsonObject data = goldenData();
    const QJsonObject cards = data.value(u"cards").toObject();
    const QJsonObject series = data.value(u"series").toObject();
    ASSERT_EQ(series.size(), 2);
    for (auto it = series.begin(); it != series.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        std::vector<MatchCard> list;
        for (const QJsonValue& name : it.value().toObject().value(u"cards").toArray()) {
            list.push_back(cardFrom(cards.value(name.toString()).toObject()));
        }
        const QJsonObject f = it.value().toObject().value(u"facts").toObject();
        const SeriesFacts facts { f.value(u"manOfSeries").toString(), f.value(u"winner").toString(),
            f.value(u"finalId").toString() };
        const QString page = SeriesReportPage(list, facts);
        EXPECT_EQ(page, golden(QStringLiteral("series-") + it.key() + u".htm"));
        EXPECT_EQ(page.count(QStringLiteral("The Final<br>")), facts.finalId.isEmpty() ? 0 : 1);
    }
}

} // namespace
