// The four valve pictures, 52 x 36 each: body texture with an
// oil channel, a grey bar and a navy ball.
#include <stdexcept>

#include "pump_oil.h"
#include "pump_pictures.h"
#include "pump_texture.h"

namespace artgen::pump {
namespace {

bool isInlet(Valve v) { return v == Valve::InletClosed || v == Valve::InletOpen; }

// The channel of the inlet valve, the ball left out.
ValveCell inletChannel(int x, int y) {
    if (x >= 3 && x <= 4 && y >= 6 && y <= 15) return ValveCell::Bar;
    // The passage in from the left edge runs on into the chamber.
    if (y >= 6 && y <= 15) {
        const bool block = x >= 38 && x <= 43 && (y == 7 || y == 8 || y == 14 || y == 15);
        return block ? ValveCell::Body : ValveCell::Oil;
    }
    // The ball chamber, its left end curved to the ball, out through the right edge.
    if (y >= 2 && y <= 18) {
        int from = 0;
        switch (y) {
            case 2: case 3: from = 20; break;
            case 4: from = 13; break;
            case 5: from = 12; break;
            case 16: from = 11; break;
            case 17: from = 12; break;
            default: from = 14; break;  // row 18
        }
        return x >= from ? ValveCell::Oil : ValveCell::Body;
    }
    // The passage down below the chamber's right end.
    if (y >= 19 && x >= 44) return ValveCell::Oil;
    return ValveCell::Body;
}

// The channel of the outlet valve, the ball left out.
ValveCell outletChannel(int x, int y) {
    if (y == 0) return ValveCell::Body;
    // The passage up from the bottom edge to row 2.
    if (x <= 7) return y >= 2 ? ValveCell::Oil : ValveCell::Body;
    if (y == 1) return x >= 25 ? ValveCell::Oil : ValveCell::Body;
    if (y >= 19) return ValveCell::Body;
    // The bar, with the body block before it in rows 10 to 12 and a second
    // block in rows 4 and 5.
    if (y >= 6 && y <= 15 && (x == 48 || (x == 47 && (y < 10 || y > 12)))) return ValveCell::Bar;
    if (x >= 44 && x <= 47 && ((y >= 10 && y <= 12) || y == 4 || y == 5)) return ValveCell::Body;
    // The neck joins the passage to the chamber.
    if (y >= 9 && y <= 13) return ValveCell::Oil;
    int from = 0;
    switch (y) {
        case 2: case 3: from = 23; break;
        case 4: case 5: from = 17; break;
        case 6: from = 15; break;
        case 7: case 8: case 14: case 15: from = 14; break;
        case 16: case 17: from = 15; break;
        default: from = 16; break;  // row 18
    }
    // Closed on the right below row 15.
    int to = 51;
    if (y == 16) to = 40;
    if (y == 17) to = 39;
    if (y == 18) to = 37;
    return x >= from && x <= to ? ValveCell::Oil : ValveCell::Body;
}

}  // namespace

int ballLeft(Valve valve) {
    switch (valve) {
        case Valve::InletClosed: return 9;
        case Valve::InletOpen: return 23;
        case Valve::OutletOpen: return 27;
        case Valve::OutletClosed: return 12;
    }
    throw std::logic_error("unknown valve");
}

ValveCell valveCell(Valve valve, int x, int y) {
    const int bx = x - ballLeft(valve), by = y - kBallTop;
    if (by >= 0 && by < kBallHeight && bx >= kBallRuns[by][0] && bx <= kBallRuns[by][1])
        return ValveCell::Ball;
    return isInlet(valve) ? inletChannel(x, y) : outletChannel(x, y);
}

Image drawValve(Valve valve) {
    // The two pictures of a valve share their body and their oil, so they
    // differ only in and around the ball's two places.
    const bool inlet = isInlet(valve);
    const Image body = drawBodyTexture(kValveWidth, kValveHeight, uprightWallPalette(), kBodyShares,
                                       inlet ? 0x696e6c6574626f64ULL : 0x6f75746c6574626fULL);
    const Image oil = drawOilSpeckle(kValveWidth, kValveHeight, inlet ? 0x696e6f696cULL : 0x6f75746f696cULL);
    Image image(kValveWidth, kValveHeight);
    for (int y = 0; y < kValveHeight; ++y)
        for (int x = 0; x < kValveWidth; ++x) {
            switch (valveCell(valve, x, y)) {
                case ValveCell::Body: image.at(x, y) = body.at(x, y); break;
                case ValveCell::Oil: image.at(x, y) = oil.at(x, y); break;
                case ValveCell::Ball: image.at(x, y) = kNavy; break;
                case ValveCell::Bar: image.at(x, y) = kBarGrey; break;
            }
        }
    return image;
}

}  // namespace artgen::pump
