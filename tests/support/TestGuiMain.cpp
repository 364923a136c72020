#include <QGuiApplication>
#include <gtest/gtest.h>

// One QGuiApplication for every test program that needs windows, screens or the clipboard.
// Without a display the tests draw offscreen, so they run the same on a desktop and on a server.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
