#include "FolderDataBase.h"

#include "Settings.h"
#include "store/OpenFailure.h"
#include "store/Secrets.h"

#include <stdexcept>

namespace zorek {

namespace {

void forget(Settings& settings)
{
    WipeSecret(settings.databasePassword);
    if (settings.pendingPassword) {
        WipeSecret(*settings.pendingPassword);
    }
}

// The key change reached the file: zorek.ini keeps only the new password.
bool finishKeyChange(const QString& folder, const QString& newPassword)
{
    return WriteSettings(folder, PasswordKeys(newPassword));
}

} // namespace

std::unique_ptr<Session> OpenFolderDataBase(const QString& folder, TableRows rows)
{
    Settings settings = LoadSettings(folder);
    const QString path = DatabasePath(folder);
    if (settings.problem) {
        forget(settings);
        throw OpenError(OpenFailure::BadSettings, "zorek.ini cannot be used", *settings.problem);
    }
    try {
        // The old password first: a change cut short is rolled back by the file's
        // own journal, which only the key it was written with can read.
        auto session = OpenDataBase(path, settings.databasePassword, settings.cipher, rows);
        forget(settings);
        return session;
    } catch (const OpenError& error) {
        if (error.failure() != OpenFailure::WrongPassword || !settings.pendingPassword
            || settings.pendingPassword->isEmpty()) {
            forget(settings);
            throw;
        }
    }
    try {
        auto session = OpenDataBase(path, *settings.pendingPassword, settings.cipher, rows);
        finishKeyChange(folder, *settings.pendingPassword);
        forget(settings);
        return session;
    } catch (...) {
        forget(settings);
        throw;
    }
}

void ChangeFolderDataBaseKey(const QString& folder, const QString& newPassword)
{
    if (newPassword.isEmpty()) {
        throw std::runtime_error("the new database password must not be empty");
    }
    // Re-encrypting needs no row in memory.
    auto session = OpenFolderDataBase(folder, TableRows::ColumnsOnly);
    if (QString failure; !WriteSettings(folder, PendingPasswordKeys(newPassword), &failure)) {
        throw std::runtime_error("cannot write " + SettingsPath(folder).toStdString() + ": "
            + failure.toStdString() + "; the password is unchanged");
    }
    session->changeKey(newPassword);
    CloseDataBase(session);
    if (!finishKeyChange(folder, newPassword)) {
        throw std::runtime_error("the file has the new password, but "
            + SettingsPath(folder).toStdString()
            + " could not be rewritten; it opens with either until the next start finishes it");
    }
}

} // namespace zorek
