// The game's angle constants. Angles are radians, positive turning clockwise
// on screen; the game works with these exact values, not the library's pi.
#pragma once

namespace angles {
inline constexpr double pi = 3.1415926535;
inline constexpr double half_pi = 1.57079632675;
inline constexpr double three_half_pi = 4.71238898025;
inline constexpr double two_pi = 6.283185307;
}  // namespace angles
