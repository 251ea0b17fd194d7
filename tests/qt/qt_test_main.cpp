// The widget tests' program: one QApplication for all of them, made in
// main so that listing the tests needs no display.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStyleFactory>

#include "qt_fonts.h"
#include "qt_sound.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    velm::silenceAudioWarnings();
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    velm::installFontSubstitutions();
    return RUN_ALL_TESTS();
}
