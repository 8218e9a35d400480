#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QStringList>

#include <functional>

class QListView;

namespace zorek::toolkit {

// The lines of a list made when the view asks for them: the owner keeps its rows
// (ids, found rows) and says how to make line k, so a list of a million matches
// costs what its visible lines cost, not a string a row.
class LineListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using LineAt = std::function<QString(int row)>;

    explicit LineListModel(QObject* parent = nullptr);

    // Shows count lines, line k made by lineAt(k); widest is the line that the
    // rows' width is measured by (the longest by characters).
    void show(int count, LineAt lineAt, QString widest);
    // Lines of several columns, their fields apart by tabs: the widest field of
    // each column (by characters) places the columns.
    void show(int count, LineAt lineAt, QStringList widestOfColumns);
    void clear();
    // The owner's rows lost row k: its line goes, the others move up.
    void removeLine(int row);
    const QStringList& widestOfColumns() const { return m_widest; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    int m_count = 0;
    LineAt m_lineAt;
    QStringList m_widest;
};

// Gives the view such a model: read-only rows of one height, as wide as the
// widest line, its columns in place.
LineListModel* ShowLazyLines(QListView* view);

} // namespace zorek::toolkit
