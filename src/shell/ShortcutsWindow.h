#pragma once

#include <QDialog>

class QTableWidget;

namespace zorek {

// Help > Keyboard Shortcuts: every shortcut of the menus in a table of two
// columns, the keys and the command they run ("Match Info_ODI > Add ODI Match
// Details"), read as a list and closed with Escape. It does not hold the program
// up: the operator can keep it open beside the window it is about.
class ShortcutsWindow final : public QDialog
{
    Q_OBJECT

public:
    explicit ShortcutsWindow(QWidget* parent);

    QTableWidget* table() const { return m_table; }

private:
    QTableWidget* m_table;
};

} // namespace zorek
