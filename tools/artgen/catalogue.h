// The pictures the generator draws, grouped by what they show.
//
// Every picture is one file of assets/, named after the part that shows it;
// a picture that several parts show is stored once, under the first name
// below. The program loads them as Qt resources ":/assets/<file name>".
// Output is deterministic: grain and speckle come from fixed seeds of a PRNG
// written here (never std:: distributions, whose output varies between
// library versions), so a rerun gives the same bytes as the committed files.
#pragma once

#include "image.h"

namespace artgen {

// The cam, follower, springs, front view, throw arrows and the window's icon:
// cam1.bmp, cam2.bmp, pip.bmp, follower.bmp, Picture29.bmp, Picture30.bmp,
// Picture20.bmp, Picture22.bmp, Picture28.bmp, spindle.bmp, Picture1.ico,
// Picture2.ico, Form1.ico.
std::vector<Asset> camAssets();

// The pump body, valves, oils, beaker, drips and sump oil:
// Picture3.bmp (wall strip, also Picture6, 8, 9, 10, 11), Picture4.bmp
// (upright wall strip, also Picture5, 12, 13), leftside.bmp (also rightside),
// Picture23.bmp, Picture24.bmp, Picture25.bmp, Picture26.bmp, Picture7.bmp,
// Picture14.bmp (also Picture15), Picture16.bmp, Picture17.bmp, water.bmp,
// Picture21.bmp, Picture27.bmp.
std::vector<Asset> pumpAssets();

}  // namespace artgen
