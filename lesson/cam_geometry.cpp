// Places the disc, the follower and the marker from the throw and the angle.
// Centre terms are formed from the parts' single-precision values; products
// with cos and sin are doubles, stored back as the nearest single.
#include <cmath>

#include "form1.h"

namespace velm {

Form1::Centre Form1::camCentre() const {
    return {cam2.Left + cam2.Width / 2, cam2.Top + cam2.Height / 2};
}

void Form1::discPlacement() {
    const Centre c = camCentre();
    camx = c.x + camthrow * std::cos(camangle);
    cam1.Left = camx - cam1.Width / 2;
    camy = c.y + camthrow * std::sin(camangle);
    cam1.Top = camy - cam1.Height / 2;
}

void Form1::followerTop(int d) { follower.Top = cam1.Top - follower.Height + static_cast<float>(d); }

void Form1::followerPlacement(int d) {
    followerTop(d);
    follower.Left = camCentre().x - follower.Width / 2;
}

void Form1::markerPlacement() {
    const Centre c = camCentre();
    pip.Left = c.x - pip.Width / 2 + camthrow * std::cos(camangle);
    pip.Top = c.y - pip.Height / 2 + camthrow * std::sin(camangle);
}

void Form1::throwDisplay() { Text2.Text = std::to_string(camthrow); }

}  // namespace velm
