#pragma once

#include "MatchEntryBoxes.h"
#include "matches/MatchEntry.h"
#include "store/SortedList.h"
#include "ui/ClosePrompt.h"
#include "ui/TipWindow.h"
#include "ui/WindowRegistry.h"

#include <QHash>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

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
class MatchEntryWindow : public QWidget, public LoadableWindow, public ClosePrompt
{
    Q_OBJECT

public:
    MatchEntryWindow(AppContext& context, MatchEntryState& state);
    ~MatchEntryWindow() override;

    void load() override;

    // A box or label by its object name ("DTPicker1", "Text5", "Combo3", "Label8", ...).
    QWidget* box(const QString& name) const;
    QString boxText(const QString& name) const;
    QLabel* label(const QString& name) const;
    // The current texts as one entry.
    MatchEntry gather() const;

    // Fills every box with the stored card of the match with the id, for Submit
    // to put it right in place; the title says which match. Loading the window
    // again (closing it, Submit) ends the correction.
    void startCorrection(std::int64_t id, const MatchRecord& stored);
    bool correcting() const { return m_correcting.has_value(); }
    // Whether any box of a card holds typing that was not stored.
    bool holdsTyping() const;

    // The hidden lists.
    const SortedList& teamList() const { return m_teamNames; }
    const SortedList& playerList() const { return m_playerList; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

public:
    // Asks before a half-typed card (or a correction) is let go.
    bool mayClose() override;

protected:
private:
    void buildControls();
    void buildLayout();
    void buildTabOrder();

    QWidget* box(EntryBox which) const;
    QLineEdit* line(EntryBox which) const;
    SimpleCombo* combo(EntryBox which) const;
    QComboBox* dropDown(EntryBox which) const;
    QLabel* heading(EntryHeading which) const;
    QString boxText(EntryBox which) const;
    void setBoxText(EntryBox which, const QString& text);

    void apply(MatchEntry entry);
    void moveFocus(EntryBox which);
    void tell(const QString& message);
    bool fail(const std::optional<EntryFailure>& failure);

    // Handlers; a GotFocus handler returns true when it moved the focus away.
    bool gotFocus(EntryBox which);
    void lostFocus(EntryBox which);
    void expandNameBox(EntryBox which);
    int openHeight(EntryBox which) const;
    void sizeNameBox(EntryBox which, int pixels);
    bool keyDown(EntryBox which, int key);
    void decisionChanged();
    void loadSeriesNames();
    void submit();
    void resetAfterStore();
    void clearForTheNextCard(); // after a correction

    AppContext& m_context;
    MatchEntryState& m_state;
    std::vector<QWidget*> m_boxes; // in the order of MatchEntryBoxes()
    QHash<QObject*, EntryBox> m_boxOf; // focus targets (edit lines too) to their boxes
    std::vector<QLabel*> m_headings; // in the order of MatchEntryHeadings()
    QHash<EntryBox, OverlaySlot*> m_slots;
    SortedList m_seriesNames; // series
    SortedList m_teamNames; // teams
    SortedList m_playerList; // players
    std::shared_ptr<const SortedList::Distinct> m_playerNames; // the unique fill of m_playerList
    EntryBox m_currentBox = EntryBox::None;
    EntryBox m_restoreBox
        = EntryBox::None; // the box to give the focus back to once shown again // the box that last
                          // took the focus, until it really lost it
    bool m_arrowWrite = false;
    bool m_loading = false;
    std::optional<std::int64_t> m_correcting; // the match being corrected
    MatchRecord m_correctingCard; // the card as stored when the correction began
    bool m_workLetGo = false; // the operator agreed to lose what was typed
    void submitCorrection(MatchEntry& entry);
    void endCorrection();
};

} // namespace zorek
