/*
 * Reads export files one game at a time, checks the games against this league and posts them.
 * ImportGameFiles makes two passes: BadGameField must accept every game of every file before the
 * schedule and results are reloaded, and only then is each file read again, tested by
 * ScheduleRefusal and posted. The passes work on the league's tables in memory, so a PostingMemory
 * copy is taken before each posting and the results are reloaded after it. Both passes take a
 * file's games from last to first.
 */
#include "league/file_door.h"
#include "exchange/league_exchange/game_import.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>

#include "exchange/league_exchange/game_export.h"
#include "league/game_plan.h"
#include "league/playoff_file.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/record_book_file.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/season_date.h"
#include "league/team_file.h"
#include "postgame/post_game.h"

using namespace std::string_view_literals;

namespace exchange {

namespace {

using postgame::BoxFile;
using postgame::BoxScoreHead;

// An export file read a game at a time: only the game in hand is in memory,
// whatever the file's length.
class ExportFileGames {
 public:
  explicit ExportFileGames(const std::filesystem::path& p) : in_(p, league::kRecordFileMostBytes, true, true) {
    // A file that did not open keeps length 0, and Game then gives only zeros.
    if (!in_) return;
    in_.seekg(0, std::ios::end);
    const std::streamoff end = in_.tellg();
    // tellg gives -1 on failure, which would become a huge length if it were cast unchecked.
    length_ = end > 0 ? static_cast<std::uint64_t>(end) : 0;
  }
  // Measured once, when the file is opened; a later change shows only in a newly built object.
  std::uint64_t Length() const { return length_; }
  // Game g (from 1); bytes past the file's end read as zeros.
  BoxFile Game(int g) {
    constexpr std::size_t kGameBytes = ExportRecordLength * RecordsPerGame;
    std::vector<std::uint8_t> bytes(kGameBytes, 0);
    const std::uint64_t from = static_cast<std::uint64_t>(g - 1) * kGameBytes;
    if (from < length_) {
      // An earlier read may have left the stream in a failed state, in which seekg would do
      // nothing.
      in_.clear();
      in_.seekg(static_cast<std::streamoff>(from));
      // Reads no more than the file still holds. For a file of 110000 bytes, game 1 takes them all
      // and its last 10000 bytes stay zero.
      in_.read(reinterpret_cast<char*>(bytes.data()),
               static_cast<std::streamsize>(std::min<std::uint64_t>(kGameBytes, length_ - from)));
    }
    // The buffer holds just the game asked for, so it is always game 1 of these bytes.
    return GameOfExportFile(bytes, 1);
  }

 private:
  league::DoorStream in_;
  std::uint64_t length_ = 0;
};

// The image is always a full 30000 bytes, with zeros wherever the input ends early. Records count
// from 1, so record 2 starts at byte 30000.
std::vector<league::Byte> RecordImage(const std::vector<std::uint8_t>& bytes, long record) {
  std::vector<league::Byte> image(ExportRecordLength, 0);
  const std::size_t from = static_cast<std::size_t>(record - 1) * ExportRecordLength;
  // The test also guards the subtraction: with from beyond the size, size() - from would wrap
  // around.
  if (from < bytes.size())
    std::memcpy(image.data(), bytes.data() + from, std::min(ExportRecordLength, bytes.size() - from));
  return image;
}

std::string TeamName(int team) {
  return league::IsTeamNumber(team) ? league::Trim(league::Teams().LeagueTeams[team].City.str()) : std::string();
}

// Takes a month in the season's own numbering, as the box head holds it. The months of schedule
// records are calendar months and go through SeasonMonthOf first.
std::string DateText(int seasonMonth, int day) { return league::SeasonMonthName(seasonMonth) + std::to_string(day); }

std::string GameText(const BoxScoreHead& h) {
  return DateText(h.GameMonth, h.GameDay) + ", " + TeamName(h.Team[1]) + " @ " + TeamName(h.Team[2]);
}

ImportMessage Invalid(const BoxScoreHead& h, const std::string& why) {
  return {"Invalid Import File: " + GameText(h) + "\r" + why, "Invalid Import File!"};
}

// Zero means no player; 1 to 50 are the roster slots.
bool SlotOrNone(int v) { return v >= 0 && v <= 50; }

// What a game's posting changes in memory, kept before it: a posting that
// fails leaves its files as they were (its writes are dropped), and this
// puts memory back to match them.
class PostingMemory {
 public:
  // The copies are taken here, so the object must be built before the posting starts. The head's
  // teams must have passed BadGameField, since they index the game plans. Only the plans of the
  // two teams playing are kept.
  explicit PostingMemory(const BoxScoreHead& h)
      : program_(league::Program()),
        teams_(std::make_unique<league::TeamsState>(league::Teams())),
        playoffs_(league::Playoffs()),
        books_(std::make_unique<league::RecordBookTables>(league::RecordBooks())) {
    for (int side = 1; side <= 2; ++side) {
      team_[side] = h.Team[side];
      plan_[side] = league::GamePlans(team_[side]);
    }
  }
  // Writes to the league's global tables, not to this object, which is why it can be const.
  void Restore() const {
    league::Program() = program_;
    league::Teams() = *teams_;
    league::Playoffs() = playoffs_;
    league::RecordBooks() = *books_;
    for (int side = 1; side <= 2; ++side) league::GamePlans(team_[side]) = plan_[side];
    // The schedule and results in memory are the files' (read at the start
    // of the import and after each game), which the failed posting left.
    league::LoadSchedule(league::SafeScheduleFileName(league::Rules().ScheduleFileName.str()));
    league::LoadScores();
  }

 private:
  league::ProgramState program_;
  std::unique_ptr<league::TeamsState> teams_;
  league::PlayoffState playoffs_;
  std::unique_ptr<league::RecordBookTables> books_;
  // Indexed by side, 1 and 2; element 0 is unused.
  int team_[3] = {0, 0, 0};
  league::GamePlan plan_[3];
};

}  // namespace

int ListedGameCount(std::uint64_t length) {
  // Whole games only: seven records divided by four give one game, and the three left over are
  // ignored.
  return static_cast<int>(league::RecordCount(length, ExportRecordLength, 0.5) / RecordsPerGame);
}

// Uses another fraction than ListedGameCount, so for a file whose last record is cut short the two
// counts can differ. Three full records and 7500 bytes, 97500 in all, already make one game here.
int ImportGameCount(std::uint64_t length) {
  return static_cast<int>(league::RecordCount(length, ExportRecordLength, 0.75) / RecordsPerGame);
}

std::vector<ImportFileRow> ExportFilesIn(const std::filesystem::path& folder) {
  std::vector<ImportFileRow> rows;
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
    std::error_code fe;
    if (!e.is_regular_file(fe)) continue;
    const std::string name = e.path().filename().string();
    // The ending may stand anywhere in the name, so "games.qvx.bak" is listed too.
    if (league::UpperCase(name).find(".QVX") == std::string::npos) continue;
    rows.push_back({name, ListedGameCount(e.file_size(fe))});
  }
  // Directory order is unspecified, hence the sort. It compares character codes, so capitals come
  // before small letters.
  std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.Name < b.Name; });
  return rows;
}

BoxFile GameOfExportFile(const std::vector<std::uint8_t>& bytes, int g) {
  BoxFile box;
  // Game 2 starts at record 5: its score is record 5, its events 6, and its two sides 7 and 8.
  const long first = static_cast<long>(g - 1) * RecordsPerGame + 1;
  postgame::UnpackBoxScore(box.Score, RecordImage(bytes, first));
  league::Unpack(box.Events, RecordImage(bytes, first + 1));
  league::Unpack(box.Sides[1], RecordImage(bytes, first + 2));
  league::Unpack(box.Sides[2], RecordImage(bytes, first + 3));
  return box;
}

// Returns the first objection found. The order matters: the team numbers are proved first because
// the roster check further down uses them as indexes.
std::optional<ImportMessage> BadGameField(const BoxFile& box) {
  const BoxScoreHead& h = box.Score.Head;
  const auto& t = box.Score.Tail;
  for (int side = 1; side <= 2; ++side)
    if (!league::TeamInUse(h.Team[side])) return Invalid(h, "A team of the game is not a team of this league.");
  if (h.Team[1] == h.Team[2]) return Invalid(h, "The game names one team on both sides.");
  const bool playoff = league::Trim(h.PlayoffGame.str()) == "Y"sv;
  // A playoff game is accepted whatever its game type says; any other game must be of type "L".
  if (h.GameType.str() != "L"sv && !playoff) return Invalid(h, "The game is not a league or playoff game.");
  if (h.GameMonth < 1 || h.GameMonth > 12 || h.GameDay < 1 || h.GameDay > 31)
    return Invalid(h, "The game's date is not a date.");
  // Zero is allowed and means the game has no schedule entry; ScheduleRefusal handles that case
  // separately.
  if (h.ScheduleGame < 0 || h.ScheduleGame > league::MaxGames) return Invalid(h, "The game's schedule number is out of range.");
  if (playoff && (h.PlayoffSeries < 1 || h.PlayoffSeries > 15 || h.PlayoffRound < 1 || h.PlayoffRound > 4))
    return Invalid(h, "The game's playoff series or round is out of range.");
  // All slot tests are collected in one flag, so the message is the same whichever slot is out of
  // range.
  bool slotsOk = SlotOrNone(h.GoalieWinSlot) && SlotOrNone(h.GoalieLossSlot) && SlotOrNone(h.GwgScorer);
  for (int k = 1; k <= 3; ++k) slotsOk = slotsOk && SlotOrNone(h.StarSlot[k]) && h.StarSide[k] <= 2;
  for (int side = 1; side <= 2; ++side) {
    slotsOk = slotsOk && SlotOrNone(t.SideFlagC[side]) && SlotOrNone(t.GoalieSlot[side]) &&
              SlotOrNone(t.PlayerGameFlagD[side]) && t.GoaliesUsed[side] <= 3;
    for (int k = 1; k <= 6; ++k) slotsOk = slotsOk && SlotOrNone(h.OnIce(k, side));
    for (int k = 1; k <= 3; ++k) slotsOk = slotsOk && SlotOrNone(t.GoalieSlots(k, side));
    for (int k = 1; k <= 29; ++k) slotsOk = slotsOk && SlotOrNone(t.SlotByRowA(side, k));
  }
  if (!slotsOk) return Invalid(h, "A player slot of the game is out of range.");
  // Lines go to players by record number: each must be the one this
  // league's roster holds in that slot.
  for (int side = 1; side <= 2; ++side) {
    const league::TeamRecord& team = league::Teams().LeagueTeams[h.Team[side]];
    for (int slot = 1; slot <= 50; ++slot) {
      const int number = h.PlayerNumber(slot, side);
      // The same player in another slot is refused as well: if slot 7 of the game names record
      // 412, this league's slot 7 must hold 412. Slots the game leaves at 0 are not compared.
      if (number != 0 && number != team.RosterPlayers[slot])
        return Invalid(h, "The roster of " + TeamName(h.Team[side]) +
                              " differs from the exporting league's (roster slot " + std::to_string(slot) + ").");
      // Ice time without a record number would be a line that belongs to no player.
      if (number == 0 && h.TimeOnIce(slot, side) != 0)
        return Invalid(h, "A player of the game has no record number.");
    }
  }
  return std::nullopt;
}

std::optional<ImportMessage> ScheduleRefusal(const BoxFile& box, std::uint64_t fileLength) {
  const BoxScoreHead& h = box.Score.Head;
  // The limit lies between three records (90000 bytes) and four (120000). It is held against the
  // whole file, so it only bears on a file with a single game.
  if (fileLength < 100000)
    return ImportMessage{"Invalid Import File: " + GameText(h) + "\r" +
                             "Retry exporting before attempting to import again.",
                         "Invalid Import File!"};
  const league::ScheduleState& s = league::ScheduleTables();
  // The box head counts months by season and the schedule by calendar, so the month is converted
  // before the two are compared.
  const int month = league::CalendarMonthOf(h.GameMonth);
  const int hnum = h.ScheduleGame;
  if (hnum == 0) {
    // No schedule entry to look at: a results record of the same game is.
    for (int n = 1; n <= s.PlayedGamesCount; ++n) {
      const league::GameRecord& r = s.PlayedGames[n];
      // With no entry number to go by, teams, sides and full date must all agree. The schedule
      // comparison further down does not look at the year.
      if (r.Team[1] == h.Team[1] && r.Team[2] == h.Team[2] && r.Month == month && r.Day == h.GameDay &&
          r.Year == h.GameYear)
        return ImportMessage{"Game Already Played:  " + GameText(h), "Game Will Not Be Imported!"};
    }
    return std::nullopt;
  }
  league::GameRecord none;
  // A number past the last entry is compared with a blank record instead of reading beyond the
  // schedule in use.
  const league::GameRecord& e = hnum <= s.ScheduleCount ? s.Schedule[hnum] : none;
  const bool played = e.Status.str() == "P"sv;
  const bool teams = e.Team[1] == h.Team[1] && e.Team[2] == h.Team[2];
  if (played && teams && e.Month == month && e.Day == h.GameDay)
    return ImportMessage{"Game Already Played:  " + GameText(h), "Game Will Not Be Imported!"};
  // The day is not compared here. An unplayed entry for the 5th accepts the same teams' game
  // played on the 7th of that month.
  if (!teams || e.Month != month)
    return ImportMessage{"Teams for the game to be imported do not match the schedule!\rSchedule: " +
                             DateText(league::SeasonMonthOf(e.Month), e.Day) + ", " + TeamName(e.Team[1]) + " @ " +
                             TeamName(e.Team[2]) + "\rImport: " + GameText(h),
                         "Game will not be imported!"};
  // Teams and month agree by now, so this is reached only when the entry was played on another
  // day.
  if (played)
    return ImportMessage{"Game has already been played and will not be imported!\r" + GameText(h),
                         "Invalid Import File!"};
  return std::nullopt;
}

ImportResult ImportGameFiles(const std::vector<std::filesystem::path>& files,
                             const std::function<void(const ImportMessage&)>& tell) {
  ImportResult result;
  struct Marked {
    std::filesystem::path Path;
    std::uint64_t Length = 0;
    int Games = 0;
  };
  std::vector<Marked> marked;
  // Serves the checking pass only, where its words "Nothing was imported" hold because no posting
  // has begun.
  auto refuse = [&](ImportMessage bad, const std::filesystem::path& path) {
    bad.Text += "\rNothing was imported; " + path.filename().string() + " was kept.";
    tell(bad);
    result.Stopped = true;
    return result;
  };
  // Every file read and checked whole before anything is written, a game
  // at a time: a file is read again as its games are posted.
  for (const auto& path : files) {
    ExportFileGames in(path);
    const int c = ImportGameCount(in.Length());
    if (c < 1) {
      tell({"This import file does not contain any complete games! Retry exporting from the computer the game was "
            "played on.",
            "Invalid import file!"});
      result.Stopped = true;
      return result;
    }
    // ExportableGames lists the newest game first, so a file written in that order is taken from
    // its oldest game on.
    for (int g = c; g >= 1; --g)
      if (auto bad = BadGameField(in.Game(g))) return refuse(*bad, path);
    marked.push_back({path, in.Length(), c});
  }
  // Read afresh only now: the loaders may write (repairs, a missing file
  // made empty), and a refused import writes nothing.
  league::LoadSchedule(league::SafeScheduleFileName(league::Rules().ScheduleFileName.str()));
  league::LoadScores();
  for (const Marked& m : marked) {
    // Turns false once the schedule refuses a game. The file is then kept although its other games
    // are posted: of three games with one refused, two are posted and the file stays.
    bool whole = true;
    ExportFileGames in(m.Path);
    for (int g = m.Games; g >= 1; --g) {
      const BoxFile box = in.Game(g);
      // Changed since it was checked: nothing more is taken from it.
      if (in.Length() != m.Length || BadGameField(box)) {
        tell({m.Path.filename().string() +
                  " changed while it was imported.\rThe import was stopped; the files not yet imported were kept.",
              "Import Games"});
        result.Stopped = true;
        return result;
      }
      if (auto refusal = ScheduleRefusal(box, m.Length)) {
        tell(*refusal);
        whole = false;
        continue;
      }
      // Taken anew for each game, so a failure undoes only that game and those posted before it
      // remain.
      const PostingMemory before(box.Score.Head);
      try {
        if (postgame::PostImportedGame(box) == 0) {
          // The results file is full (nothing was posted): no game after
          // this one fits either.
          tell({"The results file holds " + std::to_string(league::MaxGames) + " games, its most: the game " +
                    GameText(box.Score.Head) +
                    " was not imported.\rThe import was stopped; the files not yet imported were kept.",
                "Import Games"});
          // Stopped can go with a Posted above zero from here on, because games posted earlier in
          // this run stay posted.
          result.Stopped = true;
          return result;
        }
      } catch (const std::exception& e) {
        // The game's posting was dropped whole; the files stay as they were,
        // and memory goes back to match them.
        before.Restore();
        tell({"The game " + GameText(box.Score.Head) + " could not be posted: " + e.what() +
                  "\rThe import was stopped; the files not yet imported were kept.",
              "Import Games"});
        result.Stopped = true;
        return result;
      }
      ++result.Posted;
      // The next game is tested against these results, so a second copy of a game without a
      // schedule number is recognised as already played.
      league::LoadScores();
    }
    std::error_code ec;
    // With the error code, a failed removal throws nothing; the file is merely not named in
    // Removed, and its games stay posted.
    if (whole && std::filesystem::remove(m.Path, ec)) result.Removed.push_back(m.Path.filename().string());
  }
  league::LoadScores();
  return result;
}

}  // namespace exchange
