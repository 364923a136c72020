#include <QCoreApplication>
#include <gtest/gtest.h>

// One QCoreApplication for every test program, so that threads, timers and Qt's locale work as in the game.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
