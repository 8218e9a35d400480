// Makes a folder the program can open: a synthetic database of so many matches
// (and players, 3,000 unless told), its settings, and a login of the password in
// ZOREK_LOGIN_PASSWORD, for measuring the real program on a large record
// (bench/program_memory.sh).
#include "SyntheticMatches.h"
#include "admin/AdminCommands.h"
#include "store/Session.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <exception>

using namespace zorek;
using namespace zorek::bench;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    bool counted = arguments.size() == 3 || arguments.size() == 4;
    bool playersCounted = true;
    const int count = counted ? arguments[2].toInt(&counted) : 0;
    const int players = arguments.size() == 4 ? arguments[3].toInt(&playersCounted) : 3000;
    const QString login = qEnvironmentVariable("ZOREK_LOGIN_PASSWORD");
    if (!counted || !playersCounted || count < 1 || players < 1 || login.isEmpty()) {
        std::fputs(
            "usage: ZOREK_LOGIN_PASSWORD=... zorek_bench_make_database FOLDER COUNT [PLAYERS]\n",
            stderr);
        return 2;
    }
    const QString folder = arguments[1];
    const QString path = QDir(folder).filePath(QStringLiteral("Info.mdb"));
    if (QFileInfo::exists(path) || !QDir().mkpath(folder)) {
        std::fprintf(stderr, "%s: holds a database already, or cannot be made\n",
            qPrintable(QDir::toNativeSeparators(folder)));
        return 1;
    }
    try {
        CreateSyntheticDatabase(path, kBenchPassword, count, players);
        WriteBenchSettings(folder);
        const auto session = OpenDataBase(path, kBenchPassword, kBenchCipher);
        ResetLoginPassword(*session, std::nullopt, login);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
