#include "OpenFailureText.h"

#include "Settings.h"

namespace zorek {

QString OpenFailureText(OpenFailure failure, const QString& path, const QString& detail)
{
    QString text;
    switch (failure) {
    case OpenFailure::Missing:
    case OpenFailure::Other:
        return QStringLiteral("Database Not Found.");
    case OpenFailure::InUse:
        text = QStringLiteral("ZOREK is already running with this database.");
        break;
    case OpenFailure::InUseByCommand:
        text = QStringLiteral("Another ZOREK command is using this database.");
        break;
    case OpenFailure::WrongPassword:
        text = QStringLiteral("The database password in zorek.ini does not open Info.mdb.");
        break;
    case OpenFailure::Damaged:
        text = QStringLiteral("Info.mdb is damaged or is not a ZOREK database.");
        break;
    case OpenFailure::BadSettings:
        // The detail names the setting and what it must be.
        return detail;
    case OpenFailure::NotAFile:
        text = QStringLiteral("Info.mdb is not a file ZOREK can open (a folder or a pipe stands "
                              "at its name or at its journal's).");
        break;
    case OpenFailure::NotWritable:
        text = QStringLiteral(
            "Info.mdb cannot be written: check the permissions of the file and its folder.");
        break;
    }
    return text + u'\r' + path + (detail.isEmpty() ? QString() : u'\r' + detail);
}

QString MissingDatabaseText(const QString& folder)
{
    // The folder is named in the command only where the program would not look by
    // itself.
    const bool ownFolder = folder == ApplicationFolder();
    return QStringLiteral("Database Not Found.\r\rZOREK looked in ") + folder
        + QStringLiteral(".\rTo make a database there (with 18 real matches to start from), run:\r"
                         "zorek-admin create --demo")
        + (ownFolder ? QString() : QStringLiteral(" --folder \"") + folder + u'"');
}

} // namespace zorek
