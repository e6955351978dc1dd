// Colours are longs 0x00BBGGRR, as stored in the league files. Values with the
// top bit set name a system colour (button face, window text ...).
#pragma once

namespace ui {

constexpr long RGB(int red, int green, int blue) {
  return static_cast<long>((red & 255) | ((green & 255) << 8) | ((blue & 255) << 16));
}
constexpr int RedOf(long colour) { return static_cast<int>(colour & 255); }
constexpr int GreenOf(long colour) { return static_cast<int>((colour >> 8) & 255); }
constexpr int BlueOf(long colour) { return static_cast<int>((colour >> 16) & 255); }

constexpr long vbBlack = 0x000000;
constexpr long vbWhite = 0xFFFFFF;
constexpr long vbRed = 0x0000FF;
constexpr long vbGreen = 0x00FF00;
constexpr long vbBlue = 0xFF0000;
constexpr long vbYellow = 0x00FFFF;

constexpr long vbWindowBackground = 0x80000005;
constexpr long vbWindowText = 0x80000008;
constexpr long vbHighlight = 0x8000000D;
constexpr long vbHighlightText = 0x8000000E;
constexpr long vbButtonFace = 0x8000000F;
constexpr long vbButtonShadow = 0x80000010;
constexpr long vbButtonText = 0x80000012;
constexpr long vbApplicationWorkspace = 0x8000000C;
constexpr long vbInfoBackground = 0x80000018;

// The plain 0x00BBGGRR value of a colour, system colours resolved.
long ResolveColour(long colour);

}  // namespace ui
