// The game film of the box on show: its file names (the current rule and
// the earlier one), reading it without creating anything, and the "Game
// Film" section that replays it play by play.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "postgame/game_film.h"
#include "reports/box_score/box_canvas.h"

namespace reports {

// A team's part of a film name: the trimmed name without "/\*-@#!&%$" and
// without any character a file name may not hold.
std::string BoxFilmTeamPart(std::string_view teamName);
// The current name: "37 0205 Oct 5 Northport 3 Lakeside 2.flm".
std::string BoxFilmName(int game, int month, int day, std::string_view visitors, int visitorGoals,
                        std::string_view home, int homeGoals);
// The earlier name: "  37 Oct 5 Northport @ Lakeside.flm".
std::string OldBoxFilmName(int game, int month, int day, std::string_view visitors, std::string_view home);
// Frames a film file of that length holds (a tail of a tenth of a record
// counts), at most postgame::MaxFilmFrames.
long BoxFilmFrameCount(std::uint64_t length, std::size_t recordLength);

// A loaded film; frames of the earlier form are widened to the current
// one, LineLimit telling how many lines their form holds.
struct BoxFilm {
  std::vector<postgame::FilmFrame> Frames;
  int LineLimit = 30;
};

// Reads the film of the box's game from the league folder: the current
// name first, then the earlier one. Each name tried is opened as a record
// file, so a game without a film leaves both names as empty files and
// gives no frames.
BoxFilm LoadBoxGameFilm(const BoxGame& game);
// Reads one film file by name (read-only); no frames when it is missing.
BoxFilm ReadBoxFilmFile(const std::string& name, bool earlierName);

// The "Game Film" section: the message of a game in progress or without a
// film, else one block per play (filtered by search) in period columns.
void BoxScoreGameFilm(BoxCanvas& c, const BoxGame& game, const BoxFilm* film, std::string_view search);

}  // namespace reports
