// Opens the lesson's window: its parts are made, Load runs, then the window
// is shown and the event loop delivers the pupil's clicks.
#include <QApplication>
#include <QStyleFactory>
#include <cstdio>

#include "cue_folder.h"
#include "display_check.h"
#include "display_lost.h"
#include "form1.h"
#include "paced_waits.h"
#include "qt_fonts.h"
#include "qt_sound.h"
#include "qt_window.h"
#include "runtime_folder.h"

int main(int argc, char** argv) {
    if (const std::string reason = velm::missingDisplayReason(); !reason.empty()) {
        std::fprintf(stderr, "velm: no display to open the lesson window on (%s)\n", reason.c_str());
        return 1;
    }
    velm::provideRuntimeFolder();
    velm::silenceAudioWarnings();
    QApplication app(argc, argv);
    velm::endPlainlyWhenDisplayLost();
    QApplication::setApplicationName(QStringLiteral("velm"));
    QApplication::setApplicationVersion(QStringLiteral("1.00"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    velm::installFontSubstitutions();

    velm::QtSound sound(velm::cueFolder());
    velm::PacedWaits waits;
    velm::Form1 form(sound, waits);
    velm::QtWindow window(form, form);
    form.Form_Load();
    window.show();
    return app.exec();
}
