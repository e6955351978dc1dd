/*
 * Builds the frame of a box screen: team names and colours, the headline, the line score grid and
 * the featured players with their photos. BoxGameOfLiveGame makes a BoxGame that the others can
 * read; they go through its Head(), so its Box must be set. BoxFeaturedPlayers ranks the slots by
 * BoxPhotoScore, looks up the chosen players by number in a PlayerLookup that lives for that one
 * call, and takes captions from BoxPhotoStatsLine and pictures from BoxPhotoPath. A player whose
 * record cannot be read keeps his place, with a blank name and a stock picture.
 */
#include "league/file_door.h"
#include "reports/box_score/box_header.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/game_state.h"
#include "league/player_record.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/media_pictures.h"
#include "league/stock_pictures.h"
#include "league/team_file.h"
#include "postgame/box_store.h"

namespace reports {

namespace {

std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& ch : out) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return out;
}

// Expects a text already in capitals. The size is compared first because the subtraction would
// wrap around for a text shorter than the ending.
bool EndsWithAny(const std::string& upper, std::initializer_list<std::string_view> endings) {
  for (std::string_view e : endings)
    if (upper.size() >= e.size() && std::string_view(upper).substr(upper.size() - e.size()) == e) return true;
  return false;
}

// The length of the file as opened, -1 when it is not a plain file or
// cannot be opened (a photo that cannot be read gets the stock picture).
long long FileLength(const std::filesystem::path& path) {
  std::string why;
  // A photo the user put there may be a link to his own picture.
  const int fd = league::TryOpenToRead(path, why, true);
  if (fd < 0) return -1;
  struct stat st {};
  // Asks the open descriptor rather than the path, so the type and length belong to the very file
  // that was opened; a folder gives -1.
  const bool plain = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  ::close(fd);
  return plain ? static_cast<long long>(st.st_size) : -1;
}

// Players of the players file by record number, read once each.
class PlayerLookup {
 public:
  // The pointer stays good as long as the lookup lives, since a map does not move its entries when
  // others are added. Null means a number out of range, a players file that did not open, or no
  // bytes at that place.
  const league::PlayerRecord* Get(int number) {
    if (!league::IsPlayerNumber(number)) return nullptr;
    auto found = cache_.find(number);
    if (found != cache_.end()) return &found->second;
    // Opened once: a refusal is told once.
    if (!opened_) in_.open(league::LeagueFile(league::PlayersFileName), league::kRecordFileMostBytes);
    opened_ = true;
    if (!in_.is_open()) return nullptr;
    std::vector<league::Byte> bytes(league::PlayerRecordLength);
    // A short read leaves the stream in a failed state, in which the next seek would do nothing.
    in_.clear();
    // Record numbers start at 1: number 3 begins two record lengths into the file.
    in_.seekg(static_cast<std::streamoff>(number - 1) * static_cast<std::streamoff>(league::PlayerRecordLength));
    in_.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (in_.gcount() <= 0) return nullptr;
    // Entered only after bytes were read, so a failed read leaves no blank player in the cache.
    league::PlayerRecord& p = cache_[number];
    league::Unpack(p, bytes.data(), static_cast<std::size_t>(in_.gcount()));
    return &p;
  }

 private:
  league::DoorStream in_;
  bool opened_ = false;
  std::map<int, league::PlayerRecord> cache_;
};

}  // namespace

BoxTeam BoxTeamOf(int team) {
  BoxTeam t;
  if (!league::IsTeamNumber(team)) return t;
  const league::TeamRecord& r = league::Teams().LeagueTeams[team];
  t.City = r.City.str();
  t.Abbrev = r.Abbrev.str();
  t.HomeForeColor = r.HomeForeColor;
  t.HomeBackColor = r.HomeBackColor;
  t.RoadForeColor = r.RoadForeColor;
  t.RoadBackColor = r.RoadBackColor;
  // Road colours never set, or unreadable, are the home colours.
  if (r.RoadColorsMarker != league::TeamMarker::RoadColorsMarker || r.RoadForeColor == r.RoadBackColor) {
    t.RoadForeColor = t.HomeForeColor;
    t.RoadBackColor = t.HomeBackColor;
  }
  return t;
}

// The team numbers are taken from teams[1] (visitors) and teams[2] (home); element 0 is not used.
BoxGame BoxGameOfLiveGame(const std::vector<std::string>& lines, const std::array<int, 3>& teams) {
  BoxGame game;
  game.Lines = lines;
  game.Box = std::shared_ptr<const postgame::BoxFile>(postgame::BuildBox(lines));
  for (int side = 1; side <= 2; ++side)
    game.Teams[static_cast<std::size_t>(side)] = BoxTeamOf(teams[static_cast<std::size_t>(side)]);
  // A game whose GameOver is already "Y" counts as finished even while the program's flag still
  // stands.
  game.InProgress = league::Program().GameInProgress == "Y" && engine::Game().GameOver != "Y";
  return game;
}

std::string BoxHeadline(const BoxGame& game) {
  const auto& h = game.Head();
  // A copy, so that the extra goal does not reach the box: 3-3 with a 2-1 shootout reads 4 and 3.
  // Equal shootout goals, 0-0 among them, add nothing.
  int goals[3] = {0, h.Goals[1], h.Goals[2]};
  if (h.ShootoutGoals[1] != h.ShootoutGoals[2]) ++goals[h.ShootoutGoals[1] > h.ShootoutGoals[2] ? 1 : 2];
  return BoxTrim(game.Teams[1].City) + " " + std::to_string(goals[1]) + " " + BoxTrim(game.Teams[2].City) + " " +
         std::to_string(goals[2]);
}

BoxLineScore BoxLineScoreGrid(const BoxGame& game, double outerWidth, double outerHeight) {
  const auto& h = game.Head();
  const bool shootout = h.ShootoutGoals[1] > 0 || h.ShootoutGoals[2] > 0;
  // The box holds the goals of ten periods (nine beside a shootout column).
  const int periods = std::min<int>(h.Period, shootout ? 9 : 10);
  // The columns are the names, the periods, SO if there was a shootout, the final and a narrow
  // empty one. Three periods make 6 columns with the final in column 4; four periods and a
  // shootout make 8, with SO in 5 and the final in 6.
  const int columns = periods + (shootout ? 4 : 3);
  // A window 9780 wide halves the widths; one of 100 or less is taken as having no usable size and
  // leaves them unscaled.
  const double s = outerWidth > 100 ? outerWidth / 19560 : 1;
  BoxLineScore grid;
  grid.Columns.assign(static_cast<std::size_t>(columns), {});
  auto cell = [&](int k, int row) -> std::string& {
    return grid.Columns[static_cast<std::size_t>(k)][static_cast<std::size_t>(row)];
  };
  // The shootout column matches none of the branches: it keeps the base width of 500 and gets its
  // texts after the loop.
  for (int k = 0; k < columns; ++k) {
    long base = 500;
    if (k == 0) {
      base = 2600;
      for (int side = 1; side <= 2; ++side)
        cell(k, side) = "  " + BoxTrim(game.Teams[static_cast<std::size_t>(side)].City);
    } else if (k <= periods) {
      cell(k, 0) = std::to_string(k);
      for (int side = 1; side <= 2; ++side) cell(k, side) = std::to_string(h.PeriodGoals(k, side));
    } else if (k == columns - 2) {
      base = 700;
      // The 1 added to the height avoids a division by zero.
      cell(k, 0) = outerWidth / (outerHeight + 1) < 1.3 ? "  Final" : " Final";
      for (int side = 1; side <= 2; ++side) cell(k, side) = "    " + std::to_string(h.Goals[side]);
    } else if (k == columns - 1) {
      base = 150;
    }
    const long width = static_cast<long>(std::nearbyint(base * s));
    grid.Widths.push_back(width);
    // Sums the rounded widths, so the total equals what the columns really take up.
    grid.Width += width;
  }
  if (shootout) {
    const int so = columns - 3;
    cell(so, 0) = "SO";
    for (int side = 1; side <= 2; ++side) cell(so, side) = "   " + std::to_string(h.ShootoutGoals[side]);
    const int total = columns - 2;
    // The shootout winner's total gets the deciding goal.
    const bool visitorsWon = cell(total, 1) == cell(total, 2) && h.ShootoutGoals[1] > h.ShootoutGoals[2];
    const int winner = visitorsWon ? 1 : 2, loser = 3 - winner;
    cell(total, winner) = "   " + std::to_string(h.Goals[winner] + 1);
    cell(total, loser) = "   " + std::to_string(h.Goals[loser]) + " ";
  }
  return grid;
}

std::string BoxPhotoPath(const std::string& folder, std::string_view name, int positionGeneric, int& generic) {
  const std::string trimmed = BoxTrim(name);
  // Stands for a refused name and a missing or tiny file alike; being under 50, it selects the
  // stock picture.
  long long length = 2;
  std::filesystem::path path;
  // The name is checked before the disk is touched. Capitals make the endings match in any case,
  // and each ending has four characters, so "JPEG" goes without its dot.
  if (league::IsPlainFileName(trimmed) && EndsWithAny(Upper(trimmed), {".BMP", ".GIF", ".JPG", "JPEG"})) {
    path = league::ResolvePlainName(league::ToPath(folder), trimmed);
    length = std::max<long long>(FileLength(path), 2);
  }
  generic = length < 50 ? positionGeneric : 0;
  // 49 bytes give the stock picture, 51 the path, and exactly 50 neither.
  return length > 50 ? path.string() : "";
}

int BoxPhotoScore(const postgame::BoxPlayerLine& line, bool goalies) {
  if (goalies) return line.Saves;
  // 1 goal, 2 assists and 3 hits make 11 + 20 + 6 = 37; a goal outweighs an assist by one point.
  return line.Goals * 11 + line.Assists * 10 + line.Takeaways * 3 + line.Hits * 2 + line.BlockedShots;
}

std::string BoxPhotoStatsLine(const postgame::BoxPlayerLine& line, bool goalies) {
  std::string text;
  auto part = [&](int value, const char* tag) { text += std::to_string(value) + tag; };
  if (goalies) {
    part(line.Saves, " Sv  ");
  } else {
    if (line.Goals != 0) part(line.Goals, " G  ");
    if (line.Assists != 0) part(line.Assists, " A  ");
    if (line.Takeaways >= 2) part(line.Takeaways, " Tk  ");
    if (line.BlockedShots >= 2) part(line.BlockedShots, " Bk  ");
    if (line.Hits >= 2) part(line.Hits, " H  ");
    // Each part has at least five characters ("2 G  "), so a shorter text means none was added.
    // Only then are single takeaways, blocks and hits shown: one takeaway and one hit give "1 Tk
    // 1 H".
    if (text.size() < 3) {
      if (line.Takeaways != 0) part(line.Takeaways, " Tk  ");
      if (line.BlockedShots != 0) part(line.BlockedShots, " Bk  ");
      if (line.Hits != 0) part(line.Hits, " H  ");
    }
  }
  return BoxTrim(text);
}

std::vector<BoxFeatured> BoxFeaturedPlayers(const BoxGame& game, const std::string& section) {
  std::vector<BoxFeatured> out;
  // Any other section name ranks the players as skaters.
  const bool goalies = section == "Goalies";
  const auto& h = game.Head();
  PlayerLookup players;
  for (int side = 1; side <= 2; ++side) {
    struct Candidate {
      int slot, score;
    };
    std::vector<Candidate> candidates;
    for (int slot = 1; slot <= 50; ++slot) {
      const int score = BoxPhotoScore(h.PlayerGameLine(slot, side), goalies);
      // Empty roster slots, players with nothing to show and scores above 150 are left out, so a
      // side may have fewer than three players or none.
      if (h.PlayerNumber(slot, side) >= 1 && score >= 1 && score <= 150) candidates.push_back({slot, score});
    }
    // The candidates come in slot order, which a stable sort keeps among equal scores.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
    if (candidates.size() > 3) candidates.resize(3);
    const BoxTeam& team = game.Teams[static_cast<std::size_t>(side)];
    int photo = side == 1 ? 0 : 10;
    for (const Candidate& c : candidates) {
      BoxFeatured f;
      // Raised before use: the visitors get 1 to 3, the home team 11 to 13.
      f.Slot = ++photo;
      f.Side = side;
      f.RosterSlot = c.slot;
      f.PlayerNumber = h.PlayerNumber(c.slot, side);
      f.Score = c.score;
      std::string first, last;
      int position = 1;
      std::string photoName;
      if (const league::PlayerRecord* p = players.Get(f.PlayerNumber)) {
        first = BoxTrim(p->FirstName.view());
        last = BoxTrim(p->LastName.view());
        if (p->PositionFlags[4] == 1) position = 4;
        // Tested last, so flag 5 wins over flag 4 when both are set; with neither, or without a
        // record, the position stays 1.
        if (p->PositionFlags[5] == 1) position = 5;
        photoName = p->PhotoFile.str();
      }
      f.Caption = last + " " + "\r" + BoxPhotoStatsLine(h.PlayerGameLine(c.slot, side), goalies);
      f.ToolTip = " " + first + " " + last + " ";
      // The shared folder is completed with its separator for every later
      // caller that puts a name after it (an empty one would be the root).
      std::string& photoFolder = league::Program().PhotoFolder;
      if (!photoFolder.empty() && photoFolder.back() != '/' && photoFolder.back() != '\\') photoFolder += "/";
      f.PhotoPath = BoxPhotoPath(photoFolder, photoName, position, f.Generic);
      // The home colours, text and background swapped.
      f.ForeColor = team.HomeBackColor;
      f.BackColor = team.HomeForeColor;
      out.push_back(f);
    }
  }
  return out;
}

}  // namespace reports
