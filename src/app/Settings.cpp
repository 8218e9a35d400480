#include "Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

namespace zorek {

Settings LoadSettings(const QString& applicationFolder)
{
    Settings settings;
    const QSettings file(
        QDir(applicationFolder).filePath(QStringLiteral("zorek.ini")), QSettings::IniFormat);
    settings.databasePassword
        = file.value(QStringLiteral("Database/Password"), settings.databasePassword).toString();
    settings.applicationTitle
        = file.value(QStringLiteral("Application/Title"), settings.applicationTitle).toString();
    settings.webAddress
        = file.value(QStringLiteral("Application/WebAddress"), settings.webAddress).toString();
    return settings;
}

QString ApplicationFolder()
{
    const QString home = qEnvironmentVariable("ZOREK_HOME");
    if (!home.isEmpty()) {
        return QDir(home).absolutePath();
    }
    return QCoreApplication::applicationDirPath();
}

QString DatabasePath(const QString& applicationFolder)
{
    return QDir(applicationFolder).filePath(QStringLiteral("Info.mdb"));
}

} // namespace zorek
