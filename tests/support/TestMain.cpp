#include "app/RuntimeFolder.h"

#include <QApplication>
#include <QLocale>
#include <QStandardPaths>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Test discovery runs the program outside ctest's environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("ZOREK_HOME");
    if (qEnvironmentVariableIsEmpty("ZOREK_JET_READER")) {
        qputenv("ZOREK_JET_READER", ZOREK_JET_READER_PATH);
    }
    QStandardPaths::setTestModeEnabled(true);
    zorek::ProvideRuntimeFolder(); // as the program does: no warning at every run

    QLocale::setDefault(QLocale::c());
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
