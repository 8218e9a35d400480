#pragma once

#include "queries/Records.h"

#include <QAbstractTableModel>

#include <vector>

namespace zorek {

// The rows of a record as a table of five columns (rank, person or team, figure,
// matches, span; for a record of one-match rows, the last two the side it was
// against and the day and ground), each line made when the view asks for it. Sorting goes by
// Qt::UserRole: the rank for the rank and the figure (a figure such as "183*"
// or "7/12" ranks as its record does), the number of matches, the texts.
class RecordTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum ColumnOf
    {
        Rank,
        Name,
        Figure,
        Matches,
        Span,
    };
    static constexpr int kColumns = 5;

    explicit RecordTableModel(QObject* parent = nullptr);

    // nameHeading heads the second column in place of "Player" or "Team" (a
    // view's "Year").
    void setRows(std::vector<RecordRow> rows, bool teams, bool oneMatch = false,
        const QString& nameHeading = QString());
    bool oneMatch() const { return m_oneMatch; }
    const std::vector<RecordRow>& rows() const { return m_rows; }
    const RecordRow* row(int index) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<RecordRow> m_rows;
    bool m_teams = false;
    bool m_oneMatch = false;
    QString m_nameHeading;
};

} // namespace zorek
