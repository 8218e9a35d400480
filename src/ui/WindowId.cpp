#include "WindowId.h"

#include <algorithm>

namespace zorek {

namespace {

using C = MenuCommand;
using P = WindowPlacement;
using W = WindowId;

constexpr std::array<WindowDef, kWindowCount> kWindows { {
    { W::Splash, "frmSplash", P::TopLevel, false, 8, std::nullopt },
    { W::Login, "frmLogin", P::TopLevel, false, 14, std::nullopt },
    { W::WelcomePanel, "frmSplash1", P::Child, false, 9, std::nullopt },
    { W::StartBar, "frmSplash2", P::Child, false, 6, std::nullopt },
    { W::StartPanel, "frmSplash3", P::Child, false, 5, std::nullopt },
    { W::MatchEntry, "Frm1", P::Child, true, 0, C::OpenMatchEntry },
    { W::SeriesDetails, "Form4", P::TopLevel, true, 12, C::OpenSeriesDetails },
    { W::TeamSearch, "Form2", P::TopLevel, true, 7, C::OpenMatchSearch },
    { W::SeriesSearch, "Form1", P::Child, true, 10, C::OpenSeriesSearch },
    { W::MatchDeletion, "Form3", P::Child, true, 11, C::OpenMatchDeletion },
    { W::PerformanceSearch, "Form5", P::Child, true, 13, C::OpenPlayersPerformance },
    { W::ChangePassword, "Form6", P::Child, true, std::nullopt, C::ShowPasswordChange },
    { W::AddPlayer, "Form7", P::Child, true, 3, C::ShowAddPlayer },
    { W::UpdatePlayer, "Form8", P::Child, true, 1, std::nullopt },
    { W::PlayerSearch, "Form9", P::Child, true, 4, C::ShowPlayerSearch },
    { W::PlayerCard, "Display", P::Child, false, 2, std::nullopt },
    { W::Records, "FormRecords", P::Child, true, -1, C::OpenRecords },
} };

constexpr bool inIdOrder()
{
    for (int i = 0; i < kWindowCount; ++i) {
        if (static_cast<int>(kWindows[static_cast<std::size_t>(i)].id) != i) {
            return false;
        }
    }
    return true;
}
static_assert(inIdOrder(), "the window table is indexed by WindowId");

} // namespace

std::span<const WindowDef> AllWindows()
{
    return kWindows;
}

const WindowDef& Definition(WindowId id)
{
    return kWindows[static_cast<std::size_t>(id)];
}

QString WindowObjectName(WindowId id)
{
    return QString::fromLatin1(Definition(id).objectName);
}

std::vector<WindowId> UnloadOrder()
{
    std::vector<const WindowDef*> ranked;
    for (const WindowDef& window : kWindows) {
        if (window.unloadRank) {
            ranked.push_back(&window);
        }
    }
    std::sort(ranked.begin(), ranked.end(),
        [](const WindowDef* a, const WindowDef* b) { return *a->unloadRank < *b->unloadRank; });
    std::vector<WindowId> order;
    for (const WindowDef* window : ranked) {
        order.push_back(window->id);
    }
    return order;
}

} // namespace zorek
