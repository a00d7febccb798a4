#include <QApplication>

#include <gtest/gtest.h>

// One QApplication for every suite, on the offscreen platform unless a display is asked for.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The programs these tests start speak French whatever the host's interface language.
    qputenv("LANGUAGE", "fr");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
