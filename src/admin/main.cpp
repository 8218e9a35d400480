// zorek-admin: looks after ZOREK's database file from the command line.
#include "AdminCommands.h"
#include "CorrectCommand.h"
#include "CsvExport.h"
#include "TerminalPassword.h"
#include "XlsxExport.h"
#include "app/CoreDumps.h"
#include "app/FolderDataBase.h"
#include "app/OpenFailureText.h"
#include "app/ProcessMemory.h"
#include "app/Settings.h"
#include "cricsheet/CricsheetImport.h"
#include "cricsheet/ImportSummary.h"
#include "cricsheet/ImportTimeLeft.h"
#include "queries/FullScorecard.h"
#include "queries/RecordColumns.h"
#include "queries/RecordNames.h"
#include "queries/Records.h"
#include "queries/ScorecardPage.h"
#include "store/FailureReason.h"
#include "store/JetMigration.h"
#include "store/Leftovers.h"
#include "store/PageCache.h"
#include "store/PrivateFiles.h"
#include "store/Session.h"
#include "store/WriterLock.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStringList>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <memory>
#include <stdexcept>

namespace {

// Exit codes: 0 done, 1 failed (nothing or not everything done), 2 a command line
// that could not be understood.
constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

const char* const kOverview
    = "Usage: zorek-admin COMMAND [OPTIONS]\n"
      "\n"
      "Looks after ZOREK's database (Info.mdb and zorek.ini in the application folder).\n"
      "\n"
      "Commands:\n"
      "  create            make a new Info.mdb, optionally with 18 demo matches\n"
      "  import-cricsheet  store the ODIs of Cricsheet JSON files\n"
      "  export-csv        write ODI.csv and Players.csv (for tools)\n"
      "  export-xlsx       write a spreadsheet workbook that keeps every value as stored\n"
      "  migrate           turn an older installation's Jet 4 Info.mdb into a ZOREK database\n"
      "  reset-login       set a new login password for an operator who forgot it\n"
      "  change-key        change the database password of Info.mdb and zorek.ini\n"
      "  records           print a record of the imported matches as CSV\n"
      "  history           print the history of every change as CSV\n"
      "  correct           put a stored card right, its scorecard and careers following\n"
      "  scorecard         print the whole scorecard of an imported match as a page\n"
      "  pages             put the pages that come with ZOREK into the folder\n"
      "\n"
      "Options:\n"
      "  -h, --help        this help; COMMAND --help tells about one command\n"
      "  -v, --version     the version\n"
      "\n"
      "The application folder is ZOREK_HOME when set; else the program's own folder when\n"
      "it holds Info.mdb or zorek.ini; else ${XDG_DATA_HOME:-~/.local/share}/zorek.\n"
      "Match data from Cricsheet (cricsheet.org), ODC-BY 1.0.\n";

struct Command
{
    const char* name;
    const char* usage; // what follows "zorek-admin NAME"
    const char* about;
    std::vector<QCommandLineOption> options;
    int (*run)(const QCommandLineParser&);
    bool takesPaths = false;
};

QCommandLineOption folderOption()
{
    return { QStringLiteral("folder"),
        QStringLiteral("the application folder (default: as zorek-admin --help says)"),
        QStringLiteral("DIR") };
}

QCommandLineOption userOption(const char* about)
{
    return { QStringLiteral("user"), QString::fromLatin1(about), QStringLiteral("NAME") };
}

QString folderOf(const QCommandLineParser& parser)
{
    return parser.isSet(QStringLiteral("folder")) ? parser.value(QStringLiteral("folder"))
                                                  : zorek::ApplicationFolder();
}

void complain(const std::string& what)
{
    std::cerr << "zorek-admin: " << what << '\n';
}

std::optional<QString> askTwice(
    const QString& prompt, const char* environment, const char* nothingDone)
{
    if (!zorek::InputIsTerminal()) {
        const QString fromEnvironment = qEnvironmentVariable(environment);
        if (fromEnvironment.isEmpty()) {
            complain(std::string("no terminal to ask for the password; set ") + environment);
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
        complain(std::string("the two passwords differ; ") + nothingDone);
        return std::nullopt;
    }
    return first;
}

// The command being run, as the history names who wrote ("zorek-admin import-cricsheet").
QString& runningCommand()
{
    static QString name;
    return name;
}

// The folder's database; a file that does not open is told in the program's own
// words.
std::unique_ptr<zorek::Session> openFolder(const QString& folder,
    zorek::TableRows rows = zorek::TableRows::Loaded, zorek::Access access = zorek::Access::Write)
{
    const QString path = zorek::DatabasePath(folder);
    // Commands take their turns: one that finds another ZOREK command at the file
    // waits for it to finish (an import of the whole download takes minutes), and
    // one that finds the lock just let go of tries again. The program itself holds
    // the file for as long as it runs: that is told at once.
    QElapsedTimer waited;
    waited.start();
    bool told = false;
    constexpr qint64 kLongestWait = 30 * 60 * 1000;
    constexpr qint64 kLockLetGo = 2000;
    try {
        for (;;) {
            try {
                auto session = zorek::OpenFolderDataBase(folder, rows, access);
                session->history().setWho(runningCommand());
                return session;
            } catch (const zorek::OpenError& error) {
                const bool command = error.failure() == zorek::OpenFailure::InUseByCommand;
                const bool inUse = error.failure() == zorek::OpenFailure::InUse;
                if (!(command && waited.elapsed() < kLongestWait)
                    && !(inUse && waited.elapsed() < kLockLetGo)) {
                    throw;
                }
                if (command && !told) {
                    std::cerr << "Waiting for another ZOREK command to finish with "
                              << path.toStdString() << "...\n";
                    told = true;
                }
                QThread::msleep(100);
            }
        }
    } catch (const zorek::OpenError& error) {
        QString text = zorek::OpenFailureText(error.failure(), path, error.detail());
        if (error.failure() == zorek::OpenFailure::Missing) {
            text += u'\r' + path;
        }
        throw std::runtime_error(text.replace(u'\r', u'\n').toStdString());
    }
}

int create(const QCommandLineParser& parser)
{
    zorek::CreateOptions options;
    options.folder = folderOf(parser);
    if (parser.isSet(QStringLiteral("user"))) {
        options.user = parser.value(QStringLiteral("user"));
    }
    options.demo = parser.isSet(QStringLiteral("demo"));
    const auto password
        = askTwice(QStringLiteral("Login password: "), "ZOREK_LOGIN_PASSWORD", "nothing was made");
    if (!password) {
        return kFailed;
    }
    const zorek::CreateReport report = zorek::CreateNewDatabase(options, *password);
    std::cout << "Made " << report.databasePath.toStdString() << " with the login of "
              << options.user.toStdString();
    if (options.demo) {
        std::cout << " and " << report.demoMatches
                  << " demo matches (from Cricsheet, cricsheet.org, ODC-BY 1.0)";
    }
    std::cout << ".\n";
    if (report.wroteSettings) {
        std::cout << "Wrote zorek.ini beside it, with a database password of its own: Info.mdb "
                     "opens only with it, so keep a copy of zorek.ini with every copy of "
                     "Info.mdb.\n";
    }
    return kDone;
}

int pages(const QCommandLineParser& parser)
{
    const QString folder = folderOf(parser);
    const int written = zorek::InstallShippedPages(folder);
    if (written > 0) {
        std::cout << "Put " << written << " page(s) into " << folder.toStdString() << ".\n";
    }
    return kDone;
}

// "file 812 of 2663, stored 790, skipped 22, about 4 s left", then "working out
// the names and careers, about 20 s left".
std::string progressLine(const zorek::ImportReport& progress, zorek::ImportTimeLeft& timeLeft)
{
    const std::string left = timeLeft.text(progress).toStdString();
    if (progress.settling) {
        return "stored " + std::to_string(progress.stored) + ", skipped "
            + std::to_string(progress.skipped.size()) + "; working out the names and careers, "
            + left;
    }
    return "file " + std::to_string(progress.filesRead) + " of "
        + std::to_string(progress.filesFound) + ", stored " + std::to_string(progress.stored)
        + ", skipped " + std::to_string(progress.skipped.size())
        + (progress.updated > 0 ? ", updated " + std::to_string(progress.updated) : std::string())
        + ", " + left;
}

int importCricsheet(const QCommandLineParser& parser)
{
    const QStringList paths = parser.positionalArguments();
    if (paths.isEmpty()) {
        complain("import-cricsheet: name the files or folders to import; try "
                 "'zorek-admin import-cricsheet --help'");
        return kUsage;
    }
    for (const QString& path : paths) {
        if (!QFileInfo::exists(path)) {
            complain(path.toStdString() + ": no such file or folder; nothing was imported");
            return kFailed;
        }
    }
    const QString folder = folderOf(parser);
    auto session = openFolder(folder);
    const bool terminal = zorek::ErrorIsTerminal();
    QElapsedTimer clock;
    clock.start();
    zorek::ImportTimeLeft timeLeft;
    qint64 lastLine = -1000;
    zorek::ImportChoices choices;
    choices.takeRevisions = parser.isSet(QStringLiteral("take-revisions"));
    const zorek::ImportReport report = zorek::ImportCricsheet(
        *session, paths,
        [&](const zorek::ImportReport& progress) {
            const bool finished = progress.processed == progress.filesFound || progress.settling;
            // A terminal's line redraws a few times a second; a log gets one line every
            // few seconds.
            const qint64 every = terminal ? 200 : 5000;
            if (!finished && clock.elapsed() - lastLine < every) {
                return;
            }
            lastLine = clock.elapsed();
            std::cerr << (terminal ? "\r\033[K" : "") << progressLine(progress, timeLeft)
                      << (terminal ? "" : "\n") << std::flush;
        },
        choices);
    if (terminal) {
        std::cerr << '\n';
    }
    zorek::CloseDataBase(session);
    if (report.stoppedBy) {
        complain("the import stopped: " + report.stoppedBy->toStdString() + "; "
            + std::to_string(report.stored) + " match(es) were stored before it");
        return kFailed;
    }
    // The full list of skipped files goes beside the database, never into whatever
    // folder the terminal stands in.
    const zorek::ImportSummary summary = zorek::SummariseImport(report, QDir(folder));
    std::cout << summary.text.toStdString();
    for (const QString& file : report.replacedCorrections) {
        std::cout << "Took the revision of " << file.toStdString()
                  << " in place of the card corrected by hand; the history keeps it.\n";
    }
    if (!summary.fullListWritten.isEmpty()) {
        std::cout << "The full list of skipped files is in "
                  << summary.fullListWritten.toStdString() << ".\n";
    }
    return report.filesRead == 0 ? kFailed : kDone;
}

int exportCsv(const QCommandLineParser& parser)
{
    const QStringList arguments = parser.positionalArguments();
    if (arguments.size() != 1) {
        complain("export-csv: name one folder to write into; try 'zorek-admin export-csv --help'");
        return kUsage;
    }
    // Streamed, beside the program and other readers.
    auto session = openFolder(folderOf(parser), zorek::TableRows::ColumnsOnly, zorek::Access::Read);
    zorek::RemoveLeftovers(
        arguments.first(), { QStringLiteral("ODI.csv"), QStringLiteral("Players.csv") });
    zorek::ExportCsv(*session, arguments.first());
    std::cout << "Wrote ODI.csv and Players.csv into " << arguments.first().toStdString() << ".\n";
    return kDone;
}

int exportXlsx(const QCommandLineParser& parser)
{
    const QStringList arguments = parser.positionalArguments();
    if (arguments.size() != 1 || !arguments.first().endsWith(QStringLiteral(".xlsx"))) {
        complain("export-xlsx: name the one .xlsx file to write; try 'zorek-admin export-xlsx "
                 "--help'");
        return kUsage;
    }
    // Streamed, beside the program and other readers.
    auto session = openFolder(folderOf(parser), zorek::TableRows::ColumnsOnly, zorek::Access::Read);
    const QFileInfo target(arguments.first());
    zorek::RemoveLeftovers(target.absolutePath(), { target.fileName() });
    zorek::ExportXlsx(*session, arguments.first());
    std::cout << "Wrote the sheets ODI and Players into " << arguments.first().toStdString()
              << ".\n";
    return kDone;
}

int migrate(const QCommandLineParser& parser)
{
    const QStringList arguments = parser.positionalArguments();
    if (arguments.size() != 1) {
        complain("migrate: name the one Jet file to migrate; try 'zorek-admin migrate --help'");
        return kUsage;
    }
    const QString file = arguments.first();
    const QString folder = parser.isSet(QStringLiteral("folder"))
        ? parser.value(QStringLiteral("folder"))
        : QFileInfo(file).absolutePath();
    if (!QFileInfo::exists(file)) {
        complain(file.toStdString() + ": no such file");
        return kFailed;
    }
    if (!zorek::IsJetDatabase(file)) {
        complain(file.toStdString() + " is not a Jet database");
        return kFailed;
    }
    try {
        const zorek::Settings settings = zorek::LoadSettings(folder);
        const zorek::JetMigrationReport report
            = zorek::MigrateJetDatabase(file, settings.databasePassword, settings.cipher);
        std::cout << "Migrated " << file.toStdString() << ": ODI " << report.matches
                  << " row(s), Login " << report.logins << ", Players " << report.players
                  << ".\nThe original is kept as " << report.keptAs.toStdString()
                  << ", readable by you alone: it holds the login password in plain text, so "
                     "delete it once the new file is checked.\n";
        return kDone;
    } catch (const std::exception& error) {
        complain(std::string(error.what()) + "; " + file.toStdString() + " is left as it was");
        return kFailed;
    }
}

int resetLogin(const QCommandLineParser& parser)
{
    std::optional<QString> user;
    if (parser.isSet(QStringLiteral("user"))) {
        user = parser.value(QStringLiteral("user"));
    }
    // The file opens first: a wrong folder or database password is said before
    // anyone types a new password.
    auto session = openFolder(folderOf(parser), zorek::TableRows::ColumnsOnly); // the login only
    const auto password = askTwice(
        QStringLiteral("New login password: "), "ZOREK_LOGIN_PASSWORD", "nothing was changed");
    if (!password) {
        return kFailed;
    }
    const QString name = zorek::ResetLoginPassword(*session, user, *password);
    zorek::CloseDataBase(session);
    std::cout << "Set a new login password for " << name.toStdString() << ".\n";
    return kDone;
}

int records(const QCommandLineParser& parser)
{
    const QStringList arguments = parser.positionalArguments();
    if (arguments.size() != 1) {
        complain("records: name one kind of record; try 'zorek-admin records --help'");
        return kUsage;
    }
    const auto kind = zorek::RecordKindNamed(arguments.first());
    const auto teamKind = zorek::TeamRecordKindNamed(arguments.first());
    if (!kind && !teamKind) {
        complain("records: '" + arguments.first().toStdString()
            + "' is not a kind of record; try 'zorek-admin records --help'");
        return kUsage;
    }
    zorek::RecordFilter filter;
    filter.team = parser.value(QStringLiteral("team"));
    filter.opposition = parser.value(QStringLiteral("opposition"));
    filter.ground = parser.value(QStringLiteral("ground"));
    filter.women = parser.isSet(QStringLiteral("women"));
    filter.result = parser.value(QStringLiteral("result"));
    filter.series = parser.value(QStringLiteral("series"));
    filter.player = parser.value(QStringLiteral("player"));
    if (parser.isSet(QStringLiteral("view"))) {
        const auto view = zorek::RecordViewNamed(parser.value(QStringLiteral("view")));
        if (!view) {
            complain(
                "records: --view takes overall, year, opposition, ground, series or innings, not '"
                + parser.value(QStringLiteral("view")).toStdString() + "'");
            return kUsage;
        }
        filter.view = *view;
    }
    // A view is of one player's record that adds up, or of one team's results or
    // best totals or wins.
    const bool playerView
        = kind && zorek::HasGroupedViews(*kind) && !filter.player.trimmed().isEmpty();
    const bool teamView = teamKind && zorek::HasTeamViews(*teamKind, filter.view)
        && !filter.team.trimmed().isEmpty();
    if (filter.view != zorek::RecordView::Overall && !playerView && !teamView) {
        complain("records: --view " + zorek::RecordViewName(filter.view).toStdString()
            + " takes --player and one of the players' records that add up (most-runs, "
              "most-wickets, most-sixes, ...), or --team and team-results, highest-totals, "
              "lowest-totals or largest-wins (but for innings)");
        return kUsage;
    }
    if (!zorek::IsRecordResult(filter.result)) {
        complain("records: --result takes won, lost, tied or \"no result\", not '"
            + filter.result.toStdString() + "'");
        return kUsage;
    }
    // --from and --to take a year, or a day as yyyy-mm-dd.
    for (auto [name, date] :
        { std::pair { "from", &filter.fromDate }, std::pair { "to", &filter.toDate } }) {
        const QString value = parser.value(QString::fromLatin1(name)).trimmed();
        if (value.size() == 10 && QDate::fromString(value, Qt::ISODate).isValid()) {
            *date = value;
        }
    }
    for (auto [name, target] : { std::pair { "from", &filter.fromYear },
             std::pair { "to", &filter.toYear }, std::pair { "limit", &filter.limit },
             std::pair { "min", &filter.minimum }, std::pair { "innings", &filter.innings },
             std::pair { "position", &filter.position }, std::pair { "wicket", &filter.wicket } }) {
        const QString option = QString::fromLatin1(name);
        const bool bound = option == u"from" || option == u"to";
        if (!parser.isSet(option)
            || (bound && !(option == u"from" ? filter.fromDate : filter.toDate).isEmpty())) {
            continue;
        }
        bool whole = false;
        *target = parser.value(option).toInt(&whole);
        if (!whole || *target < 0) {
            complain(std::string("records: --") + name
                + (bound ? " takes a year or a day (yyyy-mm-dd), not '"
                         : " takes a whole number, not '")
                + parser.value(option).toStdString() + "'");
            return kUsage;
        }
    }
    if (filter.position > 11) {
        complain("records: --position takes a place in the batting order, 1 to 11, not '"
            + parser.value(QStringLiteral("position")).toStdString() + "'");
        return kUsage;
    }
    if (filter.wicket > 10) {
        complain("records: --wicket takes a wicket, 1 to 10, not '"
            + parser.value(QStringLiteral("wicket")).toStdString() + "'");
        return kUsage;
    }
    if (filter.innings > 2) {
        complain("records: --innings takes 1 (batting first) or 2 (batting second), not '"
            + parser.value(QStringLiteral("innings")).toStdString() + "'");
        return kUsage;
    }
    // Queries only, beside the program and other readers.
    auto session = openFolder(folderOf(parser), zorek::TableRows::ColumnsOnly, zorek::Access::Read);
    const zorek::PageCache cache(session->connection(), 64);
    // A typo is told, with the names it may have meant, never answered with an
    // empty record.
    if (const auto unknown = zorek::UnknownFilterName(session->connection(), filter)) {
        complain("records: " + unknown->text().toStdString());
        return kUsage;
    }
    // A player's record reads the scorecards' figures into memory, their tables
    // side by side on readers of their own: quicker, for one record, than the
    // statements' joins of every scorecard row. A team's record reads the
    // matches' rows alone, which its statements do in less than the figures'
    // reading takes.
    const QString folder = folderOf(parser);
    zorek::CurrentRecordColumns columns([folder] {
        return zorek::OpenFolderDataBase(
            folder, zorek::TableRows::ColumnsOnly, zorek::Access::Read);
    });
    const std::vector<zorek::RecordRow> rows = kind
        ? zorek::RecordOf(session->connection(), { kind, std::nullopt }, filter, columns)
        : zorek::RecordOfTeams(session->connection(), *teamKind, filter);
    std::cout << (filter.view != zorek::RecordView::Overall
                && filter.view != zorek::RecordView::Innings
            ? zorek::RecordViewCsv(rows, filter.view)
            : zorek::RecordCsv(rows,
                zorek::IsOneMatchRecord({ kind, teamKind })
                    || filter.view == zorek::RecordView::Innings))
                     .toStdString();
    return kDone;
}

int history(const QCommandLineParser& parser)
{
    if (!parser.positionalArguments().isEmpty()) {
        complain("history: takes no names; try 'zorek-admin history --help'");
        return kUsage;
    }
    const QString since = parser.value(QStringLiteral("since"));
    if (!since.isEmpty() && !QDate::fromString(since, Qt::ISODate).isValid()) {
        complain("history: --since takes a day as 2026-12-25, not '" + since.toStdString() + "'");
        return kUsage;
    }
    qint64 match = 0;
    if (parser.isSet(QStringLiteral("match"))) {
        bool whole = false;
        match = parser.value(QStringLiteral("match")).toLongLong(&whole);
        if (!whole || match <= 0) {
            complain("history: --match takes a match's id, not '"
                + parser.value(QStringLiteral("match")).toStdString() + "'");
            return kUsage;
        }
    }
    // Queries only, beside the program and other readers.
    auto session = openFolder(folderOf(parser), zorek::TableRows::ColumnsOnly, zorek::Access::Read);
    std::cout << zorek::HistoryCsv(zorek::HistoryLines(session->connection(), since, match))
                     .toStdString();
    return kDone;
}

int scorecard(const QCommandLineParser& parser)
{
    const QStringList arguments = parser.positionalArguments();
    bool whole = false;
    const qint64 match = arguments.size() == 1 ? arguments.first().toLongLong(&whole) : 0;
    if (!whole || match <= 0) {
        complain("scorecard: name one match by its id; try 'zorek-admin scorecard --help'");
        return kUsage;
    }
    auto session = openFolder(folderOf(parser), zorek::TableRows::Loaded, zorek::Access::Read);
    const auto card = zorek::FullScorecardOf(*session, match);
    if (!card) {
        complain("scorecard: match " + std::to_string(match)
            + " has no scorecard (it is not in the table, or was typed by hand)");
        return kFailed;
    }
    std::cout << zorek::ScorecardPage(*card).toStdString();
    return kDone;
}

int correct(const QCommandLineParser& parser)
{
    QStringList arguments = parser.positionalArguments();
    if (arguments.size() < 2) {
        complain("correct: name one match and at least one PLACE=VALUE; try 'zorek-admin correct "
                 "--help'");
        return kUsage;
    }
    const QString match = arguments.takeFirst();
    auto session = openFolder(folderOf(parser));
    const zorek::CorrectionRun run = zorek::CorrectFromCommandLine(
        *session, match, arguments, parser.isSet(QStringLiteral("dry-run")));
    if (!run.refused.isEmpty()) {
        complain("correct: " + run.refused.toStdString() + "; nothing was changed");
        return kUsage;
    }
    if (run.changes.isEmpty()) {
        std::cout << "Nothing to change: the card is as it was stored.\n";
        return kDone;
    }
    for (const QString& change : run.changes) {
        std::cout << change.toStdString() << '\n';
    }
    std::cout << (run.written ? "Match corrected.\n" : "Dry run: nothing was changed.\n");
    return kDone;
}

int changeKey(const QCommandLineParser& parser)
{
    const QString folder = folderOf(parser);
    // The file must open with today's password before a new one is asked for.
    {
        auto session = openFolder(folder, zorek::TableRows::ColumnsOnly);
        zorek::CloseDataBase(session);
    }
    const auto password = askTwice(QStringLiteral("New database password: "),
        "ZOREK_DATABASE_PASSWORD", "nothing was changed");
    if (!password) {
        return kFailed;
    }
    zorek::ChangeFolderDataBaseKey(folder, *password);
    std::cout << "Changed the database password of " << zorek::DatabasePath(folder).toStdString()
              << " and " << zorek::SettingsPath(folder).toStdString() << ".\n";
    return kDone;
}

std::vector<Command> commands()
{
    return {
        { "create", "[--folder DIR] [--user NAME] [--demo]",
            "Makes a new Info.mdb in the folder (never overwrites one) and writes a zorek.ini\n"
            "with the defaults when the folder has none. The login password is asked twice on\n"
            "the terminal, or taken from ZOREK_LOGIN_PASSWORD when there is no terminal.",
            { folderOption(),
                userOption("the operator's name shown on the start panel (default: Administrator)"),
                { QStringLiteral("demo"),
                    QStringLiteral("also store 18 real ODIs (Cricsheet, ODC-BY 1.0)") } },
            create },
        { "import-cricsheet", "[--folder DIR] [--take-revisions] PATH...",
            "Stores the ODIs of Cricsheet JSON files (files, folders searched for .json\n"
            "files, or the zip archive as downloaded) as typed cards, each with its whole\n"
            "scorecard, and derives every player's career from the record; matches already\n"
            "in the table are skipped, later revisions replace theirs unless the card was\n"
            "corrected by hand since (--take-revisions takes them all the same, naming each\n"
            "match it replaces). Data: cricsheet.org, ODC-BY 1.0.",
            { folderOption(),
                { QStringLiteral("take-revisions"),
                    QStringLiteral("take later revisions in place of cards corrected by hand") } },
            importCricsheet, true },
        { "export-csv", "[--folder DIR] OUTDIR", "Writes ODI.csv and Players.csv into OUTDIR.",
            { folderOption() }, exportCsv, true },
        { "export-xlsx", "[--folder DIR] FILE.xlsx",
            "Writes a spreadsheet workbook with the sheets ODI and Players: the header row\n"
            "bold and frozen, stored texts as text cells (dates, best bowling and overs as\n"
            "typed), counting columns as numbers.",
            { folderOption() }, exportXlsx, true },
        { "migrate", "[--folder DIR] FILE",
            "Turns an older installation's Jet 4 Info.mdb (FILE) into a ZOREK database in\n"
            "place, keeping the original as FILE.jet. The database password is read from\n"
            "zorek.ini of DIR (default: the folder of FILE).",
            { folderOption() }, migrate, true },
        { "reset-login", "[--folder DIR] [--user NAME]",
            "Sets a new login password (asked twice, or ZOREK_LOGIN_PASSWORD) for an\n"
            "operator who forgot it; the database password of zorek.ini opens the file.",
            { folderOption(), userOption("the login to reset (default: the first)") }, resetLogin },
        { "scorecard", "[--folder DIR] MATCH",
            "Prints the whole scorecard of an imported match (MATCH is its id, as the\n"
            "history names it) as a printable HTML page on standard output: every batter\n"
            "with how out, every bowler, the extras, the fall of wickets, the partnerships,\n"
            "the XIs and the officials.",
            { folderOption() }, scorecard, true },
        { "correct", "[--folder DIR] [--dry-run] MATCH PLACE=VALUE...",
            "Corrects a stored card through the match entry's own correction: MATCH is an\n"
            "imported match's Cricsheet identifier or a typed card's id; each PLACE is a\n"
            "column of the card (Venue, MAN, TRuns1, APR1, ...; award for the man of the\n"
            "match), or a figure of an imported match's scorecard as its page names it:\n"
            "batting.INNINGS.NAME.runs (.balls, .fours, .sixes, .howout),\n"
            "bowling.INNINGS.NAME.wickets (.overs, .maidens, .runs, .wides, .noballs),\n"
            "extras.INNINGS.byes (.legbyes, .wides, .noballs, .penalty). The card's totals,\n"
            "top scorers and bowlers, the careers and the records follow. --dry-run\n"
            "prints what would change; a place that does not exist is refused, exit 2.",
            { folderOption(),
                { QStringLiteral("dry-run"), QStringLiteral("print the changes, write nothing") } },
            correct, true },
        { "change-key", "[--folder DIR]",
            "Changes the database password: Info.mdb is encrypted again under the new one\n"
            "(asked twice, or ZOREK_DATABASE_PASSWORD) and zorek.ini is rewritten. Stopped\n"
            "at any point, the file and zorek.ini still open together.",
            { folderOption() }, changeKey },
        { "records",
            "[--folder DIR] [--team T] [--opposition O] [--ground G] [--from YEAR] "
            "[--to YEAR] [--women] [--result R] [--innings 1|2] [--position N] [--wicket N] "
            "[--series S] [--min "
            "N] "
            "[--view V --player P] "
            "[--limit N] KIND",
            "Prints a record of the imported matches as CSV on standard output: a header\n"
            "row, then rank, person or team, figure, matches and span of years (for one-match\n"
            "rows, the side it was against, the ground and the day). KIND is one\n"
            "of most-runs, most-wickets, highest-innings, best-bowling, most-hundreds,\n"
            "most-awards, most-fifties, most-ducks, most-fours, most-sixes, highest-average\n"
            "(over --min innings, 20 unless given), best-strike-rate (--min balls faced,\n"
            "500), most-maidens, best-economy (--min balls bowled, 600), most-four-wickets,\n"
            "most-five-wickets, most-catches, most-stumpings, highest-partnerships (from the\n"
            "balls; --team is the batting side), best-bowling-average and\n"
            "best-bowling-strike-rate (over --min wickets, 20), most-run-outs,\n"
            "highest-totals, lowest-totals, team-results (played, won, lost, tied, no result,\n"
            "the share won),\n"
            "largest-wins, head-to-head. Men's\n"
            "matches unless --women (where \"India\" is \"India Women\"); a ground by any of\n"
            "its spellings (\"Eden Gardens, Kolkata\"). A team or ground the record does not\n"
            "hold is refused with the closest names it does, exit 2.",
            { folderOption(),
                { QStringLiteral("team"), QStringLiteral("the players' team"),
                    QStringLiteral("T") },
                { QStringLiteral("opposition"), QStringLiteral("the other side"),
                    QStringLiteral("O") },
                { QStringLiteral("ground"), QStringLiteral("the ground"), QStringLiteral("G") },
                { QStringLiteral("from"), QStringLiteral("the first year, or day (yyyy-mm-dd)"),
                    QStringLiteral("YEAR") },
                { QStringLiteral("to"), QStringLiteral("the last year, or day (yyyy-mm-dd)"),
                    QStringLiteral("YEAR") },
                { QStringLiteral("women"), QStringLiteral("women's matches") },
                { QStringLiteral("result"),
                    QStringLiteral("the side's result: won, lost, tied, \"no result\""),
                    QStringLiteral("R") },
                { QStringLiteral("innings"),
                    QStringLiteral("the side batting first (1) or second (2)"),
                    QStringLiteral("1|2") },
                { QStringLiteral("position"),
                    QStringLiteral("the batting records' place in the order (1 and 2 open)"),
                    QStringLiteral("N") },
                { QStringLiteral("wicket"),
                    QStringLiteral("the partnerships for one wicket (1 the openers')"),
                    QStringLiteral("N") },
                { QStringLiteral("series"), QStringLiteral("the series, as the cards name it"),
                    QStringLiteral("S") },
                { QStringLiteral("view"),
                    QStringLiteral("overall, or one player's figures by year, opposition, "
                                   "ground or series, or innings by innings"),
                    QStringLiteral("V") },
                { QStringLiteral("player"), QStringLiteral("the player a view is of"),
                    QStringLiteral("P") },
                { QStringLiteral("min"),
                    QStringLiteral("the least innings or balls an average or a rate is over"),
                    QStringLiteral("N") },
                { QStringLiteral("limit"), QStringLiteral("the first N rows only"),
                    QStringLiteral("N") } },
            records, true },
        { "history", "[--folder DIR] [--since DATE] [--match ID]",
            "Prints the history of every change to the file as CSV on standard output: a\n"
            "header row, then the change's number, when (UTC), who (the login or the\n"
            "command), what (stored, corrected, deleted, undone, redone, imported, series\n"
            "facts, player, login), the table and row, and the row's values before and\n"
            "after (JSON; the login's are never kept).",
            { folderOption(),
                { QStringLiteral("since"), QStringLiteral("from this day on (2026-12-25)"),
                    QStringLiteral("DATE") },
                { QStringLiteral("match"), QStringLiteral("the changes of one match's row"),
                    QStringLiteral("ID") } },
            history },
        { "pages", "[--folder DIR]",
            "Puts the pages that come with ZOREK (load.htm) into the folder where they are\n"
            "missing.",
            { folderOption() }, pages },
    };
}

void printCommandHelp(const Command& command)
{
    std::cout << "Usage: zorek-admin " << command.name << ' ' << command.usage << "\n\n"
              << command.about << "\n\nOptions:\n";
    for (const QCommandLineOption& option : command.options) {
        std::string names = "--" + option.names().first().toStdString();
        if (!option.valueName().isEmpty()) {
            names += ' ' + option.valueName().toStdString();
        }
        names.resize(std::max<std::size_t>(names.size() + 2, 18), ' ');
        std::cout << "  " << names << option.description().toStdString() << '\n';
    }
    std::cout << "  -h, --help        this help\n";
}

// A command line split into its command and everything else, in order.
struct CommandLine
{
    QString command; // empty when no word names one
    QStringList arguments;
};

// The options of any command that take a value ("--folder DIR").
QStringList valueOptions(const std::vector<Command>& all)
{
    QStringList names;
    for (const Command& command : all) {
        for (const QCommandLineOption& option : command.options) {
            if (!option.valueName().isEmpty()) {
                for (const QString& name : option.names()) {
                    names.append(QStringLiteral("--") + name);
                    names.append(u'-' + name);
                }
            }
        }
    }
    return names;
}

CommandLine splitCommandLine(const QStringList& given, const QStringList& valueOptions)
{
    CommandLine line;
    for (qsizetype i = 0; i < given.size(); ++i) {
        const QString& word = given[i];
        if (!line.command.isEmpty() || word == QStringLiteral("--")) {
            line.arguments.append(given.mid(i));
            break;
        }
        if (word.startsWith(u'-')) {
            line.arguments.append(word);
            if (valueOptions.contains(word) && i + 1 < given.size()) {
                line.arguments.append(given[++i]);
            }
            continue;
        }
        line.command = word;
    }
    return line;
}

int runCommand(const Command& command, const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const QCommandLineOption& option : command.options) {
        parser.addOption(option);
    }
    const QCommandLineOption help(
        { QStringLiteral("h"), QStringLiteral("help") }, QStringLiteral("this help"));
    parser.addOption(help);
    if (!parser.parse(QStringList { QStringLiteral("zorek-admin") } + arguments)) {
        // Qt's sentence ends with its own full stop; ours goes on after it.
        QString why = parser.errorText();
        while (why.endsWith(u'.')) {
            why.chop(1);
        }
        complain(std::string(command.name) + ": " + why.toStdString() + "; try 'zorek-admin "
            + command.name + " --help'");
        return kUsage;
    }
    if (parser.isSet(help)) {
        printCommandHelp(command);
        return kDone;
    }
    if (!command.takesPaths && !parser.positionalArguments().isEmpty()) {
        complain(std::string(command.name) + ": unexpected '"
            + parser.positionalArguments().first().toStdString() + "'; try 'zorek-admin "
            + command.name + " --help'");
        return kUsage;
    }
    const bool namesFolder = std::any_of(
        command.options.begin(), command.options.end(), [](const QCommandLineOption& option) {
            return option.names().contains(QStringLiteral("folder"));
        });
    const QString folder = namesFolder ? folderOf(parser) : zorek::ApplicationFolder();
    try {
        // What an interrupted earlier run left in the application folder goes first.
        zorek::RemoveLeftovers(folder, zorek::ProgramFiles());
        runningCommand() = QStringLiteral("zorek-admin ") + QString::fromLatin1(command.name);
        return command.run(parser);
    } catch (const zorek::StoreError& error) {
        // The engine's own words ("database disk image is malformed") are told
        // as the program tells them.
        complain((zorek::IsDamagedFile(error)
                ? zorek::OpenFailureText(zorek::OpenFailure::Damaged, zorek::DatabasePath(folder))
                      .replace(u'\r', u'\n')
                : zorek::FailureReason(error))
                     .toStdString());
        return kFailed;
    } catch (const std::exception& error) {
        complain(error.what());
        return kFailed;
    }
}

} // namespace

int main(int argc, char* argv[])
{
    // Before anything makes a file: every file and folder is the operator's alone.
    zorek::MakeNewFilesPrivate();
    // Before any thread starts: what the import's readers let go of goes back.
    zorek::KeepFreedMemoryReturnable();
    zorek::TurnOffCoreDumps();
    // Another opener of the file learns that a command, not the program, has it.
    zorek::SetWriterOfThisProgram(zorek::Writer::Command);
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zorek-admin"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZOREK_VERSION));
    const QStringList given = QCoreApplication::arguments().mid(1);
    if (given.isEmpty()) {
        std::cerr << kOverview;
        return kUsage;
    }
    const std::vector<Command> all = commands();
    const auto named = [&](const QString& name) -> const Command* {
        for (const Command& command : all) {
            if (name == QString::fromLatin1(command.name)) {
                return &command;
            }
        }
        return nullptr;
    };
    // "help COMMAND" is "COMMAND --help".
    if (given.first() == QStringLiteral("help") && given.size() > 1) {
        if (const Command* command = named(given[1])) {
            printCommandHelp(*command);
            return kDone;
        }
    }
    // The command is the first word that is no option nor an option's value, so
    // the options may come before it as well as after.
    const CommandLine line = splitCommandLine(given, valueOptions(all));
    const QString first = line.command;
    const auto given1 = [&](const char* a, const char* b) {
        return line.arguments.contains(QString::fromLatin1(a))
            || line.arguments.contains(QString::fromLatin1(b));
    };
    if (first == QStringLiteral("help") && !line.arguments.isEmpty()
        && !line.arguments.first().startsWith(u'-')) {
        complain("'" + line.arguments.first().toStdString()
            + "' is not a command; try 'zorek-admin --help'");
        return kUsage;
    }
    if (first == QStringLiteral("help") || (first.isEmpty() && given1("--help", "-h"))) {
        std::cout << kOverview;
        return kDone;
    }
    if (first.isEmpty() && given1("--version", "-v")) {
        std::cout << "zorek-admin " << ZOREK_VERSION << '\n';
        return kDone;
    }
    if (first.isEmpty()) {
        complain("name a command; try 'zorek-admin --help'");
        return kUsage;
    }
    if (const Command* command = named(first)) {
        return runCommand(*command, line.arguments);
    }
    // Appended piece by piece: GCC 12 warns (wrongly) about a literal joined in
    // front of a temporary std::string.
    std::string message = "'";
    message += first.toStdString();
    message += "' is not a command; try 'zorek-admin --help'";
    complain(message);
    return kUsage;
}
