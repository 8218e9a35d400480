#pragma once

#include "app/windows/TipWindow.h"
#include "app/windows/WindowRegistry.h"
#include "matches/MatchEntry.h"
#include "store/SortedList.h"

#include <QHash>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zorek {

class AppContext;
class OverlaySlot;
class SimpleCombo;

// What the match entry window keeps for the whole run, across its loads.
struct MatchEntryState
{
    TipCounter dateTip; // the date box's first focus shows the tip
    QString tossWinner;
    QString tossLoser;
    int dayOffset = 0;
};

// The match entry window: the boxes of one match card, the name lists that help
// type consistent names, and Submit.
class MatchEntryWindow : public QWidget, public LoadableWindow
{
    Q_OBJECT

public:
    MatchEntryWindow(AppContext& context, MatchEntryState& state);
    ~MatchEntryWindow() override;

    void load() override;

    // A box by its name ("DTPicker1", "Text5", "Combo3", "Command1", ...).
    QWidget* box(const QString& name) const;
    QString boxText(const QString& name) const;
    QLabel* label(const QString& name) const;
    // The current texts as one entry.
    MatchEntry gather() const;

    // The hidden lists.
    const SortedList& seriesList() const { return m_list1; }
    const SortedList& teamList() const { return m_list2; }
    const SortedList& playerList() const { return m_list3; }

    // The 13 player name boxes.
    static QStringList PlayerNameBoxes();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildLayout();
    void buildTabOrder();
    QLineEdit* makeLine(const QString& name, int maxLength = 100);
    SimpleCombo* makeCombo(const QString& name);
    QComboBox* makeDropDown(const QString& name);
    QLabel* makeLabel(const QString& name, const QString& caption);

    void setBoxText(const QString& name, const QString& text);
    void apply(MatchEntry entry);
    void moveFocus(const QString& name);
    void moveFocus(EntryBox box);
    void tell(const QString& message);
    bool fail(const std::optional<EntryFailure>& failure);

    // Handlers; a GotFocus handler returns true when it moved the focus away.
    bool gotFocus(const QString& name);
    void lostFocus(const QString& name);
    void expandNameBox(const QString& name);
    bool keyDown(const QString& name, int key);
    void decisionChanged();
    void loadSeriesNames();
    void command1Click();
    void resetAfterStore();

    AppContext& m_context;
    MatchEntryState& m_state;
    QHash<QString, QWidget*> m_boxes;
    QHash<QObject*, QString> m_names; // focus targets (edit lines too) to box names
    QHash<QString, QLabel*> m_labels;
    QHash<QString, OverlaySlot*> m_slots;
    SortedList m_list1; // series
    SortedList m_list2; // teams
    SortedList m_list3; // players
    QStringList m_playerNames; // the unique fill of m_list3
    QString m_currentBox; // the box that last took the focus, until it really lost it
    bool m_arrowWrite = false;
    bool m_loading = false;
};

} // namespace zorek
