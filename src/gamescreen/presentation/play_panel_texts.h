// Texts and timings of the play-by-play panel and the markers: the line
// pause, the clock texts, the panel header, the result word, the line marks,
// the marker captions. Plain functions of the game state and the setup, so
// the panel only copies them into its controls.
#pragma once

#include <string>

namespace gamescreen {

// Pause after each shown line: (speed + 1 with all sounds on) / 6 x 350 ms.
int LinePauseMs(int pbpSpeed, bool allSounds);
// Pause of a drawn zone formation: 100 ms per step of the play-by-play pause
// plus 500 for the neutral zone ("N"), 50 per step plus 250 otherwise; kept
// within 250..1500 ms.
int ZoneFormationPauseMs(const std::string& zone, int pbpPause);
// The panel's font size from its list index: 2 x index + 7, within 5..20.
int PbpFontSizeOf(int listIndex);

// The clock as the panel and scoreboard show it: "12:05", under a minute the
// seconds and tenths ("59.4", "05.0"); "-------" while a shootout is shown.
std::string PbpClockText(int clockSeconds, int clockTenths, const std::string& shownIceState);
// The now-playing panel's clock: the same without the leading zero under a
// minute ("5.7"), "0:00" once the game is over.
std::string NowPlayingClockText(int clockSeconds, int clockTenths, bool gameOver);

// The panel header of the play just shown (a leading blank included).
std::string PanelHeaderText();
// The result word of the play ("Goal", "Turnover-Rush" ...), "" for none.
std::string ResultWordOf(const std::string& playResult, const std::string& actorName);

// The mark beside a line, by its mark code (SlotFlagC).
struct LineMark {
  bool Shown = false;
  std::string Caption;
  long BackColor = -1;  // -1: keep the colour the mark has
  long ForeColor = 0;
};
LineMark LineMarkOf(int code);

// Marker captions. Horizontal rink: by label style 0 "Rating", 1 "Initials",
// 2 "Uniform", 3 "Position", 4 "Name" (another style gives the initials).
std::string HorizontalMarkerCaption(int style, int side, int position, int slot);
// Vertical rink: name, position and uniform number within 14 characters;
// "NS! " marks a broken stick.
std::string VerticalMarkerCaption(int side, int position, int slot, bool uniformNumbers);
// The caption of a marker by the setup's rink and label options.
std::string MarkerCaption(int side, int position, int slot);

}  // namespace gamescreen
