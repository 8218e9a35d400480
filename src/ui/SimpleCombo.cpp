#include "SimpleCombo.h"

#include "LineListModel.h"
#include "Toolkit.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace zorek {

SimpleCombo::SimpleCombo(QWidget* parent)
    : QWidget(parent)
    , m_edit(new QLineEdit(this))
    , m_list(new QListView(this))
    , m_model(toolkit::ShowLazyLines(m_list))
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

    connect(m_edit, &QLineEdit::textChanged, this, &SimpleCombo::textChanged);
    connect(m_edit, &QLineEdit::textEdited, this, &SimpleCombo::markFor);
    connect(m_list, &QListView::clicked, this,
        [this](const QModelIndex& index) { choose(index.row()); });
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
    addItems({ entry });
}

void SimpleCombo::addItems(const QStringList& entries)
{
    if (!m_entriesAdded) {
        // Entries given whole become strings once more entries join them.
        QStringList given;
        given.reserve(m_count + entries.size());
        for (int row = 0; row < m_count; ++row) {
            given.append(m_entryAt(row));
        }
        m_added = std::move(given);
    }
    m_added += entries;
    // The longest by characters stands for the widest.
    qsizetype longest = -1;
    QString widest;
    for (const QString& entry : std::as_const(m_added)) {
        if (entry.size() > longest) {
            longest = entry.size();
            widest = entry;
        }
    }
    m_entriesAdded = true;
    showEntries(
        static_cast<int>(m_added.size()), [this](int row) { return m_added.at(row); }, widest);
}

void SimpleCombo::setEntries(int count, EntryAt entryAt, const QString& widest)
{
    m_added.clear();
    m_entriesAdded = false;
    showEntries(count, std::move(entryAt), widest);
}

void SimpleCombo::showEntries(int count, EntryAt entryAt, const QString& widest)
{
    if (!entryAt || count < 0) {
        count = 0;
    }
    m_count = count;
    m_entryAt = std::move(entryAt);
    m_model->show(m_count, m_entryAt, widest);
    markFor(m_edit->text());
}

void SimpleCombo::clear()
{
    m_added.clear();
    m_entriesAdded = true;
    m_count = 0;
    m_entryAt = {};
    m_model->clear();
    m_markPending = false;
}

int SimpleCombo::markedRow() const
{
    return toolkit::CurrentRow(m_list);
}

void SimpleCombo::setCurrentRow(int row)
{
    if (row < 0) {
        m_list->setCurrentIndex(QModelIndex());
        return;
    }
    m_list->setCurrentIndex(m_model->index(row));
}

int SimpleCombo::heightShowing(int entries) const
{
    const int row = m_count > 0 ? m_list->sizeHintForRow(0) : fontMetrics().height() + 2;
    return m_edit->sizeHint().height() + entries * row + 2 * m_list->frameWidth();
}

void SimpleCombo::markFor(const QString& text)
{
    int found = -1;
    if (!text.isEmpty()) {
        for (int row = 0; row < m_count; ++row) {
            if (m_entryAt(row).startsWith(text, Qt::CaseInsensitive)) {
                found = row;
                break;
            }
        }
    }
    setCurrentRow(found);
    if (found < 0) {
        m_list->clearSelection();
        m_markPending = false;
        return;
    }
    m_list->scrollTo(m_model->index(found), QAbstractItemView::PositionAtTop);
    // A text that is the entry itself counts as chosen: the arrows move on from it.
    m_markPending = m_entryAt(found) != text;
}

int SimpleCombo::count() const
{
    return m_count;
}

QString SimpleCombo::itemText(int position) const
{
    return position >= 0 && position < m_count ? m_entryAt(position) : QString();
}

void SimpleCombo::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A box no taller than its edit line shows no sliver of its list.
    m_list->setVisible(height() - m_edit->sizeHint().height() >= 8);
}

void SimpleCombo::choose(int row)
{
    if (row < 0 || row >= m_count) {
        return;
    }
    m_markPending = false;
    setCurrentRow(row);
    const QString entry = m_entryAt(row);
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
                const int row = m_markPending ? markedRow() : markedRow() + step;
                if (row >= 0 && row < m_count) {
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
