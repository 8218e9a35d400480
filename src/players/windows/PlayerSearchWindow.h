#pragma once

#include "store/SortedList.h"
#include "ui/WindowRegistry.h"

#include <QWidget>

class QPushButton;
class QRadioButton;

namespace zorek {

class AppContext;
class SimpleCombo;

// "Search Players'": a player's card by name.
class PlayerSearchWindow : public QWidget, public LoadableWindow
{
    Q_OBJECT

public:
    explicit PlayerSearchWindow(AppContext& context);

    void load() override;

    SimpleCombo* playerBox() const { return m_nameBox; }
    QRadioButton* bowlingOption() const { return m_bowlingOption; }
    QPushButton* searchButton() const { return m_searchButton; }

    void search(); // "&Search", Enter in the player box

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AppContext& m_context;
    QRadioButton* m_battingOption;
    QRadioButton* m_bowlingOption;
    QRadioButton* m_allOption;
    SimpleCombo* m_nameBox;
    QPushButton* m_searchButton;
    SortedList m_names;
};

} // namespace zorek
