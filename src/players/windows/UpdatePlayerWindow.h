#pragma once

#include "store/SortedList.h"
#include "ui/WindowRegistry.h"

#include <QWidget>

#include <vector>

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

    SimpleCombo* nameBox() const { return m_nameBox; }
    // "Text1" to "Text9".
    QLineEdit* textBox(const QString& name) const;
    // "BowlAvg", "Economy", "Best", "Five", "Overs".
    QLabel* figureLabel(const QString& name) const;
    QPushButton* updateButton() const { return m_updateButton; }

    void update(); // "Update"

private:
    void nameBoxFocused();

    AppContext& m_context;
    QCheckBox* m_playedOnlyBox;
    SimpleCombo* m_nameBox;
    QCheckBox* m_notOutBox;
    QCheckBox* m_man;
    QPushButton* m_updateButton;
    std::vector<QLineEdit*> m_texts; // in the order of the window's box table
    std::vector<QLabel*> m_figures; // in the order of its figure labels
    SortedList m_playerNames; // the player names
    bool m_emptiedByUpdate = false; // the names box was emptied by the last update
};

} // namespace zorek
