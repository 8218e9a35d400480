#include "OpenFailureText.h"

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
    case OpenFailure::WrongPassword:
        text = QStringLiteral("The database password in zorek.ini does not open Info.mdb.");
        break;
    case OpenFailure::Damaged:
        text = QStringLiteral("Info.mdb is damaged or is not a ZOREK database.");
        break;
    case OpenFailure::NotWritable:
        text = QStringLiteral(
            "Info.mdb cannot be written: check the permissions of the file and its folder.");
        break;
    }
    return text + u'\r' + path + (detail.isEmpty() ? QString() : u'\r' + detail);
}

} // namespace zorek
