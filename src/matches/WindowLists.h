#pragma once

namespace zorek {

class Session;

// Gathers, each on a thread of its own, the lists the windows take from the match
// table (match entry's series, teams and player names, which the players'
// performance shares; series details' series and winner teams) and sorts them, so
// that the first opening of each window finds its lists made. The series search's
// list of every match's series is left to its window: it would keep as much
// memory again as the other lists together, and it is gathered in a tenth of a
// second. For a session no window uses yet:
// the start-up runs it on its worker thread before handing the session over. A
// list that cannot be gathered is left for its window to try again.
// Lists already gathered are taken as they are, so the call costs nothing then:
// match entry makes it as it opens, so that after a write (which makes every list
// start again) its three lists are gathered side by side too.
void PrepareWindowLists(Session& session);

} // namespace zorek
