// What the window toolkit hands to the lesson: the clicks on its parts.
#pragma once

namespace velm {

// Receives the Click events of the parts; a part without a handler ignores
// clicks.
class ClickSink {
public:
    virtual bool handlesClick(int row) const = 0;
    virtual void click(int row) = 0;

protected:
    ~ClickSink() = default;
};

}  // namespace velm
