#include "app/Settings.h"

#include "TestDatabase.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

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
