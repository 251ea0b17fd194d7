// The stretches of a turn, cut out of the accumulated angle by strict tests.
#pragma once

namespace velm::angles {

inline constexpr double kLastAngle = 6.284;
inline constexpr double kAngleStep = 0.1;

// Passes 31 to 62: the follower is raised.
inline bool liftHalf(double a) { return a > 3.1 && a < 6.284; }
// Passes 32 to 62: the disc's centre is above the spindle's.
inline bool riseWindow(double a) { return a > 3.142 && a < 6.284; }
// Passes 16 to 47: the disc's centre is left of the spindle's.
inline bool marksHidden(double a) { return a > 1.6 && a < 4.7; }
// Passes 0 to 15: the first quarter turn.
inline bool slowQuarter(double a) { return a < 1.571 && a < 4.7; }
// Passes 31 to 48: the disc pushes the follower up.
inline bool pushWindow(double a) { return !(a > 4.8) && !(a < 3.1); }

}  // namespace velm::angles
