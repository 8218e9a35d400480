#include "WindowCommands.h"

#include "AppContext.h"
#include "WindowRegistry.h"
#include "app/InfoUpto.h"
#include "app/toolkit/MessageService.h"

#include <exception>

namespace zorek {

namespace {

const QString kStartPanel = QStringLiteral("frmSplash3");

template<typename Action> void ignoringFailures(Action&& action)
{
    try {
        action();
    } catch (const std::exception&) {
        // A failing command just ends; the operator can try again.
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
    case MenuCommand::ShowPasswordChange:
        showAsItStands(QStringLiteral("Form6"));
        break;
    case MenuCommand::ShowAddPlayer:
        showAsItStands(QStringLiteral("Form7"));
        break;
    case MenuCommand::ShowPlayerSearch:
        showAsItStands(QStringLiteral("Form9"));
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
    }
}

void WindowCommands::openNormal(const QString& window)
{
    ignoringFailures([&] {
        m_context.windows().hide(kStartPanel);
        m_context.windows().showNormal(window);
    });
}

void WindowCommands::showAsItStands(const QString& window)
{
    ignoringFailures([&] { m_context.windows().show(window); });
}

void WindowCommands::OpenMatchEntry()
{
    openNormal(QStringLiteral("Frm1"));
}

void WindowCommands::OpenSeriesDetails()
{
    openNormal(QStringLiteral("Form4"));
}

void WindowCommands::OpenMatchSearch()
{
    ignoringFailures([&] {
        m_context.windows().hide(kStartPanel);
        if (m_context.session().matches().recordCount() <= 1) {
            m_context.messages().tell(QStringLiteral("There is one or no Match to search.To "
                                                     "search minimum 2 Matches are required."),
                QStringLiteral("Message"));
            return;
        }
        m_context.windows().showNormal(QStringLiteral("Form2"));
    });
}

void WindowCommands::OpenSeriesSearch()
{
    openNormal(QStringLiteral("Form1"));
}

void WindowCommands::OpenMatchDeletion()
{
    openNormal(QStringLiteral("Form3"));
}

void WindowCommands::OpenPlayersPerformance()
{
    openNormal(QStringLiteral("Form5"));
}

void WindowCommands::ShowPrintSave()
{
    m_context.messages().tell(QStringLiteral("OK"));
}

void WindowCommands::ShowInfoUpto()
{
    m_context.messages().tell(InfoUptoText(m_context.lastCard));
}

void WindowCommands::CloseCard()
{
    ignoringFailures([&] { m_context.windows().unload(QStringLiteral("Display")); });
}

} // namespace zorek
