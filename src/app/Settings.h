#pragma once

#include "store/CipherSettings.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace zorek {

// The settings of the program, read from zorek.ini in the application folder. A
// missing file or key gives the default.
struct Settings
{
    QString databasePassword = QStringLiteral("Tobrin7Kale");
    QString applicationTitle = QStringLiteral("ZOREK");
    QString webAddress = QStringLiteral("https://zorek.example.org");
    // How Info.mdb is encrypted ([Database] PageSize, KdfIterations, KdfAlgorithm,
    // HmacAlgorithm); the files made before these settings existed when absent.
    CipherSettings cipher = CipherSettings::Existing();
    // The new database password while a key change is under way ([Database]
    // NewPassword): the file opens with one of the two.
    std::optional<QString> pendingPassword;
    // Why zorek.ini cannot be used as it stands ("zorek.ini: PageSize must be a power
    // of two from 512 to 65536, not 3."), or nothing.
    std::optional<QString> problem;
};

Settings LoadSettings(const QString& applicationFolder);

// zorek.ini in the given folder.
QString SettingsPath(const QString& applicationFolder);

// Keys of zorek.ini ("Database/Password") with their values; nothing removes
// the key.
using SettingValues = std::vector<std::pair<QString, std::optional<QString>>>;

// Writes the given keys into the folder's zorek.ini, keeping every other key; the
// file is replaced whole (never half written) and is the owner's alone. Returns
// false when the file could not be written.
// Why it could not be written goes into failure when one is given.
bool WriteSettings(
    const QString& applicationFolder, const SettingValues& values, QString* failure = nullptr);

// The keys, for WriteSettings: the defaults a new zorek.ini shows; the cipher
// settings; the new database password noted while a key change is under way; the
// database password alone once it is done.
SettingValues DefaultSettingKeys();
SettingValues CipherSettingKeys(const CipherSettings& cipher);
SettingValues PendingPasswordKeys(const QString& newPassword);
SettingValues PasswordKeys(const QString& password);

// The folder that holds Info.mdb, zorek.ini and the pages: ZOREK_HOME when the
// environment names one; else the program's own folder when it already holds
// Info.mdb or zorek.ini (an installation of old keeps working); else the user's
// data folder, ${XDG_DATA_HOME:-~/.local/share}/zorek.
QString ApplicationFolder();

// Info.mdb in the given folder.
QString DatabasePath(const QString& applicationFolder);

} // namespace zorek
