// The widget tests' program: one application for all of them, set up as the
// lesson ships, made in main so that listing the tests needs no display.
#include <gtest/gtest.h>

#include "qt_application.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    velm::LessonApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
