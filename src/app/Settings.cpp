#include "Settings.h"

#include "store/PrivateFiles.h"
#include "store/Secrets.h"
#include "store/WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>

#include <cerrno>
#include <cstdio>
#include <cstring>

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

// The first value of [Database] that cannot be used, named with what it must be.
// zorek.ini's keys ("Database/Password") and values, read by the program itself:
// QSettings keeps every value it parses in a process-wide cache, the database
// password among them, for as long as the program runs. The values follow
// QSettings' rules for what it writes: a value in double quotes with backslash
// escapes, or a bare value up to a ";" or "#" that starts a comment.
class IniValues
{
public:
    explicit IniValues(const QString& path)
    {
        QFile file(path);
        // Unbuffered: the file's bytes are in the one buffer wiped below.
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            return;
        }
        QByteArray bytes = file.readAll();
        QString text = QString::fromUtf8(bytes);
        WipeSecret(bytes);
        parse(text);
        WipeSecret(text);
    }
    ~IniValues()
    {
        for (auto it = m_values.begin(); it != m_values.end(); ++it) {
            WipeSecret(it.value());
        }
    }
    IniValues(const IniValues&) = delete;
    IniValues& operator=(const IniValues&) = delete;

    bool contains(const QString& key) const { return m_values.contains(key); }
    QString value(const QString& key, const QString& fallback = QString()) const
    {
        const auto it = m_values.constFind(key);
        return it == m_values.constEnd() ? fallback : it.value();
    }

private:
    void parse(const QString& text)
    {
        QString section = QStringLiteral("General");
        qsizetype start = 0;
        while (start <= text.size()) {
            qsizetype end = text.indexOf(u'\n', start);
            if (end < 0) {
                end = text.size();
            }
            const QStringView line = QStringView(text).mid(start, end - start).trimmed();
            start = end + 1;
            if (line.isEmpty() || line.front() == u';' || line.front() == u'#') {
                continue;
            }
            if (line.front() == u'[' && line.back() == u']') {
                section = line.mid(1, line.size() - 2).trimmed().toString();
                continue;
            }
            const qsizetype equals = line.indexOf(u'=');
            if (equals <= 0) {
                continue;
            }
            const QString key = line.left(equals).trimmed().toString();
            m_values.insert(section == QStringLiteral("General") ? key : section + u'/' + key,
                valueOf(line.mid(equals + 1).trimmed()));
        }
    }

    static QString valueOf(QStringView raw)
    {
        QString value;
        if (!raw.isEmpty() && raw.front() == u'"') {
            for (qsizetype i = 1; i < raw.size() && raw[i] != u'"'; ++i) {
                if (raw[i] == u'\\' && i + 1 < raw.size()) {
                    ++i;
                    const QChar c = raw[i];
                    value += c == u'n' ? QChar(u'\n')
                        : c == u't'    ? QChar(u'\t')
                        : c == u'r'    ? QChar(u'\r')
                                       : c;
                } else {
                    value += raw[i];
                }
            }
            return value;
        }
        qsizetype end = raw.size();
        for (const QChar comment : { QChar(u';'), QChar(u'#') }) {
            const qsizetype at = raw.indexOf(comment);
            if (at >= 0 && at < end) {
                end = at;
            }
        }
        return raw.left(end).trimmed().toString();
    }

    QHash<QString, QString> m_values;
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
    const QStringList kdfs = { QStringLiteral("PBKDF2_HMAC_SHA1"),
        QStringLiteral("PBKDF2_HMAC_SHA256"), QStringLiteral("PBKDF2_HMAC_SHA512") };
    if (file.contains(kKdfAlgorithm) && !kdfs.contains(typed(kKdfAlgorithm))) {
        return named(kKdfAlgorithm, QStringLiteral("one of ") + kdfs.join(QStringLiteral(", ")),
            typed(kKdfAlgorithm));
    }
    const QStringList hmacs = { QStringLiteral("HMAC_SHA1"), QStringLiteral("HMAC_SHA256"),
        QStringLiteral("HMAC_SHA512") };
    if (file.contains(kHmacAlgorithm) && !hmacs.contains(typed(kHmacAlgorithm))) {
        return named(kHmacAlgorithm, QStringLiteral("one of ") + hmacs.join(QStringLiteral(", ")),
            typed(kHmacAlgorithm));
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
    const IniValues file(path);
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
    // Why it failed, in the system's words where the system said.
    const auto failed = [failure](const QString& why) {
        if (failure != nullptr) {
            const int code = errno;
            *failure
                = why.isEmpty() && code != 0 ? QString::fromLocal8Bit(std::strerror(code)) : why;
        }
        return false;
    };
    const QString path = SettingsPath(applicationFolder);
    // A link at zorek.ini is replaced by a file of its own holding what the link
    // led to: QSettings would write through it, over whatever file it names.
    SettingValues carried;
    // A folder or a pipe at the name is never written (a pipe would hang).
    if (const QFileInfo info(path); info.exists() && !info.isSymLink() && !info.isFile()) {
        return failed(QStringLiteral("it is not a file"));
    }
    if (QFileInfo(path).isSymLink()) {
        const QSettings linked(path, QSettings::IniFormat);
        for (const QString& key : linked.allKeys()) {
            carried.emplace_back(key, linked.value(key).toString());
        }
        if (!QFile::remove(path)) {
            return failed(QString());
        }
    }
    // A new zorek.ini is written whole under a name of its own and then renamed
    // into place, so a run stopped half way leaves no empty zorek.ini (only a
    // temporary that the next run removes); an existing one is replaced by
    // QSettings' own new file and rename.
    const bool fresh = !QFileInfo::exists(path);
    const QString target = fresh
        ? path + QStringLiteral(".new-") + QString::number(QCoreApplication::applicationPid())
        : path;
    if (fresh) {
        // It holds the database password: the owner's alone before it holds it.
        QFile empty(target);
        errno = 0;
        if (!empty.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            return failed(QString());
        }
        MakeOwnerOnly(target);
    }
    {
        QSettings file(target, QSettings::IniFormat);
        for (const auto& [key, value] : carried) {
            file.setValue(key, *value);
        }
        for (const auto& [key, value] : values) {
            if (value) {
                file.setValue(key, *value);
            } else {
                file.remove(key);
            }
        }
        errno = 0;
        file.sync();
        if (file.status() != QSettings::NoError) {
            const int code = errno;
            if (fresh) {
                QFile::remove(target);
            }
            errno = code;
            return failed(QString());
        }
    }
    if (fresh
        && (!SyncFile(target)
            || ::rename(QFile::encodeName(target).constData(), QFile::encodeName(path).constData())
                != 0)) {
        const int code = errno;
        QFile::remove(target);
        errno = code;
        return failed(QString());
    }
    MakeOwnerOnly(path);
    SyncFolderOf(path);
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
