// Makes a folder the program can open: a synthetic database of so many matches,
// its settings, and a login of the password in ZOREK_LOGIN_PASSWORD, for
// measuring the real program on a large record (bench/program_memory.sh).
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
    bool counted = false;
    const int count = arguments.size() == 3 ? arguments[2].toInt(&counted) : 0;
    const QString login = qEnvironmentVariable("ZOREK_LOGIN_PASSWORD");
    if (!counted || count < 1 || login.isEmpty()) {
        std::fputs(
            "usage: ZOREK_LOGIN_PASSWORD=... zorek_bench_make_database FOLDER COUNT\n", stderr);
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
        CreateSyntheticDatabase(path, kBenchPassword, count);
        WriteBenchSettings(folder);
        const auto session = OpenDataBase(path, kBenchPassword, kBenchCipher);
        ResetLoginPassword(*session, std::nullopt, login);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
