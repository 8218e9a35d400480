#pragma once

#include "app/MenuTable.h"
#include "ui/WindowId.h"

#include <QPointer>
#include <QString>
#include <QStringList>

namespace zorek {

class AppContext;
class ShortcutsWindow;

// What the main window's menu items run. Every command catches its own failures:
// a command that fails simply ends, and no failure leaves it.
class WindowCommands
{
public:
    explicit WindowCommands(AppContext& context);

    void run(MenuCommand command);

    // The six window-opening commands: each hides the start panel first, then
    // brings its window to the normal state and shows it.
    void OpenMatchEntry();
    void OpenSeriesDetails();
    void OpenMatchSearch(); // needs at least two matches to search
    void OpenSeriesSearch();
    void OpenMatchDeletion();
    void OpenPlayersPerformance();

    void ShowPrintSave();
    void ShowInfoUpto();
    void CloseCard();
    // Cricsheet's files (dropped on the main window) imported into the record.
    void ImportPaths(const QStringList& paths);

private:
    void openNormal(WindowId window);
    void showShortcuts();
    void showAsItStands(WindowId window);

    AppContext& m_context;
    QPointer<ShortcutsWindow> m_shortcuts;
};

} // namespace zorek
