#include "qt_application.h"

#include <QStyleFactory>

#include "qt_fonts.h"
#include "qt_sound.h"

namespace velm {

detail::QuietAudio::QuietAudio() { silenceAudioWarnings(); }

LessonApplication::LessonApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("velm"));
    setApplicationVersion(QStringLiteral(VELM_VERSION));
    setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    installFontSubstitutions();
}

}  // namespace velm
