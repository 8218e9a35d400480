#include "app/Settings.h"

#include "TestDatabase.h"

#include <QCoreApplication>
#include <QFile>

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

TEST(Settings, ZorekHomeNamesTheApplicationFolder)
{
    TestFolder folder;
    qputenv("ZOREK_HOME", folder.path().toUtf8());
    EXPECT_EQ(ApplicationFolder(), folder.path());
    EXPECT_EQ(DatabasePath(ApplicationFolder()), folder.databasePath());
    qunsetenv("ZOREK_HOME");
    EXPECT_EQ(ApplicationFolder(), QCoreApplication::applicationDirPath());
}

} // namespace
