#include "app/Settings.h"

#include "TestDatabase.h"
#include "app/FolderDataBase.h"
#include "app/IniText.h"
#include "app/OpenFailureText.h"
#include "store/OpenFailure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

TEST(Settings, MissingFileOrKeysGiveTheDefaults)
{
    TestFolder folder;
    Settings settings = LoadSettings(folder.path());
    EXPECT_EQ(settings.databasePassword, QStringLiteral("Tobrin7Kale"));
    EXPECT_EQ(settings.applicationTitle, QStringLiteral("ZOREK"));
    EXPECT_EQ(settings.webAddress, QStringLiteral("https://zorek.example.org"));

    QFile ini(folder.file(QStringLiteral("zorek.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Application]\nTitle=Club Records\n");
    ini.close();
    settings = LoadSettings(folder.path());
    EXPECT_EQ(settings.applicationTitle, QStringLiteral("Club Records"));
    EXPECT_EQ(settings.databasePassword, QStringLiteral("Tobrin7Kale"));
}

// ZOREK_HOME first; then the program's own folder when an installation of old
// keeps its files there; else the user's data folder.
TEST(Settings, TheApplicationFolderRule)
{
    TestFolder folder;
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", folder.path().toUtf8());
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(ApplicationFolder(), folder.file(QStringLiteral(".local/share/zorek")));
    qputenv("XDG_DATA_HOME", folder.file(QStringLiteral("data")).toUtf8());
    EXPECT_EQ(ApplicationFolder(), folder.file(QStringLiteral("data/zorek")));

    const QString own = SettingsPath(QCoreApplication::applicationDirPath());
    {
        QFile ini(own);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(ApplicationFolder(), QCoreApplication::applicationDirPath());
    QFile::remove(own);

    qputenv("ZOREK_HOME", folder.path().toUtf8());
    EXPECT_EQ(ApplicationFolder(), folder.path());
    EXPECT_EQ(DatabasePath(ApplicationFolder()), folder.databasePath());
    qunsetenv("ZOREK_HOME");
    qunsetenv("XDG_DATA_HOME");
    qputenv("HOME", home);
}

// The cipher settings come from zorek.ini; writing keeps the other keys, and a
// value with ; or # reads back as written.
TEST(Settings, CipherSettingsAndWrittenKeysReadBack)
{
    TestFolder folder;
    EXPECT_EQ(LoadSettings(folder.path()).cipher, CipherSettings::Existing());
    ASSERT_TRUE(WriteSettings(
        folder.path(), { { QStringLiteral("Application/Title"), QStringLiteral("Club; #1") } }));
    ASSERT_TRUE(WriteSettings(folder.path(), CipherSettingKeys(CipherSettings::ForNewDatabases())));
    const Settings settings = LoadSettings(folder.path());
    EXPECT_EQ(settings.cipher, CipherSettings::ForNewDatabases());
    EXPECT_EQ(settings.applicationTitle, QStringLiteral("Club; #1"));
    EXPECT_FALSE(settings.pendingPassword.has_value());
    EXPECT_FALSE(QFileInfo(SettingsPath(folder.path())).permissions() & QFileDevice::ReadOther);
}

} // namespace

namespace {

// The writer changes only the lines of the keys it sets or removes; whatever it
// writes, its reader reads back.
TEST(IniText, SetKeysReadBackAndEveryOtherLineStays)
{
    const QString original = QString(QChar(0xFEFF))
        + QStringLiteral("; kept\n[Database]\nPassword=older\nPassword=old   ; the key\n"
                         "Unknown = x\n\n# another\n[Application]\nTitle=\"@Club\"\n");
    IniText ini(original);
    EXPECT_EQ(ini.value(QStringLiteral("Database/Password")), QStringLiteral("old"))
        << "the last of a key's lines, as before";
    const QString passwords[] = { QStringLiteral("@a\t\"b\\c;d#e\r\n"), QStringLiteral(" x "),
        QString(), QString::fromUtf8("ключ\u00a0") };
    for (const QString& password : passwords) {
        ini.set(QStringLiteral("Database/Password"), password);
        ini.set(QStringLiteral("Database/NewPassword"), password);
        ini.set(QStringLiteral("Fresh/Key"), password);
        const IniText read(ini.text());
        for (const char* key : { "Database/Password", "Database/NewPassword", "Fresh/Key" }) {
            EXPECT_EQ(read.value(QString::fromLatin1(key)), password) << key;
        }
        EXPECT_EQ(read.value(QStringLiteral("Application/Title")), QStringLiteral("@Club"));
        EXPECT_EQ(read.value(QStringLiteral("Database/Unknown")), QStringLiteral("x"));
    }
    ini.set(QStringLiteral("Database/Password"), QStringLiteral("plain"));
    ini.remove(QStringLiteral("Database/NewPassword"));
    ini.remove(QStringLiteral("Fresh/Key"));
    EXPECT_EQ(ini.text(),
        QString(QChar(0xFEFF))
            + QStringLiteral("; kept\n[Database]\nPassword=plain   ; the key\nUnknown = x\n\n"
                             "# another\n[Application]\nTitle=\"@Club\"\n[Fresh]\n"));
}

// Lines as an operator types them: blanks around the key, the equals sign and a
// bare value go; a quoted value keeps its blanks and reads its escapes; a
// comment after a value is none of it.
TEST(IniText, ReadsValuesAsTyped)
{
    const std::pair<const char*, const char*> cases[] = {
        { "Password = plain  ", "plain" },
        { "  Password=plain", "plain" },
        { "Password = bare ; a note", "bare" },
        { "Password = \"  spaced  \"  ; a note", "  spaced  " },
        { "Password = \"a\\\"b\\\\c\\n\\td\\re\"", "a\"b\\c\n\td\re" },
        { "Password = \"semi;colon#hash\"", "semi;colon#hash" },
        { "Password =", "" },
    };
    for (const auto& [line, value] : cases) {
        const IniText ini(QStringLiteral("[Database]\n") + QString::fromLatin1(line) + u'\n');
        EXPECT_EQ(ini.value(QStringLiteral("Database/Password")), QString::fromLatin1(value))
            << line;
    }
}

TEST(Settings, ABadDatabaseSettingIsRefusedByNameAtOpen)
{
    const struct
    {
        const char* key;
        const char* value;
        const char* message;
    } cases[] = {
        { "PageSize", "3", "zorek.ini: PageSize must be a power of two from 512 to 65536, not 3." },
        { "PageSize", "0", "zorek.ini: PageSize must be a power of two from 512 to 65536, not 0." },
        { "PageSize", "-4096",
            "zorek.ini: PageSize must be a power of two from 512 to 65536, not -4096." },
        { "PageSize", "131072",
            "zorek.ini: PageSize must be a power of two from 512 to 65536, not 131072." },
        { "PageSize", "abc",
            "zorek.ini: PageSize must be a power of two from 512 to 65536, not abc." },
        { "KdfIterations", "0",
            "zorek.ini: KdfIterations must be a whole number from 1 to 10000000, not 0." },
        { "KdfIterations", "-1",
            "zorek.ini: KdfIterations must be a whole number from 1 to 10000000, not -1." },
        // SQLCipher 3 honours SHA-1 alone: another name it would pass over.
        { "HmacAlgorithm", "HMAC_SHA1'",
            "zorek.ini: HmacAlgorithm must be HMAC_SHA1, the one this SQLCipher (3.4.1) can "
            "use, not HMAC_SHA1'." },
        { "HmacAlgorithm", "HMAC_SHA256",
            "zorek.ini: HmacAlgorithm must be HMAC_SHA1, the one this SQLCipher (3.4.1) can "
            "use, not HMAC_SHA256." },
        { "KdfAlgorithm", "PBKDF2_HMAC_SHA512",
            "zorek.ini: KdfAlgorithm must be PBKDF2_HMAC_SHA1, the one this SQLCipher (3.4.1) "
            "can use, not PBKDF2_HMAC_SHA512." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        TestFolder folder;
        folder.createDatabase();
        ASSERT_TRUE(WriteSettings(folder.path(),
            { { QStringLiteral("Database/") + QString::fromLatin1(c.key),
                QString::fromLatin1(c.value) } }));
        try {
            OpenFolderDataBase(folder.path());
            ADD_FAILURE() << "opened";
        } catch (const OpenError& error) {
            EXPECT_EQ(error.failure(), OpenFailure::BadSettings);
            EXPECT_EQ(OpenFailureText(error.failure(), folder.databasePath(), error.detail()),
                QString::fromLatin1(c.message));
        }
    }
    // A folder at zorek.ini's name is no settings file, and is never read.
    TestFolder folder;
    folder.createDatabase();
    QDir(folder.path()).mkdir(QStringLiteral("zorek.ini"));
    const Settings settings = LoadSettings(folder.path());
    ASSERT_TRUE(settings.problem.has_value());
    EXPECT_TRUE(settings.problem->startsWith(QStringLiteral("zorek.ini is not a file: ")));
}

} // namespace

namespace {

// The right password under a page size or rounds that are not the file's is told
// as the setting it is; a wrong password stays a wrong password.
TEST(Settings, ACipherSettingThatIsNotTheFilesIsToldApartFromAWrongPassword)
{
    TestFolder folder;
    CreateDataBase(
        folder.databasePath(), kTestPassword, nullptr, CipherSettings::ForNewDatabases());
    const struct
    {
        SettingValues values;
        OpenFailure failure;
        const char* detail;
    } cases[] = {
        { { { QStringLiteral("Database/PageSize"), QStringLiteral("1024") } },
            OpenFailure::BadSettings,
            "zorek.ini: PageSize is 1024, but Info.mdb has pages of 4096; the password is "
            "right." },
        { { { QStringLiteral("Database/PageSize"), QStringLiteral("4096") },
              { QStringLiteral("Database/KdfIterations"), QStringLiteral("4000") } },
            OpenFailure::BadSettings,
            "zorek.ini: KdfIterations is 4000, but Info.mdb opens with key derivation rounds "
            "of 64000; the password is right." },
        { { { QStringLiteral("Database/KdfIterations"), QStringLiteral("64000") },
              { QStringLiteral("Database/Password"), QStringLiteral("not it") } },
            OpenFailure::WrongPassword, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.detail);
        ASSERT_TRUE(WriteSettings(folder.path(), c.values));
        try {
            OpenFolderDataBase(folder.path());
            ADD_FAILURE() << "opened";
        } catch (const OpenError& error) {
            EXPECT_EQ(error.failure(), c.failure);
            EXPECT_EQ(error.detail(), QString::fromLatin1(c.detail));
        }
    }
}

TEST(Settings, APipeAtZorekIniIsNeitherReadNorWritten)
{
    TestFolder folder;
    const QByteArray path = QFile::encodeName(SettingsPath(folder.path()));
    ASSERT_EQ(::mkfifo(path.constData(), 0600), 0);
    // Either would wait for ever on the pipe.
    EXPECT_TRUE(LoadSettings(folder.path()).problem.has_value());
    EXPECT_FALSE(WriteSettings(folder.path(), PasswordKeys(QStringLiteral("x"))));
}

} // namespace
