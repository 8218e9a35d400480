#include "LineListModel.h"

#include "LineColumns.h"

#include <QListView>

namespace zorek::toolkit {

LineListModel::LineListModel(QObject* parent)
    : QAbstractListModel(parent)
{ }

void LineListModel::show(int count, LineAt lineAt, QString widest)
{
    show(count, std::move(lineAt), QStringList { std::move(widest) });
}

void LineListModel::show(int count, LineAt lineAt, QStringList widestOfColumns)
{
    beginResetModel();
    m_count = count;
    m_lineAt = std::move(lineAt);
    m_widest = std::move(widestOfColumns);
    endResetModel();
}

void LineListModel::clear()
{
    show(0, {}, QString());
}

void LineListModel::removeLine(int row)
{
    if (row < 0 || row >= m_count) {
        return;
    }
    beginRemoveRows(QModelIndex(), row, row);
    --m_count;
    endRemoveRows();
}

int LineListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_count;
}

QVariant LineListModel::data(const QModelIndex& index, int role) const
{
    // An editable combo box reads its entries in the edit role.
    if ((role != Qt::DisplayRole && role != Qt::EditRole) || !index.isValid()
        || index.row() >= m_count || !m_lineAt) {
        return {};
    }
    return m_lineAt(index.row());
}

LineListModel* ShowLazyLines(QListView* view)
{
    auto* model = new LineListModel(view);
    ShowLinesOf(view, model, [model] { return model->widestOfColumns(); });
    return model;
}

} // namespace zorek::toolkit
