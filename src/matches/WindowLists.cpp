#include "WindowLists.h"

#include "EntryLists.h"
#include "SeriesDetails.h"
#include "store/PlayerNames.h"
#include "store/SeriesLists.h"
#include "store/Session.h"
#include "store/SortedList.h"

#include <functional>
#include <future>
#include <system_error>
#include <vector>

namespace zorek {

void PrepareWindowLists(Session& session)
{
    OpenTable& matches = session.matches();
    const std::vector<std::function<SortedList()>> lists {
        [&matches] { return SeriesRunList(matches, false); },
        [&matches] { return EntryTeamList(matches); },
        [&matches] { return PlayerNameList(matches); },
        [&matches] { return WinnerTeamList(matches); },
    };
    // Each list is a walk over every row: side by side, the longest (the player
    // names, thirteen columns a row) sets the time.
    std::vector<std::future<void>> running;
    running.reserve(lists.size());
    for (const auto& list : lists) {
        try {
            running.push_back(std::async(std::launch::async, [&list] { list().sort(); }));
        } catch (const std::system_error&) {
            // No thread to spare: the window gathers this list when it opens.
        }
    }
    for (auto& done : running) {
        try {
            done.get();
        } catch (const std::exception&) {
            // The window gathers the list itself when it opens, and tells what fails.
        }
    }
}

} // namespace zorek
