#include "JetIsolatedReader.h"

#include "JetTablesWire.h"
#include "StoreError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <chrono>

namespace zorek {

namespace {

constexpr auto kLongestRead = std::chrono::minutes(2);
const QString kProgramName = QStringLiteral("zorek-jet-reader");

[[noreturn]] void fail(const std::string& what)
{
    throw StoreError(StoreError::Kind::OpenFailed, what);
}

bool isProgram(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

} // namespace

QString JetReaderProgram()
{
    const QString chosen = qEnvironmentVariable("ZOREK_JET_READER");
    if (!chosen.isEmpty()) {
        return isProgram(chosen) ? chosen : QString();
    }
    if (QCoreApplication::instance() == nullptr) {
        return {};
    }
    const QDir own(QCoreApplication::applicationDirPath());
    // Beside the program in the build folder; in its helpers' folder once installed.
    for (const QString& candidate : { own.filePath(kProgramName),
             own.filePath(QStringLiteral(ZOREK_HELPERS_FROM_BINDIR "/") + kProgramName) }) {
        if (isProgram(candidate)) {
            return QDir::cleanPath(candidate);
        }
    }
    return {};
}

std::vector<JetTable> ReadJetTablesApart(const QString& path, const QStringList& tables)
{
    const QString program = JetReaderProgram();
    if (program.isEmpty()) {
        fail("the Jet reader (" + kProgramName.toStdString() + ") is not installed");
    }
    QProcess reader;
    reader.setProgram(program);
    reader.setArguments(QStringList { QFileInfo(path).absoluteFilePath() } + tables);
    reader.setProcessChannelMode(QProcess::SeparateChannels);
    reader.setStandardInputFile(QProcess::nullDevice());
    reader.start(QIODevice::ReadOnly);
    if (!reader.waitForStarted()) {
        fail("the Jet reader could not be started: " + reader.errorString().toStdString());
    }
    const auto limit = std::chrono::duration_cast<std::chrono::milliseconds>(kLongestRead);
    if (!reader.waitForFinished(static_cast<int>(limit.count()))) {
        reader.kill();
        reader.waitForFinished();
        fail("the Jet file could not be read (the reader did not finish in time)");
    }
    if (reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) {
        fail("the Jet file could not be read (the reader stopped on a damaged page)");
    }
    return ReceiveJetTables(reader.readAllStandardOutput(), tables.size());
}

} // namespace zorek
