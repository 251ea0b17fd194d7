#include "qt_lesson.h"

namespace velm {

// The members are made in order: the form, then the window on its parts.
QtLesson::QtLesson(SoundRoutine& sound, CountWaits& waits) : form(sound, waits), window(form, form) {
    form.Form_Load();
}

}  // namespace velm
