// Start-up as the program does it, timed from the process's start to the
// window's first paint with every picture loaded, and the peak memory.
#include <sys/resource.h>
#include <unistd.h>

#include <QFile>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "first_paint.h"
#include "paced_waits.h"
#include "qt_application.h"
#include "qt_lesson.h"
#include "qt_sound.h"

namespace {

// Seconds since boot at which this process started, from /proc.
double processStartSeconds() {
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly)) return 0;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.value(19).toDouble() / double(sysconf(_SC_CLK_TCK));  // field 22 of the line
}

double secondsSinceBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
    velm::LessonApplication app(argc, argv);
    velm::QtSound sound(QStringLiteral("/nonexistent"));
    velm::PacedWaits waits;
    velm::QtLesson lesson(sound, waits);
    velm::afterFirstPaint(lesson.window, &QCoreApplication::quit);
    lesson.window.show();
    app.exec();
    const double startup = secondsSinceBoot() - processStartSeconds();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("start-up to first paint: %.0f ms (clock ticks of %ld per second)\n", startup * 1000,
                sysconf(_SC_CLK_TCK));
    std::printf("peak memory: %.1f MB\n", usage.ru_maxrss / 1024.0);
    return 0;
}
