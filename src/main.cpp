#include "app/CoreDumps.h"
#include "app/Settings.h"
#include "app/toolkit/DesktopService.h"
#include "app/toolkit/MessageService.h"
#include "app/toolkit/ModalService.h"
#include "app/windows/AppContext.h"
#include "app/windows/ShellWindows.h"
#include "app/windows/StartupFlow.h"
#include "matches/windows/MatchWindows.h"
#include "players/windows/PlayerWindows.h"
#include "queries/windows/QueryWindows.h"
#include "store/PrivateFiles.h"

#include <QApplication>

#include <iostream>

int main(int argc, char* argv[])
{
    // The password and the typed login are in memory while the program runs.
    zorek::TurnOffCoreDumps();
    QApplication application(argc, argv);
    // The windows end the program themselves (login cancelled, main window closed);
    // the moment between the start-up and login windows must not end it.
    QApplication::setQuitOnLastWindowClosed(false);

    const QString folder = zorek::ApplicationFolder();
    // The folder holds the database password and the record: the operator's alone.
    zorek::MakePrivateFolder(folder);
    for (const QString& open : zorek::ReadableByOthers(folder)) {
        std::cerr << "zorek: " << open.toStdString()
                  << " can be read by other users of this machine (chmod go-rwx)\n";
    }
    zorek::Settings settings = zorek::LoadSettings(folder);

    zorek::QtMessageService messages(settings.applicationTitle);
    zorek::QtModalService modal;
    zorek::QtDesktopService desktop;
    zorek::AppContext context(folder, std::move(settings), { messages, modal, desktop });

    zorek::RegisterShellWindows(context);
    zorek::RegisterMatchWindows(context);
    zorek::RegisterQueryWindows(context);
    zorek::RegisterPlayerWindows(context);

    zorek::StartupFlow flow(context);
    QObject::connect(&flow, &zorek::StartupFlow::finished, &application, &QApplication::exit);
    if (!flow.start()) {
        return 1;
    }
    return QApplication::exec();
}
