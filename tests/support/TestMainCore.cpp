// The main of the logic tests: no window system, no widgets.
#include <QCoreApplication>
#include <QLocale>
#include <QStandardPaths>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qunsetenv("ZOREK_HOME");
    if (qEnvironmentVariableIsEmpty("ZOREK_JET_READER")) {
        qputenv("ZOREK_JET_READER", ZOREK_JET_READER_PATH);
    }
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale::c());
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
