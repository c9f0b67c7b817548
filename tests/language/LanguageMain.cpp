#include <QApplication>
#include <gtest/gtest.h>

#include "platform/Language.h"

// The real window in the language the environment asks for (LANGUAGE, LANG,
// ...), chosen as the program chooses it. JIGSAW_EXPECT_LANGUAGE says which
// catalogue the tests expect ("" for the game's own English).
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::UsePlayersLanguage();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
