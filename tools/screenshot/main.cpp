// Makes the README's picture of the pump at work: the lesson clicked through
// offscreen to pumping at the largest throw, the window caught in the middle
// of a pumping turn while a drip runs down into the beaker.
#include <QApplication>
#include <QStyleFactory>
#include <QTest>
#include <cstdio>

#include "form1.h"
#include "lesson_steps.h"
#include "qt_fonts.h"
#include "qt_sound.h"
#include "qt_window.h"

namespace {

struct Silent final : velm::SoundRoutine {
    int sndPlaySoundA(const std::string&, std::uint32_t) override { return 1; }
};

// No pauses; grabs the window at one chosen wait of a turn.
struct GrabbingWaits final : velm::CountWaits {
    QWidget* window = nullptr;
    int grabAt = -1;  // the wait of the turn to grab at, or -1
    int wait = 0;
    QImage shot;
    void turnStarts() override { wait = 0; }
    void countWait(int) override {
        if (wait++ == grabAt) shot = window->grab().toImage();
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: velm-screenshot OUTPUT.png\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    velm::silenceAudioWarnings();
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    velm::installFontSubstitutions();

    Silent sound;
    GrabbingWaits waits;
    velm::Form1 form(sound, waits);
    velm::QtWindow window(form, form);
    waits.window = &window;
    form.Form_Load();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;

    velm::testing::clickThrough(form, velm::testing::Step::AddSumpOil);
    for (int i = 0; i < 8; ++i) form.Command1_Click();

    // Pass 44 (the disc near the top), the drip of inner pass 2 on view.
    waits.grabAt = 4 * 16 + 4 * 44 + 2;
    form.Command1_Click();
    if (waits.shot.isNull() || !waits.shot.save(QString::fromLocal8Bit(argv[1]))) return 1;
    return 0;
}
