// The pictures of the pump: each drawing function returns the
// picture's pixels; pumpAssets() (catalogue.h) encodes them into assets/.
#pragma once

#include <array>
#include <string_view>

#include "image.h"

namespace artgen::pump {

// File names in assets/, one per distinct picture, as the parts table
// (lesson/parts/part_table.cpp) names them.
inline constexpr std::string_view kWallStripFile = "Picture3.bmp";
inline constexpr std::string_view kUprightWallFile = "Picture4.bmp";
inline constexpr std::string_view kCylinderWallFile = "leftside.bmp";
inline constexpr std::string_view kInletClosedFile = "Picture23.bmp";
inline constexpr std::string_view kInletOpenFile = "Picture24.bmp";
inline constexpr std::string_view kOutletOpenFile = "Picture25.bmp";
inline constexpr std::string_view kOutletClosedFile = "Picture26.bmp";
inline constexpr std::string_view kChamberOilFile = "Picture7.bmp";
inline constexpr std::string_view kPipeOilFile = "Picture14.bmp";
inline constexpr std::string_view kDownPipeOilFile = "Picture16.bmp";
inline constexpr std::string_view kBeakerFile = "Picture17.bmp";
inline constexpr std::string_view kBeakerOilFile = "water.bmp";
inline constexpr std::string_view kDripStripFile = "Picture21.bmp";
inline constexpr std::string_view kSumpOilFile = "Picture27.bmp";

// Where the cut-outs come from.
inline constexpr int kPipeOilX = 18, kPipeOilY = 23;      // chamber oil -> pipe oil
inline constexpr int kDownPipeOilX = 58, kDownPipeOilY = 64;  // chamber oil -> down-pipe oil
inline constexpr int kDripX = 40, kDripY = 6;             // beaker oil -> drip strip

// Fixed colours.
inline constexpr Rgb kNavy{0, 0, 64};
inline constexpr Rgb kBarGrey{191, 191, 191};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kPinkGlint{248, 208, 204};
inline constexpr Rgb kWhiteYellowGlint{255, 247, 232};
inline constexpr Rgb kCyanGlint{159, 236, 255};
inline constexpr Rgb kCommonestOil{143, 112, 128};

// Walls.
Image drawWallStrip();     // 313 x 14, 8 colours
Image drawUprightWall();   // 31 x 156, 19 colours
Image drawCylinderWall();  // 48 x 251, 33 colours

// Valves, 52 x 36 each.
enum class Valve { InletClosed, InletOpen, OutletOpen, OutletClosed };
Image drawValve(Valve valve);

// What each pixel of a valve picture is made of.
enum class ValveCell : char { Body = 'B', Oil = 'O', Ball = 'N', Bar = 'G' };
ValveCell valveCell(Valve valve, int x, int y);
inline constexpr int kValveWidth = 52, kValveHeight = 36;

// The navy ball: 16 x 15, its runs row by row as [first, last] column
// offsets from the ball's left edge.
inline constexpr int kBallWidth = 16, kBallHeight = 15, kBallTop = 4;
inline constexpr std::array<std::array<int, 2>, 15> kBallRuns{{
    {5, 10}, {3, 12}, {2, 13}, {1, 14}, {1, 14}, {0, 15}, {0, 15}, {0, 15},
    {0, 15}, {0, 15}, {1, 14}, {1, 14}, {2, 13}, {3, 12}, {5, 10},
}};
int ballLeft(Valve valve);  // 9, 23, 27 or 12

// Oils.
Image drawChamberOil();   // 258 x 267
Image drawBeakerOil();    // 179 x 187
Image drawSumpOil();      // 280 x 75

// The beaker, 162 x 171.
Image drawBeaker();

// The rectangle of `source` from (x, y), w x h.
Image cutOut(const Image& source, int x, int y, int w, int h);

}  // namespace artgen::pump
