// zorek-admin: looks after ZOREK's database file from the command line.
#include "AdminCommands.h"
#include "CricsheetImport.h"
#include "CsvExport.h"
#include "TerminalPassword.h"
#include "app/CoreDumps.h"
#include "app/OpenFailureText.h"
#include "app/Settings.h"
#include "store/JetMigration.h"
#include "store/Session.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <iostream>
#include <memory>
#include <stdexcept>

namespace {

void printUsage()
{
    std::cerr << "usage: zorek-admin create [--folder DIR] [--user NAME] [--demo]\n"
                 "       zorek-admin pages [--folder DIR]\n"
                 "       zorek-admin import-cricsheet [--folder DIR] PATH...\n"
                 "       zorek-admin export-csv [--folder DIR] OUTDIR\n"
                 "       zorek-admin migrate FILE [--folder DIR]\n"
                 "       zorek-admin reset-login [--folder DIR] [--user NAME]\n"
                 "\n"
                 "  create   make a new Info.mdb (never overwrites one). The login password\n"
                 "           is asked twice on the terminal, or taken from the environment\n"
                 "           variable ZOREK_LOGIN_PASSWORD when there is no terminal.\n"
                 "  --folder the folder for Info.mdb (default: the application folder,\n"
                 "           ZOREK_HOME when set)\n"
                 "  --user   the operator's name shown on the start panel\n"
                 "           (default: Administrator)\n"
                 "  --demo   also store 18 real ODIs (facts from Cricsheet, ODC-BY 1.0)\n"
                 "  pages    put the pages that come with ZOREK (load.htm) into the folder\n"
                 "           where they are missing\n"
                 "  import-cricsheet  store the ODIs of Cricsheet JSON files (files, or\n"
                 "           folders searched for .json files) as typed cards; matches\n"
                 "           already in the table are skipped (data: cricsheet.org, ODC-BY 1.0)\n"
                 "  export-csv  write ODI.csv and Players.csv into OUTDIR\n"
                 "  migrate  turn an older installation's Jet 4 Info.mdb (FILE) into a ZOREK\n"
                 "           database in place, keeping the original as FILE.jet; the\n"
                 "           database password is read from zorek.ini of DIR (default: the\n"
                 "           folder of FILE)\n"
                 "  reset-login  set a new login password for an operator who forgot it\n"
                 "           (asked twice, or ZOREK_LOGIN_PASSWORD); the database password\n"
                 "           of zorek.ini opens the file; --user picks the login (default:\n"
                 "           the first)\n";
}

std::optional<QString> loginPassword(const QString& prompt = QStringLiteral("Login password: "),
    const char* nothingDone = "nothing was made")
{
    if (!zorek::InputIsTerminal()) {
        const QString fromEnvironment = qEnvironmentVariable("ZOREK_LOGIN_PASSWORD");
        if (fromEnvironment.isEmpty()) {
            std::cerr << "zorek-admin: no terminal to ask for the login password; set "
                         "ZOREK_LOGIN_PASSWORD\n";
            return std::nullopt;
        }
        return fromEnvironment;
    }
    const auto first = zorek::ReadHiddenLine(prompt);
    if (!first) {
        return std::nullopt;
    }
    const auto second = zorek::ReadHiddenLine(prompt.chopped(2) + QStringLiteral(" again: "));
    if (!second || *second != *first) {
        std::cerr << "zorek-admin: the two passwords differ; " << nothingDone << "\n";
        return std::nullopt;
    }
    return first;
}

int create(const QStringList& arguments)
{
    zorek::CreateOptions options;
    options.folder = zorek::ApplicationFolder();
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QStringLiteral("--demo")) {
            options.demo = true;
        } else if (argument == QStringLiteral("--folder") && i + 1 < arguments.size()) {
            options.folder = arguments[++i];
        } else if (argument == QStringLiteral("--user") && i + 1 < arguments.size()) {
            options.user = arguments[++i];
        } else {
            printUsage();
            return 2;
        }
    }
    const auto password = loginPassword();
    if (!password) {
        return 1;
    }
    try {
        const zorek::CreateReport report = zorek::CreateNewDatabase(options, *password);
        std::cout << "Made " << report.databasePath.toStdString() << " with the login of "
                  << options.user.toStdString();
        if (options.demo) {
            std::cout << " and " << report.demoMatches
                      << " demo matches (facts from Cricsheet, cricsheet.org, ODC-BY 1.0)";
        }
        std::cout << ".\n";
        if (report.wroteSettings) {
            std::cout << "Wrote the default settings to zorek.ini beside it.\n";
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "zorek-admin: " << error.what() << '\n';
        return 1;
    }
}

int pages(const QStringList& arguments)
{
    QString folder = zorek::ApplicationFolder();
    if (arguments.size() == 2 && arguments[0] == QStringLiteral("--folder")) {
        folder = arguments[1];
    } else if (!arguments.isEmpty()) {
        printUsage();
        return 2;
    }
    try {
        const int written = zorek::InstallShippedPages(folder);
        if (written > 0) {
            std::cout << "Put " << written << " page(s) into " << folder.toStdString() << ".\n";
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "zorek-admin: " << error.what() << '\n';
        return 1;
    }
}

// The folder's database, opened with the folder's settings.
// The folder's database, opened with the folder's settings. A file that does not
// open is told in the program's own words.
std::unique_ptr<zorek::Session> openFolder(const QString& folder)
{
    const zorek::Settings settings = zorek::LoadSettings(folder);
    const QString path = zorek::DatabasePath(folder);
    try {
        return zorek::OpenDataBase(path, settings.databasePassword);
    } catch (const zorek::OpenError& error) {
        QString text = zorek::OpenFailureText(error.failure(), path, error.detail());
        if (error.failure() == zorek::OpenFailure::Missing) {
            text += u'\r' + path;
        }
        throw std::runtime_error(text.replace(u'\r', u'\n').toStdString());
    }
}

// Takes "--folder DIR" out of the arguments; the application folder otherwise.
QString takeFolder(QStringList& arguments)
{
    const qsizetype at = arguments.indexOf(QStringLiteral("--folder"));
    if (at < 0 || at + 1 >= arguments.size()) {
        return zorek::ApplicationFolder();
    }
    const QString folder = arguments.at(at + 1);
    arguments.remove(at, 2);
    return folder;
}

int importCricsheet(QStringList arguments)
{
    const QString folder = takeFolder(arguments);
    if (arguments.isEmpty() || arguments.contains(QStringLiteral("--folder"))) {
        printUsage();
        return 2;
    }
    try {
        auto session = openFolder(folder);
        const bool terminal = zorek::ErrorIsTerminal();
        const zorek::ImportReport report = zorek::ImportCricsheet(
            *session, arguments, [terminal](const zorek::ImportReport& progress) {
                if (terminal || progress.filesRead % 500 == 0) {
                    std::cerr << (terminal ? "\r" : "") << "files read " << progress.filesRead
                              << ", matches stored " << progress.stored << ", skipped "
                              << progress.skipped.size() << (terminal ? "" : "\n") << std::flush;
                }
            });
        if (terminal) {
            std::cerr << '\n';
        }
        zorek::CloseDataBase(session);
        if (report.stoppedBy) {
            std::cerr << "zorek-admin: the import stopped: " << report.stoppedBy->toStdString()
                      << "; " << report.stored << " match(es) were stored before it\n";
            return 1;
        }
        std::cout << "Read " << report.filesRead << " file(s): stored " << report.stored
                  << " match(es), skipped " << report.skipped.size()
                  << ". Match facts from Cricsheet (cricsheet.org), ODC-BY 1.0.\n";
        for (const zorek::SkippedFile& skipped : report.skipped) {
            std::cout << "  skipped " << skipped.path.toStdString() << ": "
                      << skipped.reason.toStdString() << '\n';
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "zorek-admin: " << error.what() << '\n';
        return 1;
    }
}

int exportCsv(QStringList arguments)
{
    const QString folder = takeFolder(arguments);
    if (arguments.size() != 1) {
        printUsage();
        return 2;
    }
    try {
        auto session = openFolder(folder);
        zorek::ExportCsv(*session, arguments.first());
        std::cout << "Wrote ODI.csv and Players.csv into " << arguments.first().toStdString()
                  << ".\n";
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "zorek-admin: " << error.what() << '\n';
        return 1;
    }
}

int migrate(QStringList arguments)
{
    const bool folderGiven = arguments.contains(QStringLiteral("--folder"));
    QString folder = takeFolder(arguments);
    if (arguments.size() != 1) {
        printUsage();
        return 2;
    }
    const QString file = arguments.first();
    if (!folderGiven) {
        folder = QFileInfo(file).absolutePath();
    }
    try {
        if (!zorek::IsJetDatabase(file)) {
            std::cerr << "zorek-admin: " << file.toStdString() << " is not a Jet database\n";
            return 1;
        }
        const zorek::JetMigrationReport report
            = zorek::MigrateJetDatabase(file, zorek::LoadSettings(folder).databasePassword);
        std::cout << "Migrated " << file.toStdString() << ": ODI " << report.matches
                  << " row(s), Login " << report.logins << ", Players " << report.players
                  << ".\nThe original is kept as " << report.keptAs.toStdString() << ".\n";
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "zorek-admin: " << error.what() << "; " << file.toStdString()
                  << " is left as it was\n";
        return 1;
    }
}

int resetLogin(QStringList arguments)
{
    const QString folder = takeFolder(arguments);
    std::optional<QString> user;
    if (arguments.size() == 2 && arguments[0] == QStringLiteral("--user")) {
        user = arguments[1];
    } else if (!arguments.isEmpty()) {
        printUsage();
        return 2;
    }
    try {
        // The file opens first: a wrong folder or database password is said before
        // anyone types a new password.
        auto session = openFolder(folder);
        const auto password
            = loginPassword(QStringLiteral("New login password: "), "nothing was changed");
        if (!password) {
            return 1;
        }
        const QString name = zorek::ResetLoginPassword(*session, user, *password);
        zorek::CloseDataBase(session);
        std::cout << "Set a new login password for " << name.toStdString() << ".\n";
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "zorek-admin: " << error.what() << '\n';
        return 1;
    }
}

} // namespace

int main(int argc, char* argv[])
{
    zorek::TurnOffCoreDumps();
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty()) {
        printUsage();
        return 2;
    }
    const QString command = arguments.takeFirst();
    if (command == QStringLiteral("create")) {
        return create(arguments);
    }
    if (command == QStringLiteral("pages")) {
        return pages(arguments);
    }
    if (command == QStringLiteral("import-cricsheet")) {
        return importCricsheet(arguments);
    }
    if (command == QStringLiteral("export-csv")) {
        return exportCsv(arguments);
    }
    if (command == QStringLiteral("migrate")) {
        return migrate(arguments);
    }
    if (command == QStringLiteral("reset-login")) {
        return resetLogin(arguments);
    }
    printUsage();
    return 2;
}
