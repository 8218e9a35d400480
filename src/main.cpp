#include "app/CoreDumps.h"
#include "app/ProcessMemory.h"
#include "app/RuntimeFolder.h"
#include "app/Settings.h"
#include "matches/windows/MatchWindows.h"
#include "players/windows/PlayerWindows.h"
#include "queries/windows/QueryWindows.h"
#include "shell/PanelPictures.h"
#include "shell/ShellWindows.h"
#include "shell/StartupFlow.h"
#include "store/Leftovers.h"
#include "store/PrivateFiles.h"
#include "ui/AppContext.h"
#include "ui/DesktopService.h"
#include "ui/MessageService.h"
#include "ui/ModalService.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <iostream>
#include <string_view>

namespace {

// "zorek --help" and "zorek --version" answer on the terminal and end, without a
// window (and so without a display). Returns whether they were asked for.
bool answeredOnTheTerminal(int argc, char* argv[])
{
    bool asked = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        asked = asked || argument == "--help" || argument == "-h" || argument == "--version"
            || argument == "-v";
    }
    if (!asked) {
        return false;
    }
    QCoreApplication terminal(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zorek"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZOREK_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "ZOREK keeps the record of One Day International matches and their players.\n"
        "Its data (Info.mdb, zorek.ini) is in ZOREK_HOME when set; else in the program's own\n"
        "folder when that holds them; else in ${XDG_DATA_HOME:-~/.local/share}/zorek.\n"
        "zorek-admin create --demo makes a database to start from."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(terminal); // prints and exits
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (answeredOnTheTerminal(argc, argv)) {
        return 0;
    }
    // Before anything makes a file: every file and folder is the operator's alone.
    zorek::MakeNewFilesPrivate();
    // Before any thread starts.
    zorek::KeepFreedMemoryReturnable();
    // The password and the typed login are in memory while the program runs.
    zorek::TurnOffCoreDumps();
    // A normal start says nothing on standard error.
    zorek::ProvideRuntimeFolder();
    QApplication application(argc, argv);
    QApplication::setWindowIcon(zorek::ProgramIcon());
    // The desktop entry's name: window managers match the windows to it.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zorek.Zorek"));
    // The windows end the program themselves (login cancelled, main window closed);
    // the moment between the start-up and login windows must not end it.
    QApplication::setQuitOnLastWindowClosed(false);

    const QString folder = zorek::ApplicationFolder();
    // The folder holds the database password and the record: the operator's alone.
    zorek::MakePrivateFolder(folder);
    // What an interrupted earlier run left there goes.
    zorek::RemoveLeftovers(folder, zorek::ProgramFiles());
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
    // Once the open has run, a migration included: what it made is looked at too.
    QObject::connect(&flow, &zorek::StartupFlow::openEnded, &application, [folder] {
        for (const QString& open : zorek::ReadableByOthers(folder)) {
            std::cerr << "zorek: " << open.toStdString()
                      << " can be read by other users of this machine (chmod go-rwx)\n";
        }
    });
    flow.start();
    return QApplication::exec();
}
