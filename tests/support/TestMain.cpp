#include <QApplication>
#include <gtest/gtest.h>

#include "platform/Language.h"

// The window tests run on the offscreen platform unless told otherwise.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The layout tests run again in each of the game's languages.
    if (qEnvironmentVariableIsSet("JIGSAW_TEST_LANGUAGE"))
        platform::UseLanguage(qEnvironmentVariable("JIGSAW_TEST_LANGUAGE"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
