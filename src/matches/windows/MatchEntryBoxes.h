#pragma once

#include "matches/MatchEntry.h"
#include "store/MatchColumns.h"

#include <optional>
#include <span>

namespace zorek {

// How a box of the match entry holds its text.
enum class EntryBoxKind
{
    Line, // a text box
    List, // a combo box whose list is always open (teams, series)
    PlayerName, // such a combo box, floating over its place and opening when it has the focus
    DropDown, // a drop-down combo box (toss, decision)
    Button, // Submit
};

// One box of the match entry window: the control's name (spelt here only), the
// field of the card it holds, and how the rules name it.
struct EntryBoxDef
{
    EntryBox box;
    const char* objectName;
    std::optional<MatchField> field; // none for Submit
    EntryBoxKind kind;
    int maxLength; // characters a text box takes; 0 for any number
    const char* caption; // what the box is, for a screen reader
};

// Every box, in the order Tab walks the card (as an operator reads it), Submit last.
std::span<const EntryBoxDef> MatchEntryBoxes();
const EntryBoxDef& MatchEntryBox(EntryBox box);

// The labels of the window that its logic writes to.
enum class EntryHeading
{
    MatchType,
    FirstScorers,
    SecondScorers,
    FirstTotal,
    SecondTotal,
    FirstBowlers,
    SecondBowlers,
};

struct EntryHeadingDef
{
    EntryHeading heading;
    const char* objectName;
    const char* caption; // the text it starts with
};
std::span<const EntryHeadingDef> MatchEntryHeadings();

} // namespace zorek
