#include "LineColumns.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QListView>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zorek::toolkit {

namespace {

// Lines of one height, as wide as the widest of them: a view of uniform rows
// takes its rows' size from the first, which would cut every longer line short.
class ColumnLinesDelegate final : public QStyledItemDelegate
{
public:
    ColumnLinesDelegate(
        QListView* view, QAbstractItemModel* model, std::function<QStringList()> widest)
        : QStyledItemDelegate(view)
        , m_view(view)
        , m_widest(std::move(widest))
    {
        const auto measure = [this] { remeasure(); };
        connect(model, &QAbstractItemModel::modelReset, this, measure);
        connect(model, &QAbstractItemModel::rowsInserted, this, measure);
        connect(model, &QAbstractItemModel::rowsRemoved, this, measure);
        connect(model, &QAbstractItemModel::dataChanged, this, measure);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QSize base = QStyledItemDelegate::sizeHint(option, index);
        return { std::max(base.width(), m_width), base.height() };
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override
    {
        if (m_columns.size() < 2) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QString text = item.text;
        item.text.clear();
        const QWidget* widget = item.widget;
        QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
        // The row as the style draws it (its background, selection and focus), then
        // the fields at their columns.
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
        const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
        const bool selected = (item.state & QStyle::State_Selected) != 0;
        const QPalette::ColorGroup group = (item.state & QStyle::State_Enabled) == 0
            ? QPalette::Disabled
            : ((item.state & QStyle::State_Active) != 0 ? QPalette::Normal : QPalette::Inactive);
        painter->save();
        painter->setFont(item.font);
        painter->setPen(
            item.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        static const QRegularExpression kTabs(QStringLiteral("\t+"));
        const QStringList fields = text.split(kTabs);
        const QFontMetrics metrics(item.font);
        int x = room.left() + textMargin();
        for (qsizetype i = 0; i < fields.size(); ++i) {
            const bool last = i + 1 >= m_columns.size();
            const int width = last ? room.right() - x : m_columns[i];
            const QString field = last ? fields.mid(i).join(QStringLiteral("  ")) : fields[i];
            painter->drawText(QRect(x, room.top(), std::max(width, 0), room.height()),
                Qt::AlignLeft | Qt::AlignVCenter,
                metrics.elidedText(field, Qt::ElideRight, std::max(width, 0)));
            if (last) {
                break;
            }
            x += width + gap();
        }
        painter->restore();
    }

private:
    int textMargin() const
    {
        return m_view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
    }
    int gap() const { return 3 * m_view->fontMetrics().averageCharWidth(); }

    void remeasure()
    {
        const QStringList widest = m_widest();
        const QFontMetrics metrics = m_view->fontMetrics();
        m_columns.clear();
        for (const QString& text : widest) {
            // The widest by bytes is not always the widest drawn: a little room over.
            m_columns.push_back(static_cast<int>(std::ceil(metrics.horizontalAdvance(text) * 1.1))
                + metrics.averageCharWidth());
        }
        const int margin = 2 * m_view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8;
        const int total = std::accumulate(m_columns.begin(), m_columns.end(), 0)
            + gap() * static_cast<int>(std::max<qsizetype>(m_columns.size() - 1, 0));
        m_width = widest.isEmpty() || (widest.size() == 1 && widest.front().isEmpty())
            ? 0
            : (widest.size() == 1 ? metrics.horizontalAdvance(widest.front()) : total) + margin;
        m_view->doItemsLayout();
        m_view->viewport()->update();
    }

    QListView* m_view;
    std::function<QStringList()> m_widest;
    QList<int> m_columns; // the width of each column, in pixels
    int m_width = 0;
};

} // namespace

void ShowLinesOf(
    QListView* view, QAbstractItemModel* model, std::function<QStringList()> widestOfColumns)
{
    view->setModel(model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setUniformItemSizes(true);
    view->setTextElideMode(Qt::ElideNone);
    view->setItemDelegate(new ColumnLinesDelegate(view, model, std::move(widestOfColumns)));
}

} // namespace zorek::toolkit
