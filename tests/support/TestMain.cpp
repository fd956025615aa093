// Shared main of every test program: a Qt application object of the layer's
// kind, test-mode standard paths (never a real user's files), and a strict
// prompter so that any question no test scripted fails that test.
#include "PinnedEnvironment.h"
#include "ScriptedPrompter.h"

#include <QStandardPaths>

#ifdef FUNDLARK_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    pinTestEnvironment();
    QStandardPaths::setTestModeEnabled(true);
    TestApplication::setApplicationName(QStringLiteral("Fundlark"));
    TestApplication::setOrganizationName(QStringLiteral("Fundlark"));
    TestApplication application(argc, argv);
    ScriptedPrompter strict;
    return RUN_ALL_TESTS();
}
