// The lesson's window on Qt widgets: one widget per part, made back to front
// so the table's order is the stacking order. Every write to a part is on
// screen at once, by a synchronous repaint of what changed, without running
// the event loop.
#pragma once

#include <QWidget>
#include <vector>

#include "parts/part.h"
#include "parts/toolkit.h"
#include "parts/window_parts.h"

namespace velm {

class QtWindow final : public QWidget, private PartObserver {
public:
    QtWindow(WindowParts& parts, ClickSink& clicks);
    ~QtWindow() override;

    // The widget that shows the part in a row of the parts table.
    QWidget* widgetAt(int row) const { return widgets_[row]; }
    // Where a part stands on the window's client area, in pixels.
    QRect areaOnWindow(int row) const;

protected:
    // Tab moves the focus in the parts' tab order, among those shown.
    bool focusNextPrevChild(bool next) override;

private:
    void partChanged(const Part& part, Property property) override;
    QWidget* insideOf(int containerRow);
    QRect geometryFor(const Part& part) const;
    bool onScreen(const QWidget* widget) const;

    WindowParts& parts_;
    std::vector<QWidget*> widgets_;
    std::vector<int> tabOrder_;  // rows by tab index
};

}  // namespace velm
