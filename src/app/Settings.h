#pragma once

#include <QString>

namespace zorek {

// The three settings of the program, read from zorek.ini in the application
// folder. A missing file or key gives the default.
struct Settings
{
    QString databasePassword = QStringLiteral("Tobrin7Kale");
    QString applicationTitle = QStringLiteral("ZOREK");
    QString webAddress = QStringLiteral("https://zorek.example.org");
};

Settings LoadSettings(const QString& applicationFolder);

// The folder that holds Info.mdb, zorek.ini and the pages: ZOREK_HOME when the
// environment names one, otherwise the folder of the program file.
QString ApplicationFolder();

// Info.mdb in the given folder.
QString DatabasePath(const QString& applicationFolder);

} // namespace zorek
