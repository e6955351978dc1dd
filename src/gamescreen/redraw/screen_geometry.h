// The game screen's geometry, laid out again on every full redraw: the
// marker photo sizes, the time-out command at faceoffs, the bottom band (the
// play-call label, the play-by-play panel and the play box beside it) and the
// rink with the lineup tab and the line-change frame, for the horizontal or
// the upright rink.
#pragma once

namespace gamescreen {

class QvGamescreen;

// Design heights of the lineup tab and the line-change frame: on the
// horizontal rink both stand under each other beside the play-by-play panel,
// on the upright one above it.
inline constexpr double kDesignLineupTabHeight = 2400;
inline constexpr double kDesignLineChangeHeight = 2340;
// The rink picture on the horizontal layout: 2.24 times as wide as high.
inline constexpr double kHorizontalRinkRatio = 2.24;

// Lays the screen out for the window's present size. The formulas start from
// the controls' sizes as the window holds them (the resize control keeps them
// proportional to the window); no size goes below 0.
void LayOutScreen(QvGamescreen& f);

}  // namespace gamescreen
