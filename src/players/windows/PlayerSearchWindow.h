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

    SimpleCombo* playerBox() const { return m_combo1; }
    QRadioButton* bowlingOption() const { return m_option2; }
    QPushButton* searchButton() const { return m_command1; }

    void search(); // "&Search", Enter in the player box

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AppContext& m_context;
    QRadioButton* m_option1;
    QRadioButton* m_option2;
    QRadioButton* m_option3;
    SimpleCombo* m_combo1;
    QPushButton* m_command1;
    SortedList m_names;
};

} // namespace zorek
