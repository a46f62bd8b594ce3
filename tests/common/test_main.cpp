// Every test program runs with a QApplication on the offscreen platform, so that windows
// can be made and driven without a display.

#include <QApplication>
#include <gtest/gtest.h>

#include "common/restos.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new testing_support::VigiaDeRestos);
    return RUN_ALL_TESTS();
}
