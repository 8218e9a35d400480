// Importing a Cricsheet download's worth of ODIs: 2,500 files of real matches
// (the 14 test files, each written again under new dates so none is a repeat).
#include "admin/CricsheetImport.h"
#include "store/Session.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace zorek;

namespace {

constexpr int kFiles = 2500;
const QString kPassword = QStringLiteral("bench-password");

// Writes the copies; returns the bytes written.
qint64 writeCopies(const QString& folder)
{
    QDir source(QStringLiteral(ZOREK_CRICSHEET_DIR));
    const QStringList names
        = source.entryList({ QStringLiteral("*.json") }, QDir::Files, QDir::Name);
    std::vector<QJsonObject> matches;
    for (const QString& name : names) {
        QFile file(source.filePath(name));
        if (file.open(QIODevice::ReadOnly)) {
            matches.push_back(QJsonDocument::fromJson(file.readAll()).object());
        }
    }
    qint64 bytes = 0;
    QDate date(1975, 1, 1);
    for (int i = 0; i < kFiles; ++i) {
        QJsonObject match = matches[static_cast<std::size_t>(i) % matches.size()];
        QJsonObject info = match.value(u"info").toObject();
        info.insert(QStringLiteral("dates"), QJsonArray { date.toString(Qt::ISODate) });
        match.insert(QStringLiteral("info"), info);
        date = date.addDays(3);
        QFile out(QDir(folder).filePath(QStringLiteral("%1.json").arg(i, 5, 10, QChar(u'0'))));
        if (out.open(QIODevice::WriteOnly)) {
            bytes += out.write(QJsonDocument(match).toJson(QJsonDocument::Indented));
        }
    }
    return bytes;
}

void BM_ImportCricsheet(benchmark::State& state)
{
    QTemporaryDir files;
    const qint64 bytes = writeCopies(files.path());
    int stored = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir data;
        const QString path = QDir(data.path()).filePath(QStringLiteral("Info.mdb"));
        CreateDataBase(path, kPassword, nullptr);
        auto session = OpenDataBase(path, kPassword);
        state.ResumeTiming();
        stored = ImportCricsheet(*session, { files.path() }).stored;
        state.PauseTiming();
        CloseDataBase(session);
        state.ResumeTiming();
    }
    state.counters["stored"] = stored;
    state.counters["json_MB"] = static_cast<double>(bytes) / 1e6;
}

BENCHMARK(BM_ImportCricsheet)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
