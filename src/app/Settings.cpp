#include "Settings.h"

#include "IniText.h"
#include "store/Secrets.h"
#include "store/WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zorek {

namespace {

const QString kPassword = QStringLiteral("Database/Password");
const QString kNewPassword = QStringLiteral("Database/NewPassword");
const QString kTitle = QStringLiteral("Application/Title");
const QString kWebAddress = QStringLiteral("Application/WebAddress");
const QString kPageSize = QStringLiteral("Database/PageSize");
const QString kKdfIterations = QStringLiteral("Database/KdfIterations");
const QString kKdfAlgorithm = QStringLiteral("Database/KdfAlgorithm");
const QString kHmacAlgorithm = QStringLiteral("Database/HmacAlgorithm");

} // namespace

QString SettingsPath(const QString& applicationFolder)
{
    return QDir(applicationFolder).filePath(QStringLiteral("zorek.ini"));
}

namespace {

// The text of zorek.ini, or empty when there is none: read unbuffered, so the
// file's bytes (the database password among them) are in the one buffer wiped
// here. QSettings is never used for it: it keeps every value it parses in a
// process-wide cache for as long as the program runs.
QString settingsText(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        return {};
    }
    QByteArray bytes = file.readAll();
    QString text = QString::fromUtf8(bytes);
    WipeSecret(bytes);
    return text;
}

// zorek.ini's keys and values, read by the program's own reader.
class IniValues : public IniText
{
public:
    explicit IniValues(QString text)
        : IniText(text)
    {
        WipeSecret(text);
    }
};

int wholeNumber(const IniValues& file, const QString& key, int fallback)
{
    bool ok = false;
    const int value = file.value(key).toInt(&ok);
    // A value that is no number is passed on as 0, which the open refuses by name.
    return file.contains(key) ? (ok ? value : 0) : fallback;
}

std::optional<QString> databaseSettingsProblem(const IniValues& file)
{
    const auto typed = [&file](const QString& key) { return file.value(key); };
    const auto named = [](const QString& key, const QString& rule, const QString& value) {
        return QStringLiteral("zorek.ini: %1 must be %2, not %3.")
            .arg(key.section(u'/', 1), rule, value.isEmpty() ? QStringLiteral("empty") : value);
    };
    if (file.contains(kPageSize)) {
        bool ok = false;
        const int page = typed(kPageSize).toInt(&ok);
        if (!ok || page < 512 || page > 65536 || (page & (page - 1)) != 0) {
            return named(
                kPageSize, QStringLiteral("a power of two from 512 to 65536"), typed(kPageSize));
        }
    }
    if (file.contains(kKdfIterations)) {
        bool ok = false;
        const int rounds = typed(kKdfIterations).toInt(&ok);
        if (!ok || rounds < 1 || rounds > 10000000) {
            return named(kKdfIterations, QStringLiteral("a whole number from 1 to 10000000"),
                typed(kKdfIterations));
        }
    }
    // Only what the installed engine honours: another name would be passed over.
    const auto oneOf = [](const QStringList& names) -> QString {
        if (names.size() == 1) {
            return names.front() + QStringLiteral(", the one this SQLCipher (")
                + CipherEngineVersion() + QStringLiteral(") can use");
        }
        return QStringLiteral("one of ") + names.join(QStringLiteral(", "));
    };
    const QStringList kdfs = KdfAlgorithmsOfTheEngine();
    if (file.contains(kKdfAlgorithm) && !kdfs.contains(typed(kKdfAlgorithm))) {
        return named(kKdfAlgorithm, oneOf(kdfs), typed(kKdfAlgorithm));
    }
    const QStringList hmacs = HmacAlgorithmsOfTheEngine();
    if (file.contains(kHmacAlgorithm) && !hmacs.contains(typed(kHmacAlgorithm))) {
        return named(kHmacAlgorithm, oneOf(hmacs), typed(kHmacAlgorithm));
    }
    return std::nullopt;
}

} // namespace

Settings LoadSettings(const QString& applicationFolder)
{
    Settings settings;
    const QString path = SettingsPath(applicationFolder);
    // A folder or a pipe at the name is no settings file: reading a pipe would
    // wait for ever.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        settings.problem = QStringLiteral("zorek.ini is not a file: ") + path;
        return settings;
    }
    const IniValues file(settingsText(path));
    settings.problem = databaseSettingsProblem(file);
    settings.databasePassword = file.value(kPassword, settings.databasePassword);
    settings.applicationTitle = file.value(kTitle, settings.applicationTitle);
    settings.webAddress = file.value(kWebAddress, settings.webAddress);
    CipherSettings& cipher = settings.cipher;
    cipher.pageSize = wholeNumber(file, kPageSize, cipher.pageSize);
    cipher.kdfIterations = wholeNumber(file, kKdfIterations, cipher.kdfIterations);
    cipher.kdfAlgorithm = file.value(kKdfAlgorithm, cipher.kdfAlgorithm);
    cipher.hmacAlgorithm = file.value(kHmacAlgorithm, cipher.hmacAlgorithm);
    if (file.contains(kNewPassword)) {
        settings.pendingPassword = file.value(kNewPassword);
    }
    return settings;
}

bool WriteSettings(const QString& applicationFolder, const SettingValues& values, QString* failure)
{
    const auto failed = [failure](const QString& why) {
        if (failure != nullptr) {
            *failure = why;
        }
        return false;
    };
    const QString path = SettingsPath(applicationFolder);
    // A folder or a pipe at the name is never written (a pipe would hang). A link
    // at the name is replaced by a file of its own holding what the link led to:
    // the file it names is never written.
    if (const QFileInfo info(path); info.exists() && !info.isSymLink() && !info.isFile()) {
        return failed(QStringLiteral("it is not a file"));
    }
    // Written by the counterpart of the reader, so every value reads back as it
    // was given, and every line it does not set stays as the operator wrote it.
    IniValues file(settingsText(path));
    for (const auto& [key, value] : values) {
        if (value) {
            file.set(key, *value);
        } else {
            file.remove(key);
        }
    }
    QString text = file.text();
    QByteArray bytes = text.toUtf8();
    WipeSecret(text);
    // Whole under a temporary of its own and renamed only once every byte is on
    // the disk: a run stopped or a disk full at any step leaves the old file.
    const QString why = ReplaceFileWhole(path, bytes);
    WipeSecret(bytes);
    if (!why.isEmpty()) {
        return failed(why);
    }
    return true;
}

SettingValues DefaultSettingKeys()
{
    const Settings defaults;
    return { { kPassword, defaults.databasePassword }, { kTitle, defaults.applicationTitle },
        { kWebAddress, defaults.webAddress } };
}

SettingValues PendingPasswordKeys(const QString& newPassword)
{
    return { { kNewPassword, newPassword } };
}

SettingValues PasswordKeys(const QString& password)
{
    return { { kPassword, password }, { kNewPassword, std::nullopt } };
}

SettingValues CipherSettingKeys(const CipherSettings& cipher)
{
    return { { kPageSize, QString::number(cipher.pageSize) },
        { kKdfIterations, QString::number(cipher.kdfIterations) },
        { kKdfAlgorithm, cipher.kdfAlgorithm }, { kHmacAlgorithm, cipher.hmacAlgorithm } };
}

QString ApplicationFolder()
{
    const QString home = qEnvironmentVariable("ZOREK_HOME");
    if (!home.isEmpty()) {
        return QDir(home).absolutePath();
    }
    const QString own = QCoreApplication::applicationDirPath();
    if (QFileInfo::exists(DatabasePath(own)) || QFileInfo::exists(SettingsPath(own))) {
        return own;
    }
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty() || QDir::isRelativePath(data)) {
        data = QDir::home().filePath(QStringLiteral(".local/share"));
    }
    return QDir(data).filePath(QStringLiteral("zorek"));
}

QString DatabasePath(const QString& applicationFolder)
{
    return QDir(applicationFolder).filePath(QStringLiteral("Info.mdb"));
}

} // namespace zorek
