#include <gtest/gtest.h>

#include <QCoreApplication>

// Core tests run without any window system: a widget reached from the core fails here.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
