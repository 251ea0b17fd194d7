// The waits that pace a turn of the cam, counted in the lesson's own units.
#pragma once

namespace velm {

class CountWaits {
public:
    // A turn begins: its waits are scheduled from now.
    virtual void turnStarts() = 0;
    // Waits as long as counting from 1 to counts would; handles no event.
    virtual void countWait(int counts) = 0;

protected:
    ~CountWaits() = default;
};

}  // namespace velm
