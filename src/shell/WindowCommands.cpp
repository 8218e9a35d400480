#include "WindowCommands.h"

#include "ShortcutsWindow.h"
#include "app/HelpTexts.h"
#include "app/InfoUpto.h"
#include "cricsheet/windows/ImportFromWindow.h"
#include "store/StoreError.h"
#include "ui/AppContext.h"
#include "ui/ChangeUndoStack.h"
#include "ui/MessageService.h"
#include "ui/PrintableWindow.h"
#include "ui/WindowRegistry.h"
#include "views/ShowReportPage.h"

#include <QApplication>

#include <exception>

namespace zorek {

namespace {

constexpr WindowId kStartPanel = WindowId::StartPanel;

// A command that the store fails ends with the reason told, and the operator can
// try again; anything else is reported.
template<typename Action> void guarded(AppContext& context, const char* command, Action&& action)
{
    try {
        action();
    } catch (const StoreError& error) {
        // The window it would have opened stays as it was.
        context.tellFailure(QStringLiteral("The window could not be opened"), error);
    } catch (const std::exception& error) {
        context.reportUnexpected(QString::fromLatin1(command), error);
    }
}

} // namespace

WindowCommands::WindowCommands(AppContext& context)
    : m_context(context)
{ }

void WindowCommands::run(MenuCommand command)
{
    switch (command) {
    case MenuCommand::OpenMatchEntry:
        OpenMatchEntry();
        break;
    case MenuCommand::OpenSeriesDetails:
        OpenSeriesDetails();
        break;
    case MenuCommand::OpenMatchSearch:
        OpenMatchSearch();
        break;
    case MenuCommand::OpenSeriesSearch:
        OpenSeriesSearch();
        break;
    case MenuCommand::OpenMatchDeletion:
        OpenMatchDeletion();
        break;
    case MenuCommand::OpenPlayersPerformance:
        OpenPlayersPerformance();
        break;
    case MenuCommand::OpenRecords:
        openNormal(WindowId::Records);
        break;
    case MenuCommand::ImportCricsheet:
        guarded(m_context, "WindowCommands::ImportCricsheet",
            [&] { ChooseAndImportCricsheet(m_context, QApplication::activeWindow()); });
        break;
    case MenuCommand::ShowPasswordChange:
        showAsItStands(WindowId::ChangePassword);
        break;
    case MenuCommand::ShowAddPlayer:
        showAsItStands(WindowId::AddPlayer);
        break;
    case MenuCommand::ShowPlayerSearch:
        showAsItStands(WindowId::PlayerSearch);
        break;
    case MenuCommand::ShowPrintSave:
        ShowPrintSave();
        break;
    case MenuCommand::ShowInfoUpto:
        ShowInfoUpto();
        break;
    case MenuCommand::CloseCard:
        CloseCard();
        break;
    case MenuCommand::UndoChange:
        guarded(m_context, "WindowCommands::UndoChange", [&] { m_context.changes().undo(); });
        break;
    case MenuCommand::RedoChange:
        guarded(m_context, "WindowCommands::RedoChange", [&] { m_context.changes().redo(); });
        break;
    case MenuCommand::ShowShortcuts:
        showShortcuts();
        break;
    case MenuCommand::ShowAbout:
        m_context.messages().tell(
            AboutText(QStringLiteral(ZOREK_VERSION)), QStringLiteral("About ZOREK"));
        break;
    }
}

void WindowCommands::showShortcuts()
{
    // One list, brought forward when asked for again.
    if (m_shortcuts == nullptr) {
        m_shortcuts = new ShortcutsWindow(QApplication::activeWindow());
    }
    m_shortcuts->show();
    m_shortcuts->raise();
    m_shortcuts->activateWindow();
}

void WindowCommands::openNormal(WindowId window)
{
    guarded(m_context, "WindowCommands::openNormal", [&] {
        m_context.windows().hide(kStartPanel);
        m_context.windows().showNormal(window);
    });
}

void WindowCommands::showAsItStands(WindowId window)
{
    guarded(m_context, "WindowCommands::showAsItStands", [&] { m_context.windows().show(window); });
}

void WindowCommands::OpenMatchEntry()
{
    openNormal(WindowId::MatchEntry);
}

void WindowCommands::OpenSeriesDetails()
{
    openNormal(WindowId::SeriesDetails);
}

void WindowCommands::OpenMatchSearch()
{
    guarded(m_context, "WindowCommands::OpenMatchSearch", [&] {
        m_context.windows().hide(kStartPanel);
        if (m_context.session().matches().recordCount() <= 1) {
            m_context.messages().tell(QStringLiteral("There is one or no Match to search.To "
                                                     "search minimum 2 Matches are required."),
                QStringLiteral("Message"));
            return;
        }
        m_context.windows().showNormal(WindowId::TeamSearch);
    });
}

void WindowCommands::OpenSeriesSearch()
{
    openNormal(WindowId::SeriesSearch);
}

void WindowCommands::OpenMatchDeletion()
{
    openNormal(WindowId::MatchDeletion);
}

void WindowCommands::OpenPlayersPerformance()
{
    openNormal(WindowId::PerformanceSearch);
}

void WindowCommands::ShowPrintSave()
{
    // The card shown prints as a page through the same path as the other pages;
    // with no card shown, the operator learns what the command prints.
    const QWidget* shown = m_context.windows().window(WindowId::PlayerCard);
    const auto* card = dynamic_cast<const PrintableWindow*>(shown);
    const QString page = card != nullptr && shown->isVisible() ? card->printablePage() : QString();
    if (page.isEmpty()) {
        m_context.messages().tell(QStringLiteral("Show a player's card first (Players > Search, "
                                                 "Ctrl+R); Print / Save prints the card shown."),
            QStringLiteral("Message"));
        return;
    }
    ShowReportPage(m_context, page);
}

void WindowCommands::ShowInfoUpto()
{
    m_context.messages().tell(InfoUptoText(m_context.lastCard));
}

void WindowCommands::ImportPaths(const QStringList& paths)
{
    guarded(m_context, "WindowCommands::ImportPaths",
        [&] { ImportCricsheetFromWindow(m_context, paths, QApplication::activeWindow()); });
}

void WindowCommands::CloseCard()
{
    guarded(m_context, "WindowCommands::CloseCard",
        [&] { m_context.windows().unload(WindowId::PlayerCard); });
}

} // namespace zorek
