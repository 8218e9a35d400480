#include "FolderDataBase.h"

#include "CipherMisfit.h"
#include "IniText.h"
#include "Settings.h"
#include "store/OpenFailure.h"
#include "store/Secrets.h"

#include <QFileInfo>
#include <QStorageInfo>

#include <stdexcept>
#include <string>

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

namespace {

// An earlier change-key wrote a password holding \ or " (and nothing that made
// it quote) with its escapes but without quotes, which the reader takes as they
// stand: every open then failed as a wrong password. Read as it was meant, the
// password opens the file, and zorek.ini is written again the right way.
std::unique_ptr<Session> openWithOlderWriting(
    const QString& folder, const Settings& settings, TableRows rows, Access access)
{
    if (!settings.databasePassword.contains(u'\\')) {
        return nullptr;
    }
    QString meant = IniText::escapesRead(settings.databasePassword);
    std::unique_ptr<Session> session;
    try {
        session = OpenDataBase(DatabasePath(folder), meant, settings.cipher, rows, access);
    } catch (const OpenError& error) {
        WipeSecret(meant);
        if (error.failure() != OpenFailure::WrongPassword) {
            throw;
        }
        return nullptr;
    }
    SettingValues keys = PasswordKeys(meant);
    if (settings.pendingPassword) {
        keys = PendingPasswordKeys(*settings.pendingPassword);
        keys.insert(keys.begin(), PasswordKeys(meant).front());
    }
    WriteSettings(folder, keys);
    WipeSecret(meant);
    return session;
}

std::unique_ptr<Session> openWithSettings(
    const QString& folder, const Settings& settings, TableRows rows, Access access)
{
    const QString path = DatabasePath(folder);
    if (settings.problem) {
        throw OpenError(OpenFailure::BadSettings, "zorek.ini cannot be used", *settings.problem);
    }
    try {
        // The old password first: a change cut short is rolled back by the file's
        // own journal, which only the key it was written with can read.
        return OpenDataBase(path, settings.databasePassword, settings.cipher, rows, access);
    } catch (const OpenError& error) {
        if (error.failure() != OpenFailure::WrongPassword) {
            throw;
        }
        if (auto session = openWithOlderWriting(folder, settings, rows, access)) {
            return session;
        }
        if (!settings.pendingPassword || settings.pendingPassword->isEmpty()) {
            throw;
        }
    }
    auto session = OpenDataBase(path, *settings.pendingPassword, settings.cipher, rows, access);
    finishKeyChange(folder, *settings.pendingPassword);
    return session;
}

} // namespace

std::unique_ptr<Session> OpenFolderDataBase(const QString& folder, TableRows rows, Access access)
{
    Settings settings = LoadSettings(folder);
    try {
        auto session = openWithSettings(folder, settings, rows, access);
        forget(settings);
        return session;
    } catch (const OpenError& error) {
        // A right password under a cipher setting that is not the file's is told
        // as the setting it is, not as a wrong password.
        std::optional<QString> misfit;
        if (error.failure() == OpenFailure::WrongPassword) {
            misfit = CipherMisfit(DatabasePath(folder), settings);
        }
        forget(settings);
        if (misfit) {
            throw OpenError(
                OpenFailure::BadSettings, "a cipher setting is not the file's", *misfit);
        }
        throw;
    } catch (...) {
        forget(settings);
        throw;
    }
}

namespace {

// Re-encrypting writes every page into the journal first: the disk must hold the
// file's size again, and some room for the settings.
void checkRoomForRekey(const QString& path)
{
    const qint64 needed = QFileInfo(path).size() + (1 << 20);
    const QStorageInfo disk(QFileInfo(path).absolutePath());
    if (disk.isValid() && disk.bytesAvailable() >= 0 && disk.bytesAvailable() < needed) {
        throw std::runtime_error("there is not enough free space beside " + path.toStdString()
            + " to encrypt it again (" + std::to_string(needed >> 20) + " MB needed, "
            + std::to_string(disk.bytesAvailable() >> 20) + " MB free); the password is unchanged");
    }
}

} // namespace

void ChangeFolderDataBaseKey(const QString& folder, const QString& newPassword)
{
    if (newPassword.isEmpty()) {
        throw std::runtime_error("the new database password must not be empty");
    }
    const QString path = DatabasePath(folder);
    // Re-encrypting needs no row in memory.
    auto session = OpenFolderDataBase(folder, TableRows::ColumnsOnly);
    checkRoomForRekey(path);
    Settings settings = LoadSettings(folder);
    const auto forgetAll = [&settings] { forget(settings); };
    if (QString failure; !WriteSettings(folder, PendingPasswordKeys(newPassword), &failure)) {
        forgetAll();
        throw std::runtime_error("cannot write " + SettingsPath(folder).toStdString() + ": "
            + failure.toStdString() + "; the password is unchanged");
    }
    try {
        session->changeKey(newPassword);
    } catch (...) {
        CloseDataBase(session);
        WriteSettings(folder, { { QStringLiteral("Database/NewPassword"), std::nullopt } });
        forgetAll();
        throw;
    }
    CloseDataBase(session);
    // The engine reports a re-encryption that could not be written (a full disk) as
    // done: only the file itself, opened under the new password, tells.
    if (!KeyOpensFile(path, newPassword, settings.cipher)) {
        const bool oldOpens = KeyOpensFile(path, settings.databasePassword, settings.cipher);
        forgetAll();
        if (oldOpens) {
            // zorek.ini goes back to the old password alone; should even that fail,
            // the old password it still names first opens the file.
            WriteSettings(folder, { { QStringLiteral("Database/NewPassword"), std::nullopt } });
            throw std::runtime_error(path.toStdString()
                + " could not be encrypted again (the disk may be full); the password is "
                  "unchanged");
        }
        throw std::runtime_error(path.toStdString()
            + " opens with neither password after the change; zorek.ini keeps both");
    }
    forgetAll();
    if (!finishKeyChange(folder, newPassword)) {
        throw std::runtime_error("the file has the new password, but "
            + SettingsPath(folder).toStdString()
            + " could not be rewritten; it opens with either until the next start finishes it");
    }
}

} // namespace zorek
