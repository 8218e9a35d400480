#pragma once

#include "app/windows/WindowRegistry.h"
#include "store/SortedList.h"

#include <QHash>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zorek {

class AppContext;
class SimpleCombo;

// "Update Players Info.": one match added to an existing player's record.
class UpdatePlayerWindow : public QWidget, public LoadableWindow
{
    Q_OBJECT

public:
    explicit UpdatePlayerWindow(AppContext& context);

    void load() override;

    SimpleCombo* nameBox() const { return m_combo1; }
    // "Text1" to "Text9".
    QLineEdit* textBox(const QString& name) const { return m_texts.value(name); }
    QCheckBox* onlyPlayedBox() const { return m_check1; }
    QCheckBox* notOutBox() const { return m_check2; }
    QCheckBox* manOfMatchBox() const { return m_man; }
    // "BowlAvg", "Economy", "Best", "Five", "Overs".
    QLabel* figureLabel(const QString& name) const { return m_labels.value(name); }
    QPushButton* updateButton() const { return m_command1; }

    void update(); // "Update"

private:
    QLineEdit* makeText(const QString& name);
    void nameBoxFocused();

    AppContext& m_context;
    QCheckBox* m_check1;
    SimpleCombo* m_combo1;
    QCheckBox* m_check2;
    QCheckBox* m_man;
    QPushButton* m_command1;
    QHash<QString, QLineEdit*> m_texts;
    QHash<QString, QLabel*> m_labels;
    SortedList m_list1; // the player names
    bool m_emptiedByUpdate = false; // the names box was emptied by the last update
};

} // namespace zorek
