#include "RecordTableModel.h"

namespace zorek {

RecordTableModel::RecordTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{ }

void RecordTableModel::setRows(
    std::vector<RecordRow> rows, bool teams, bool oneMatch, const QString& nameHeading)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_teams = teams;
    m_oneMatch = oneMatch;
    m_nameHeading = nameHeading;
    endResetModel();
}

namespace {

// A one-match row's day and ground, the day first so that the column sorts by it.
QString dayAndGround(const RecordRow& row)
{
    return row.about.date + QStringLiteral(", ") + row.about.ground;
}

} // namespace

const RecordRow* RecordTableModel::row(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_rows.size()) {
        return nullptr;
    }
    return &m_rows[static_cast<std::size_t>(index)];
}

int RecordTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int RecordTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QVariant RecordTableModel::data(const QModelIndex& index, int role) const
{
    const RecordRow* shown = row(index.row());
    if (shown == nullptr) {
        return {};
    }
    if (role == Qt::TextAlignmentRole) {
        const bool number = index.column() == Rank || index.column() == Figure
            || (index.column() == Matches && !m_oneMatch);
        return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    }
    if (role == Qt::UserRole) {
        switch (index.column()) {
        case Rank:
        case Figure:
            return shown->rank;
        case Matches:
            return m_oneMatch ? QVariant(shown->about.opposition) : QVariant(shown->matches);
        case Name:
            return shown->person;
        case Span:
            return m_oneMatch ? dayAndGround(*shown) : shown->span;
        }
        return {};
    }
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) {
        return {};
    }
    switch (index.column()) {
    case Rank:
        return QString::number(shown->rank);
    case Name:
        return shown->person;
    case Figure:
        return shown->figure;
    case Matches:
        return m_oneMatch ? shown->about.opposition : QString::number(shown->matches);
    case Span:
        return m_oneMatch ? dayAndGround(*shown) : shown->span;
    }
    return {};
}

QVariant RecordTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Vertical) {
        return {};
    }
    switch (section) {
    case Rank:
        return QStringLiteral("Rank");
    case Name:
        return !m_nameHeading.isEmpty() ? m_nameHeading
            : m_teams                   ? QStringLiteral("Team")
                                        : QStringLiteral("Player");
    case Figure:
        return QStringLiteral("Figure");
    case Matches:
        return m_oneMatch ? QStringLiteral("Against") : QStringLiteral("Matches");
    case Span:
        // A view's group is its row's own: no span of years beside it.
        return m_oneMatch              ? QStringLiteral("Date, ground")
            : !m_nameHeading.isEmpty() ? QString()
                                       : QStringLiteral("Span");
    }
    return {};
}

} // namespace zorek
