/*
 * Runs an action once after a widget's first paint, through an event filter that queues the action
 * and then deletes itself.
 */
#include "first_paint.h"

#include <QEvent>

namespace velm {
namespace {

class FirstPaintWatch final : public QObject {
public:
    // As the parent, the widget also deletes a watch that never saw a paint.
    FirstPaintWatch(QWidget& widget, std::function<void()> action) : QObject(&widget), action_(std::move(action)) {
        widget.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        // Removed at once, so a second paint before the queued call cannot run the action twice.
        watched->removeEventFilter(this);
        // Queued, it runs once the paint is done and put on the screen.
        QMetaObject::invokeMethod(
            this,
            [this] {
                action_();
                deleteLater();
            },
            Qt::QueuedConnection);
        // False lets the widget go on to paint.
        return false;
    }

private:
    std::function<void()> action_;
};

}  // namespace

void afterFirstPaint(QWidget& widget, std::function<void()> action) { new FirstPaintWatch(widget, std::move(action)); }

}  // namespace velm
