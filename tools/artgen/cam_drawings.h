// The drawings of the cam set, before they are encoded as files.
#pragma once

#include <vector>

#include "ico.h"
#include "image.h"

namespace artgen {

Image drawDisc();          // cam1, 114 x 109
Image drawSpindleEnd();    // cam2, 32 x 31
Image drawMarker();        // pip, 7 x 7
Image drawEdgeOnCam();     // Picture28, 49 x 109
Image drawSpindleSide();   // spindle, 145 x 33
Image drawFollower();      // follower, 160 x 129

Image drawLongSpring();      // Picture29, 82 x 137, on white, thinner first turn
Image drawShortSpring();     // Picture30, 82 x 100, on white
Image drawLongOilSpring();   // Picture20, 82 x 137, on the oil speckle
Image drawShortOilSpring();  // Picture22, 82 x 100, on the oil speckle

// Each icon as its 32 x 32 image then its 16 x 16 image.
std::vector<IconImage> drawUpArrow();    // Picture1
std::vector<IconImage> drawDownArrow();  // Picture2
std::vector<IconImage> drawSpanner();    // Form1, the window's icon

}  // namespace artgen
