#include "SimpleCombo.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace zorek {

SimpleCombo::SimpleCombo(QWidget* parent)
    : QWidget(parent)
    , m_edit(new QLineEdit(this))
    , m_list(new QListWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_edit);
    layout->addWidget(m_list, 1);
    // The list belongs to the box: clicking it leaves the focus in the edit line.
    m_list->setFocusPolicy(Qt::NoFocus);
    setFocusProxy(m_edit);
    m_edit->installEventFilter(this);

    // The lists are sorted and can be long: rows of one height lay out at once.
    m_list->setUniformItemSizes(true);
    connect(m_edit, &QLineEdit::textChanged, this, &SimpleCombo::textChanged);
    connect(m_edit, &QLineEdit::textEdited, this, &SimpleCombo::markFor);
    connect(m_list, &QListWidget::itemClicked, this,
        [this](QListWidgetItem* item) { choose(m_list->row(item)); });
}

QString SimpleCombo::text() const
{
    return m_edit->text();
}

void SimpleCombo::setText(const QString& text)
{
    m_edit->setText(text);
    markFor(text);
}

void SimpleCombo::setMaxLength(int length)
{
    m_edit->setMaxLength(length);
}

void SimpleCombo::addItem(const QString& entry)
{
    m_list->addItem(entry);
}

void SimpleCombo::addItems(const QStringList& entries)
{
    m_list->addItems(entries);
    markFor(m_edit->text());
}

void SimpleCombo::clear()
{
    m_list->clear();
    m_markPending = false;
}

int SimpleCombo::markedRow() const
{
    return m_list->currentRow();
}

int SimpleCombo::heightShowing(int entries) const
{
    const int row = m_list->count() > 0 ? m_list->sizeHintForRow(0) : fontMetrics().height() + 2;
    return m_edit->sizeHint().height() + entries * row + 2 * m_list->frameWidth();
}

void SimpleCombo::markFor(const QString& text)
{
    int found = -1;
    if (!text.isEmpty()) {
        for (int row = 0; row < m_list->count(); ++row) {
            if (m_list->item(row)->text().startsWith(text, Qt::CaseInsensitive)) {
                found = row;
                break;
            }
        }
    }
    m_list->setCurrentRow(found);
    if (found < 0) {
        m_list->clearSelection();
        m_markPending = false;
        return;
    }
    m_list->scrollToItem(m_list->item(found), QAbstractItemView::PositionAtTop);
    // A text that is the entry itself counts as chosen: the arrows move on from it.
    m_markPending = m_list->item(found)->text() != text;
}

int SimpleCombo::count() const
{
    return m_list->count();
}

QString SimpleCombo::itemText(int position) const
{
    const QListWidgetItem* item = m_list->item(position);
    return item != nullptr ? item->text() : QString();
}

void SimpleCombo::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A box no taller than its edit line shows no sliver of its list.
    m_list->setVisible(height() - m_edit->sizeHint().height() >= 8);
}

void SimpleCombo::choose(int row)
{
    if (row < 0 || row >= m_list->count()) {
        return;
    }
    m_markPending = false;
    m_list->setCurrentRow(row);
    const QString entry = m_list->item(row)->text();
    m_edit->setText(entry);
    m_edit->setFocus();
    m_edit->selectAll();
    Q_EMIT entryChosen(entry);
}

bool SimpleCombo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit) {
        switch (event->type()) {
        case QEvent::FocusIn:
            Q_EMIT focusEntered();
            break;
        case QEvent::FocusOut:
            Q_EMIT focusLeft();
            break;
        case QEvent::KeyPress: {
            // Up and Down walk the list as in a simple combo box.
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) {
                const int step = key->key() == Qt::Key_Down ? 1 : -1;
                const int row = m_markPending ? m_list->currentRow() : m_list->currentRow() + step;
                if (row >= 0 && row < m_list->count()) {
                    choose(row);
                }
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zorek
