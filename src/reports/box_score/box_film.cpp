/*
 * Finds the film of a game by its name, reads its fixed-length records into frames and lays these
 * out as cells, one block per play. LoadBoxGameFilm passes each name to OpenFilmFile and then to
 * ReadBoxFilmFile, and turns to the earlier name only when the current one gives no frames.
 * Records of the earlier form are widened on reading, so BoxScoreGameFilm draws a single kind of
 * frame. It moves the canvas's RinkX and RinkY as its pen and centres its messages on GridLeft and
 * GridWidth, which have to be set before it runs.
 */
#include "reports/box_score/box_film.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "league/file_door.h"
#include "league/halted_game.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/season_date.h"

namespace reports {

namespace {

constexpr long kBlack = 0x000000;
constexpr long kWhite = 0xFFFFFF;
// Tested once before each block, against all cells on the canvas; a block begun below the limit is
// still finished, so the count can end somewhat above it.
constexpr int kFilmLabelLimit = 3000;

std::string Upper(std::string s) {
  for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return s;
}

std::string MonthAbbrev(int month) { return league::SeasonMonthName(month).substr(0, 3); }

// Team name of a frame as the film shows it: 12 characters, one trailing
// hyphen dropped.
std::string FilmTeam(const postgame::FilmFrame& f, int side) {
  // "Northporter-Lake" is cut to "Northporter-" and shown as "Northporter".
  std::string name = BoxTrim(f.TeamName[side].view().substr(0, 12));
  if (!name.empty() && name.back() == '-') name.pop_back();
  return name;
}

// A film's path in the league folder, spelt as its name is: the earlier
// names begin with blanks, which the folder's own name rule would drop.
std::filesystem::path FilmPath(const std::string& name) {
  const std::filesystem::path path = league::LeagueFile(name);
  const std::size_t lead = name.find_first_not_of(' ');
  if (lead == 0 || lead == std::string::npos) return path;
  // Puts the leading blanks back before the file name that LeagueFile returned, in the same
  // folder.
  return path.parent_path() / (name.substr(0, lead) + path.filename().string());
}

}  // namespace

std::string BoxFilmTeamPart(std::string_view teamName) { return postgame::FilmCityPart(teamName); }

std::string BoxFilmName(int game, int month, int day, std::string_view visitors, int visitorGoals,
                        std::string_view home, int homeGoals) {
  return postgame::FilmName(game, month, day, visitors, visitorGoals, home, homeGoals);
}

std::string OldBoxFilmName(int game, int month, int day, std::string_view visitors, std::string_view home) {
  std::string number = std::to_string(game);
  // Keeps the number four characters wide: 37 becomes "  37", and 12345 keeps its last four
  // digits, "2345".
  if (number.size() > 4) number = number.substr(number.size() - 4);
  number = std::string(4 - number.size(), ' ') + number;
  // Months may run on past December here: 13 is taken as 1.
  if (month > 12) month -= 12;
  return number + " " + MonthAbbrev(month) + league::NumberText(day) + " " + BoxFilmTeamPart(visitors) + " @ " +
         BoxFilmTeamPart(home) + ".flm";
}

long BoxFilmFrameCount(std::uint64_t length, std::size_t recordLength) {
  // Adding 0.9 before cutting to a whole number lets a partial last record count: with records of
  // 100 bytes, 250 bytes give 3.4, so 3 frames, while 205 bytes give 2.95, so 2.
  const long count = static_cast<long>(static_cast<double>(length) / static_cast<double>(recordLength) + 0.9);
  return std::min<long>(count, postgame::MaxFilmFrames);
}

// The form is settled once for the whole file: the first record is unpacked in the current form,
// and unless its Version matches and the name is a current one, all records are read in the
// earlier form. A missing, empty or unopenable file returns a film without frames.
BoxFilm ReadBoxFilmFile(const std::string& name, bool earlierName) {
  BoxFilm film;
  std::error_code ec;
  const std::filesystem::path path = FilmPath(name);
  if (!std::filesystem::is_regular_file(path, ec)) return film;
  const std::uint64_t length = std::filesystem::file_size(path, ec);
  if (ec || length == 0) return film;
  league::DoorStream in(path, league::kRecordFileMostBytes);
  if (!in) return film;
  // Limits the buffer to the most frames a film may have, however long the file is.
  const std::uint64_t kept =
      std::min<std::uint64_t>(length, std::uint64_t(postgame::MaxFilmFrames) * postgame::FilmRecordLength);
  std::vector<league::Byte> bytes(static_cast<std::size_t>(kept));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Cut to what was really read, so that record() hands out no bytes that did not come from the
  // file.
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  // Gives the start and length of record k (from 0): a shorter length for a partial last record,
  // null and 0 when it begins past the bytes read.
  auto record = [&](std::size_t k, std::size_t recordLength) {
    const std::size_t at = k * recordLength;
    return at < bytes.size() ? std::pair(bytes.data() + at, std::min(recordLength, bytes.size() - at))
                             : std::pair<league::Byte*, std::size_t>(nullptr, 0);
  };
  postgame::FilmFrame first;
  auto [p0, n0] = record(0, postgame::FilmRecordLength);
  league::Unpack(first, p0, n0);
  if (!earlierName && first.Version == postgame::FilmVersion) {
    const long count = BoxFilmFrameCount(length, postgame::FilmRecordLength);
    for (long k = 0; k < count; ++k) {
      postgame::FilmFrame f;
      auto [p, n] = record(static_cast<std::size_t>(k), postgame::FilmRecordLength);
      league::Unpack(f, p, n);
      film.Frames.push_back(f);
    }
    return film;
  }
  film.LineLimit = 20;
  const long count = BoxFilmFrameCount(length, postgame::OldFilmRecordLength);
  for (long k = 0; k < count; ++k) {
    postgame::OldFilmFrame o;
    auto [p, n] = record(static_cast<std::size_t>(k), postgame::OldFilmRecordLength);
    league::Unpack(o, p, n);
    postgame::FilmFrame f;
    f.TeamName = o.TeamName;
    f.Period = o.Period;
    f.Clock = o.Clock;
    f.Score = o.Score;
    f.LineCount = o.LineCount;
    for (int i = 1; i <= 20; ++i) {
      f.Line[i] = o.Line[i].str();
      f.LineSide[i] = o.LineSide[i];
    }
    f.FrameMark = o.FrameMark;
    f.Version = o.Version;
    film.Frames.push_back(f);
  }
  return film;
}

namespace {

// A film name looked up is opened as a record file: a missing one is left
// behind empty (a read-only folder just leaves nothing).
void OpenFilmFile(const std::string& name) {
  std::error_code ec;
  const std::filesystem::path path = FilmPath(name);
  // When the check itself fails, the file is left alone as if it existed.
  if (std::filesystem::exists(path, ec) || ec) return;
  try {
    league::TouchFile(path);
  } catch (const league::FileError&) {
  }
}

}  // namespace

BoxFilm LoadBoxGameFilm(const BoxGame& game) {
  const auto& h = game.Head();
  const std::string& visitors = game.Teams[1].City;
  const std::string& home = game.Teams[2].City;
  // The name takes Goals as the box stores them, without the extra goal BoxHeadline gives a
  // shootout winner.
  const std::string current =
      BoxFilmName(h.ScheduleGame, h.GameMonth, h.GameDay, visitors, h.Goals[1], home, h.Goals[2]);
  OpenFilmFile(current);
  BoxFilm film = ReadBoxFilmFile(current, false);
  if (!film.Frames.empty()) return film;
  const std::string earlier = OldBoxFilmName(h.ScheduleGame, h.GameMonth, h.GameDay, visitors, home);
  OpenFilmFile(earlier);
  return ReadBoxFilmFile(earlier, true);
}

void BoxScoreGameFilm(BoxCanvas& c, const BoxGame& game, const BoxFilm* film, std::string_view search) {
  const double W = c.W;
  const long x0 = BoxCanvas::Nearest(0.008 * W);
  c.RinkX = x0;
  c.RinkY = 100;
  auto message = [&](const char* text) {
    BoxCell& m = c.New();
    m.Caption = text;
    m.Alignment = AlignCentre;
    m.Width = 0.5 * W;
    // Centred on the grid: with GridLeft 1000, GridWidth 4000 and a message 3000 wide, it starts
    // at 1500.
    m.Left = c.GridLeft + c.GridWidth / 2 - m.Width / 2;
    m.Top = 100;
    m.ForeColor = kWhite;
    m.BackColor = kBlack;
  };
  // While any game is played or watched no film is shown, the stored
  // game's neither.
  if (game.InProgress || league::Program().GameInProgress == "Y") return message("Not available during a game.");
  if (film == nullptr || film->Frames.empty())
    return message("Not available. Check league rules to verify game films are saved.");

  const long C = BoxCanvas::Nearest(0.24 * W);
  const double H = c.CellHeight;
  // Both sides of the search are trimmed and put in capitals, so case does not matter; a blank
  // search shows every play.
  const std::string wanted = Upper(BoxTrim(search));
  const std::vector<postgame::FilmFrame>& frames = film->Frames;
  const BoxTeam& visitors = game.Teams[1];
  const BoxTeam& home = game.Teams[2];
  int pc = 1;
  for (std::size_t f = 0; f < frames.size(); ++f) {
    const postgame::FilmFrame& frame = frames[f];
    // LineCount comes from the file, so it is held to the lines the film's form has before it
    // serves as an index.
    const int n = std::min<int>(frame.LineCount, film->LineLimit);
    if (!wanted.empty()) {
      bool hit = false;
      for (int k = 1; k <= n && !hit; ++k) hit = Upper(BoxTrim(frame.Line[k].view())).find(wanted) != std::string::npos;
      if (!hit) continue;
    }
    if (c.Count() + 1 > kFilmLabelLimit || c.Full()) break;
    // The clock and score before the play: the frame before it.
    const postgame::FilmFrame& before = f == 0 ? frame : frames[f - 1];
    // The first frame has none before it, so its block gets the opening clock of period 1.
    std::string header = "1 20:00";
    if (f > 0) {
      // A clock of 605 seconds is shown as 10:05.
      const int minutes = before.Clock / 60, seconds = before.Clock - 60 * minutes;
      header = std::to_string(before.Period) + "  " + std::to_string(minutes) + ":" + (seconds < 10 ? "0" : "") +
               std::to_string(seconds);
    }
    const int ph = std::isdigit(static_cast<unsigned char>(header[0])) ? header[0] - '0' : 0;
    const std::string score = FilmTeam(frame, 1) + " " + std::to_string(before.Score[1]) + " " + FilmTeam(frame, 2) +
                              " " + std::to_string(before.Score[2]);
    // The column follows the period in the header, that of the frame before, so the play that
    // opens period 2 still stands in the first column. Frames past period 4 start no new column
    // and go on below. A search that leaves out a whole period still moves the pen one column
    // only.
    if (f > 0 && frame.Period <= 4 && ph != pc) {
      c.RinkY = 100;
      // With W = 10000 the first column starts at 80 and the second at 2400 + 80 + 80 = 2560.
      c.RinkX = BoxCanvas::Nearest(0.24 * W + c.RinkX + x0);
    }
    pc = ph;
    // Sets blocks apart, except at the top of a column, where the pen is still at 100.
    if (c.RinkY > 300) c.RinkY += 150;
    BoxCell& head = c.New();
    head.Caption = header;
    head.Alignment = AlignCentre;
    head.Width = 0.2 * C;
    head.Left = c.RinkX;
    head.Top = c.RinkY;
    head.ForeColor = kWhite;
    head.BackColor = kBlack;
    // The header cell must be complete by now: taking another cell can move the earlier ones and
    // leave the reference to it dangling.
    BoxCell& line = c.New();
    line.Caption = score;
    line.Alignment = AlignCentre;
    line.Width = 0.79 * C;
    line.Left = c.RinkX + 0.21 * C;
    line.Top = c.RinkY;
    line.ForeColor = kWhite;
    line.BackColor = kBlack;
    // Rows advance by 7 twips less than the cell height.
    c.RinkY = BoxCanvas::Nearest(H + c.RinkY - 7);
    for (int k = 1; k <= n && !c.Full(); ++k) {
      BoxCell& play = c.New();
      const std::string text = BoxTrim(frame.Line[k].view());
      play.Caption = " " + text;
      play.ToolTip = " " + text + " ";
      play.Alignment = AlignLeft;
      play.Width = C;
      play.Left = c.RinkX;
      play.Top = c.RinkY;
      c.RinkY = BoxCanvas::Nearest(H + c.RinkY - 7);
      // LineSide counts only in a frame whose FrameMark is 99; lines of other frames keep black on
      // white.
      if (frame.FrameMark == 99 && frame.LineSide[k] == 1) {
        play.ForeColor = visitors.RoadForeColor;
        play.BackColor = visitors.RoadBackColor;
      } else if (frame.FrameMark == 99 && frame.LineSide[k] == 2) {
        play.ForeColor = home.HomeForeColor;
        play.BackColor = home.HomeBackColor;
      }
    }
  }
}

}  // namespace reports
