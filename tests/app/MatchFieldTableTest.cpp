#include "TestApp.h"
#include "matches/windows/MatchEntryBoxes.h"
#include "matches/windows/MatchEntryWindow.h"
#include "queries/ReportPages.h"
#include "store/MatchColumns.h"
#include "store/Schema.h"
#include "ui/SimpleCombo.h"
#include "views/MatchCardView.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace zorek;
using namespace zorek::testing;

namespace {

bool isSeriesFactOrId(MatchField field)
{
    return field == MatchField::Id || MatchFieldOf(field).isSeriesFact;
}

// A record whose every field holds a text of its own.
MatchRecord distinctRecord()
{
    MatchRecord record;
    for (const MatchFieldDef& field : MatchFields()) {
        FieldText(record, field.field) = QStringLiteral("v-") + QString::fromLatin1(field.column);
    }
    return record;
}

TEST(MatchFieldTable, TheColumnsTheEntryBoxesAndTheCardAgree)
{
    // The table's columns are the field table's, in its order.
    const schema::TableDef& odi = schema::matchTable();
    ASSERT_EQ(odi.columns.size(), MatchFields().size());
    for (std::size_t i = 0; i < odi.columns.size(); ++i) {
        EXPECT_STREQ(odi.columns[i].name, MatchFields()[i].column);
        EXPECT_EQ(static_cast<std::size_t>(MatchFields()[i].field), i);
    }

    // Every field of the card has one entry box and one value on the card; the
    // id and the series facts have neither.
    std::map<MatchField, int> boxes, shown;
    std::set<std::string> boxNames, labelNames;
    for (const EntryBoxDef& box : MatchEntryBoxes()) {
        EXPECT_TRUE(boxNames.insert(box.objectName).second) << box.objectName;
        if (box.field) {
            ++boxes[*box.field];
        }
    }
    for (const CardLabelDef& label : MatchCardLabels()) {
        EXPECT_TRUE(labelNames.insert(label.objectName).second) << label.objectName;
        if (label.role == CardRole::Value) {
            ++shown[label.field];
        }
    }
    for (const MatchFieldDef& field : MatchFields()) {
        const int expected = isSeriesFactOrId(field.field) ? 0 : 1;
        EXPECT_EQ(boxes[field.field], expected) << field.column;
        EXPECT_EQ(shown[field.field], expected) << field.column;
    }

    // The window makes each box of its table, of its kind, under its name, and
    // the rules' name of a box leads back to it.
    TestFolder folder;
    folder.createDatabase();
    TestApp app(folder);
    app.context.openDataBase();
    MatchEntryState state;
    MatchEntryWindow window(app.context, state);
    for (const EntryBoxDef& def : MatchEntryBoxes()) {
        SCOPED_TRACE(def.objectName);
        QWidget* box = window.box(QString::fromLatin1(def.objectName));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(window.findChildren<QWidget*>(QString::fromLatin1(def.objectName)).size(), 1);
        EXPECT_EQ(box->accessibleName(), QString::fromLatin1(def.caption));
        EXPECT_EQ(&MatchEntryBox(def.box), &def);
        switch (def.kind) {
        case EntryBoxKind::Line:
            EXPECT_NE(qobject_cast<QLineEdit*>(box), nullptr);
            break;
        case EntryBoxKind::List:
        case EntryBoxKind::PlayerName:
            EXPECT_NE(qobject_cast<SimpleCombo*>(box), nullptr);
            break;
        case EntryBoxKind::DropDown:
            EXPECT_NE(qobject_cast<QComboBox*>(box), nullptr);
            break;
        case EntryBoxKind::Button:
            EXPECT_NE(qobject_cast<QPushButton*>(box), nullptr);
            break;
        }
    }
    for (const EntryHeadingDef& def : MatchEntryHeadings()) {
        ASSERT_NE(window.label(QString::fromLatin1(def.objectName)), nullptr) << def.objectName;
    }

    // The card shows each field in its label, and its record is what prints.
    const MatchRecord record = distinctRecord();
    MatchCardView card;
    EXPECT_FALSE(card.card().has_value());
    card.showCard(record);
    for (const CardLabelDef& def : MatchCardLabels()) {
        EXPECT_EQ(
            card.label(QString::fromLatin1(def.objectName))->text(), FieldText(record, def.field))
            << def.objectName;
    }
    ASSERT_TRUE(card.card().has_value());
    EXPECT_EQ(MatchCardPage(*card.card()), MatchCardPage(record));
}

} // namespace
