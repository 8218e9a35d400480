/*
 * Sets up a new database folder and repairs access to an existing database. Creation runs in a
 * fixed order: the inputs and the folder are checked, the settings are written and read back, the
 * database is made with its login row, and the shipped pages are put beside it. The settings file
 * carries the database password and cipher from one step to the next, so it must exist before the
 * database does. Failures found here are thrown as std::runtime_error with a text for the
 * operator.
 */
#include "AdminCommands.h"

#include "DemoMatches.h"
#include "ShippedResources.h"
#include "app/LoginCheck.h"
#include "app/Settings.h"
#include "store/FailureReason.h"
#include "store/PrivateFiles.h"
#include "store/Secrets.h"
#include "store/Session.h"
#include "store/StoreError.h"
#include "store/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace zorek {

namespace {

// The settings a new database is made with, written before the file exists: a
// zorek.ini with the defaults when the folder has none (so the operator sees what
// can be set), and in any case the cipher settings of the new file. Returns
// whether zorek.ini was new.
bool writeNewDatabaseSettings(const QString& folder, const CipherSettings& cipher)
{
    // Asked before WriteSettings, which creates the file: afterwards the answer would be true in
    // both cases.
    const bool existed = QFileInfo::exists(SettingsPath(folder));
    // With a zorek.ini already there the list starts empty, so only the cipher settings are handed
    // to WriteSettings.
    SettingValues values = existed ? SettingValues() : DefaultSettingKeys();
    // A new zorek.ini gets a database password of its own, never the example
    // every reader of the README knows; one that exists keeps its own.
    QString key;
    if (!existed) {
        key = RandomDatabasePassword();
        for (auto& [name, value] : values) {
            // The key's name is taken from PasswordKeys, not spelled out again here; the password
            // passed in is empty because only the name is used.
            if (name == PasswordKeys(QString()).front().first) {
                value = key;
            }
        }
    }
    const SettingValues cipherKeys = CipherSettingKeys(cipher);
    values.insert(values.end(), cipherKeys.begin(), cipherKeys.end());
    QString failure;
    const bool written = WriteSettings(folder, values, &failure);
    // Both copies of the password, the key and the one in the values, are wiped before the result
    // is looked at, so the throw below leaves with them cleared too.
    WipeSecret(key);
    for (auto& [name, value] : values) {
        if (value) {
            WipeSecret(*value);
        }
    }
    if (!written) {
        throw std::runtime_error(
            "cannot write " + SettingsPath(folder).toStdString() + ": " + failure.toStdString());
    }
    return !existed;
}

} // namespace

CreateReport CreateNewDatabase(const CreateOptions& options, const QString& loginPassword)
{
    if (loginPassword.isEmpty()) {
        throw std::runtime_error("the login password must not be empty");
    }
    if (options.user.isEmpty()) {
        throw std::runtime_error("the user name must not be empty");
    }
    if (const QString why = MakePrivateFolderOrSayWhy(options.folder); !why.isEmpty()) {
        throw std::runtime_error(
            "cannot make the folder " + options.folder.toStdString() + ": " + why.toStdString());
    }
    CreateReport report;
    report.databasePath = DatabasePath(options.folder);
    // Checked before the settings are written: the cipher settings of a new file must not replace
    // those an existing database is opened with.
    if (QFileInfo::exists(report.databasePath)) {
        throw std::runtime_error(
            report.databasePath.toStdString() + " already exists; it is left as it is");
    }
    const CipherSettings cipher = CipherSettings::ForNewDatabases();
    report.wroteSettings = writeNewDatabaseSettings(options.folder, cipher);
    // The password is read back from the folder's settings, so the database gets the one stored
    // there, whether just generated or already present.
    Settings settings = LoadSettings(options.folder);
    const QString hash = HashLoginPassword(loginPassword);

    try {
        // The function passed in fills the new database through its session: the name for the
        // history first, then the login row and, if asked for, the demo matches.
        CreateDataBase(
            report.databasePath, settings.databasePassword,
            [&](Session& session) {
                session.history().setWho(QStringLiteral("zorek-admin create"));
                OpenTable& login = session.login();
                OpenTable::NewRow row = login.addNew();
                row.set(login.column(u"User"), options.user);
                row.set(login.column(u"Pass"), hash);
                login.append(row);
                if (options.demo) {
                    report.demoMatches = StoreDemoMatches(session);
                }
            },
            cipher);
    } catch (const StoreError& error) {
        WipeSecret(settings.databasePassword);
        // Nothing was made: the zorek.ini made for it goes too.
        if (report.wroteSettings) {
            // Only a zorek.ini made by this call is removed; one the operator already had stays.
            QFile::remove(SettingsPath(options.folder));
        }
        throw std::runtime_error("cannot make " + report.databasePath.toStdString() + ": "
            + FailureReason(error).toStdString() + "; nothing was made");
    }
    WipeSecret(settings.databasePassword);
    report.wrotePages = InstallShippedPages(options.folder);
    return report;
}

QString ResetLoginPassword(
    Session& session, const std::optional<QString>& user, const QString& loginPassword)
{
    if (loginPassword.isEmpty()) {
        throw std::runtime_error("the login password must not be empty");
    }
    OpenTable& login = session.login();
    // The cursor carries the choice of row: it stands on the first login, and stays there when no
    // user is named. At the end straight after moveFirst, the table is empty.
    login.moveFirst();
    if (login.eof()) {
        const QString name = user.value_or(CreateOptions {}.user);
        OpenTable::NewRow row = login.addNew();
        row.set(login.column(u"User"), name);
        row.set(login.column(u"Pass"), HashLoginPassword(loginPassword));
        login.append(row);
        return name;
    }
    // A successful find leaves the cursor on the user's row, which the lines below read and
    // change; a failed one throws before anything is stored.
    if (user && !login.find(login.column(u"User"), *user)) {
        throw std::runtime_error("there is no login of " + user->toStdString());
    }
    const QString name = login.text(u"User");
    StoreLoginPassword(login, loginPassword);
    return name;
}

int InstallShippedPages(const QString& folder)
{
    int written = 0;
    for (const QString& name : { QStringLiteral("load.htm") }) {
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo::exists(path)) {
            continue;
        }
        // The resources must be registered before a path under ":/pages/" can be opened.
        InitShippedResources();
        QFile shipped(QStringLiteral(":/pages/") + name);
        // The page is written only if the shipped copy opened; an empty text from WriteWholeFile
        // means success.
        if (!shipped.open(QIODevice::ReadOnly)
            || !WriteWholeFile(path, shipped.readAll(), FileAccess::OwnerOnly).isEmpty()) {
            throw std::runtime_error("cannot write " + path.toStdString());
        }
        ++written;
    }
    return written;
}

} // namespace zorek
