// The cam set of pictures, each encoded under the name of the part that
// shows it.
#include "bmp.h"
#include "cam_drawings.h"
#include "catalogue.h"

namespace artgen {

std::vector<Asset> camAssets() {
    return {
        {"cam1.bmp", encodeBmp(drawDisc())},
        {"cam2.bmp", encodeBmp(drawSpindleEnd())},
        {"pip.bmp", encodeBmp(drawMarker())},
        {"follower.bmp", encodeBmp(drawFollower())},
        {"Picture29.bmp", encodeBmp(drawLongSpring())},
        {"Picture30.bmp", encodeBmp(drawShortSpring())},
        {"Picture20.bmp", encodeBmp(drawLongOilSpring())},
        {"Picture22.bmp", encodeBmp(drawShortOilSpring())},
        {"Picture28.bmp", encodeBmp(drawEdgeOnCam())},
        {"spindle.bmp", encodeBmp(drawSpindleSide())},
        {"Picture1.ico", encodeIco(drawUpArrow())},
        {"Picture2.ico", encodeIco(drawDownArrow())},
        {"Form1.ico", encodeIco(drawSpanner())},
    };
}

}  // namespace artgen
