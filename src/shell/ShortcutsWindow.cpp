#include "ShortcutsWindow.h"

#include "app/HelpTexts.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zorek {

ShortcutsWindow::ShortcutsWindow(QWidget* parent)
    : QDialog(parent)
    , m_table(new QTableWidget(this))
{
    setObjectName(QStringLiteral("Shortcuts"));
    setWindowTitle(QStringLiteral("Keyboard Shortcuts"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_table->setObjectName(QStringLiteral("ShortcutTable"));
    m_table->setAccessibleName(QStringLiteral("Keyboard shortcuts"));
    m_table->setColumnCount(2);
    m_table->setHorizontalHeaderLabels({ QStringLiteral("Keys"), QStringLiteral("Command") });
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setShowGrid(false);
    m_table->setWordWrap(false);
    const std::vector<ShortcutLine> lines = KeyboardShortcutLines();
    m_table->setRowCount(static_cast<int>(lines.size()));
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const ShortcutLine& line = lines[static_cast<std::size_t>(row)];
        m_table->setItem(row, 0, new QTableWidgetItem(line.keys));
        m_table->setItem(row, 1, new QTableWidgetItem(line.command));
    }
    m_table->resizeColumnsToContents();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setCurrentCell(0, 0);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    // As large as the table, so no line is cut and nothing scrolls sideways.
    const int width = m_table->horizontalHeader()->length() + 2 * m_table->frameWidth() + 24;
    const int height = m_table->horizontalHeader()->height() + m_table->verticalHeader()->length()
        + 2 * m_table->frameWidth() + 24;
    resize(width + layout->contentsMargins().left() + layout->contentsMargins().right(),
        height + layout->contentsMargins().top() + layout->contentsMargins().bottom());
}

} // namespace zorek
