#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

class QLineEdit;
class QListView;

namespace zorek {

namespace toolkit {
class LineListModel;
}

// A combo box whose list is always shown under its edit line. The height of the
// widget decides how many entries of the list can be seen.
//
// As the operator types, the list scrolls to and marks the first entry that
// begins with the text (letter case not counting), and the text stays as typed.
// The first Up or Down after that puts the marked entry into the box; further
// presses move from there.
class SimpleCombo : public QWidget
{
    Q_OBJECT

public:
    explicit SimpleCombo(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    void setMaxLength(int length);

    void addItem(const QString& entry);
    void addItems(const QStringList& entries);
    // The list becomes count entries, entry k made by entryAt(k) when it is shown
    // or searched, in place of any added before: a list of a few hundred thousand
    // series costs no string an entry. widest stands for the widest entry.
    using EntryAt = std::function<QString(int position)>;
    void setEntries(int count, EntryAt entryAt, const QString& widest);
    void clear(); // empties the list, not the text
    int count() const;
    // The entry at a position; a position beyond the last reads as the empty text.
    QString itemText(int position) const;

    // The marked entry's position, or -1.
    int markedRow() const;
    // The height at which the box shows its edit line and that many entries.
    int heightShowing(int entries) const;

    QLineEdit* lineEdit() const { return m_edit; }
    QListView* listView() const { return m_list; }

Q_SIGNALS:
    void textChanged(const QString& text); // typed or set from the program
    void entryChosen(const QString& entry); // clicked in the list
    void focusEntered();
    void focusLeft();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showEntries(int count, EntryAt entryAt, const QString& widest);
    void choose(int row);
    void markFor(const QString& text);
    void setCurrentRow(int row);

    QLineEdit* m_edit;
    // The list shows a model of the entries, each made as it is shown; entries
    // added one by one are kept here.
    QListView* m_list;
    toolkit::LineListModel* m_model;
    QStringList m_added;
    bool m_entriesAdded = true; // the entries are m_added's, not given whole
    int m_count = 0;
    EntryAt m_entryAt;
    bool m_markPending = false; // marked by typing, not yet put into the box
};

} // namespace zorek
