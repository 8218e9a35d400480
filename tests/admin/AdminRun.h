#pragma once

// zorek-admin run as the operator runs it: a separate process, no terminal, the
// passwords it would ask for given in the environment.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace zorek::testing {

struct AdminRun
{
    int exitCode;
    QString out, err;
};

inline AdminRun admin(const QStringList& arguments, const QString& loginPassword = QString(),
    const QString& databasePassword = QString(), const QString& workingFolder = QString())
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ZOREK_LOGIN_PASSWORD"), loginPassword);
    environment.insert(QStringLiteral("ZOREK_DATABASE_PASSWORD"), databasePassword);
    process.setProcessEnvironment(environment);
    if (!workingFolder.isEmpty()) {
        process.setWorkingDirectory(workingFolder);
    }
    process.start(QStringLiteral(ZOREK_ADMIN), arguments);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(60000));
    return { process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
        QString::fromUtf8(process.readAllStandardError()) };
}

} // namespace zorek::testing
