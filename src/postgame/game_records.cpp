#include "postgame/game_records.h"

#include <cstdio>
#include <filesystem>

#include "engine/game_state.h"
#include "league/playoff_file.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "platform/clock.h"
#include "postgame/box_score_text.h"
#include "postgame/box_store.h"
#include "postgame/postgame_state.h"

using namespace std::string_view_literals;

namespace postgame {

namespace {

using league::Byte;
using league::GameRecord;


// Goals as both game records store them: the shootout winner one up.
int StoredGoals(int side) {
  const engine::GameState& g = engine::Game();
  int goals = g.Goals[side];
  if (g.ShootoutRound >= 2 && side == Post().GoalieWinCredit) ++goals;
  return goals;
}

std::string ScheduleFileName() {
  return league::SafeScheduleFileName(league::Rules().ScheduleFileName.str());
}

}  // namespace

namespace {

// The games a results file holds, from one look at it: a missing file (or
// one that cannot be sized) holds none.
int PlayedGamesIn(const std::filesystem::path& path) {
  // As reads see it: a run's group holds the games posted before this one.
  std::uint64_t length = 0;
  if (!league::FileLengthSeen(path, length)) length = 0;
  return static_cast<int>(league::RecordCount(length, league::GameRecordLength, 0.5));
}

}  // namespace

int PlayedGameFileCount() { return PlayedGamesIn(league::LeagueFile(league::ResultsFileName)); }

std::string BoxNameOf(int n) { return "BOX" + std::to_string(n) + ".BOX"; }

namespace {

// The box name of the game appended as record n: "BOX" + n, or the next
// number no stored game's box holds (games cleared from the results keep
// the rest under their names).
std::string FreeBoxNameFrom(int n) {
  const league::ScheduleState& sked = league::ScheduleTables();
  for (;; ++n) {
    const std::string name = BoxNameOf(n);
    bool used = false;
    for (int i = 1; i <= sked.PlayedGamesCount && !used; ++i) {
      // Trimmed, a field can be the name only if it starts with it or a blank.
      const std::string_view field = sked.PlayedGames[i].BoxFile.view();
      used = (field.starts_with(name) || field.starts_with(' ')) && league::TrimmedBlanksView(field) == name;
    }
    if (!used) return name;
  }
}

}  // namespace

std::string NextBoxName() {
  const int n = PlayedGameFileCount() + 1;
  return n <= league::MaxGames && BoxHoldsGameTeams() ? FreeBoxNameFrom(n) : std::string();
}

void MarkScheduleEntry(const std::string& boxName, bool imported) {
  const engine::GameState& g = engine::Game();
  const league::ProgramState& prog = league::Program();
  PostgameState& p = Post();
  // Element 0 holds no game: a flag left from an earlier game fills it, and
  // the schedule is saved as it was.
  if (!league::GameTable::InRange(prog.SelectedGame)) return;
  GameRecord& e = league::ScheduleTables().Schedule[prog.SelectedGame];
  e.Decision = 0;
  if (!imported) {
    for (int side = 1; side <= 2; ++side) {
      e.ShotsOnGoal[side] = Clamp<Byte>(g.ShotsOnGoal[side]);
      e.PenaltyMinutes[side] = Clamp<Byte>(g.PenaltyMinutes[side]);
    }
    for (int k = 1; k <= 3; ++k) e.Stars[k] = p.StarNames[k];
  }
  e.Status = std::string(1, league::GameStatus::Played);
  if (g.GoalieOtLoss == 1) e.Decision = g.ShootoutRound >= 2 ? 2 : 1;
  for (int side = 1; side <= 2; ++side) {
    e.Goals[side] = Clamp<league::Integer>(StoredGoals(side));
    e.StandingText[side] = TeamRecordText(prog.GameTeam[side]);
  }
  e.PlayoffFlag = prog.PlayoffGame == "Y"sv ? "Y" : "N";
  WriteBoxScoreText();
  e.BoxFile = boxName;
  if (!imported) e.GameKind = prog.PlayoffGame == "Y"sv ? "P" : "L";
  // A game played by a person or shown on the screen ends the console's
  // marked run.
  if (!imported && (prog.SideControl[1] == "H"sv || prog.SideControl[2] == "H"sv ||
                    league::Settings().ProgramSetup.InstantPlay == 1)) {
    for (int k = 1; k <= league::ScheduleTables().ScheduleCount; ++k) {
      GameRecord& other = league::ScheduleTables().Schedule[k];
      if (other.Status == std::string(1, league::GameStatus::Marked))
        other.Status = std::string(1, league::GameStatus::Unplayed);
    }
  }
  league::SaveSchedule(ScheduleFileName());
}

int AppendPlayedGame(const BoxFile* storedBox) {
  const engine::GameState& g = engine::Game();
  league::ProgramState& prog = league::Program();
  // Resolved once: the box saved below adds no name it could match.
  const std::filesystem::path scoresPath = league::LeagueFile(league::ResultsFileName);
  const int n = PlayedGamesIn(scoresPath) + 1;
  if (n > league::MaxGames) {
    Report("The results file holds " + std::to_string(league::MaxGames) +
           " games, its most; this game was not added to it and its box was not stored.");
    return 0;
  }
  league::ScheduleTables().PlayedGamesCount = static_cast<league::Integer>(n);
  GameRecord& r = league::ScheduleTables().PlayedGames[n];
  r = GameRecord{};
  r.Month = Clamp<Byte>(prog.SelectedMonth);
  r.MonthFormat = league::CalendarMonthFormat;
  r.Day = Clamp<Byte>(prog.TodayDay);
  r.Year = Clamp<league::Integer>(prog.TodayYear);
  // An imported game keeps the date it was played on there.
  r.PostedOn = storedBox ? storedBox->Score.Head.StoredDate.str().substr(0, 12) : ComputerDateText() + "  ";
  for (int side = 1; side <= 2; ++side) {
    const int other = 3 - side;
    const int team = prog.GameTeam[side];
    if (league::IsTeamNumber(team)) {
      const league::TeamRecord& t = league::Teams().LeagueTeams[team];
      r.ShorthandedGoals[side] =
          Clamp<Byte>(t.GoalsThreeOnFour[3] + t.GoalsThreeOnFive[3] + t.GoalsFourOnFive[3]);
    }
    r.Assists[side] = Clamp<Byte>(g.GameAssists[side]);
    r.ShotsOnGoal[side] = Clamp<Byte>(g.ShotsOnGoal[side]);
    r.PenaltyMinutes[side] = Clamp<Byte>(g.PenaltyMinutes[side]);
    r.PowerPlayChances[side] = Clamp<Byte>(g.PowerPlayChances[side]);
    r.PowerPlayGoals[side] = Clamp<Byte>(g.PowerPlayGoals[side]);
    r.TimesShorthanded[side] = Clamp<Byte>(g.PowerPlayChances[other]);
    r.PowerPlayGoalsAgainst[side] = Clamp<Byte>(g.PowerPlayGoals[other]);
    r.TimeOfAttack[side] = Clamp<league::Integer>(g.TimeOfAttack[side]);
    r.FaceoffsWon[side] = Clamp<Byte>(g.FaceoffsWon[side]);
  }
  r.ShorthandedMarker = league::ShorthandedFilled;
  r.Decision = 0;
  r.GameKind = prog.PlayoffGame == "Y"sv ? "P" : "L";
  if (league::Rules().RegulationPeriods < g.Period) r.Decision = g.ShootoutRound >= 2 ? 2 : 1;
  r.PlayoffFlag = prog.PlayoffGame == "Y"sv ? "Y" : "N";
  r.PlayoffSeries = prog.PlayoffGame == "Y"sv ? Clamp<Byte>(prog.PlayoffSeries) : 0;
  for (int side = 1; side <= 2; ++side) {
    r.StandingText[side] = TeamRecordText(prog.GameTeam[side]);
    r.Team[side] = Clamp<league::Integer>(prog.GameTeam[side]);
    r.Goals[side] = Clamp<league::Integer>(StoredGoals(side));
  }
  // The box first: the record names it only once it exists.
  const std::string name = FreeBoxNameFrom(n);
  bool stored = true;
  if (storedBox)
    WriteBoxFile(name, *storedBox);
  else
    stored = SaveBoxScore(name);
  r.BoxFile = stored ? name : std::string();
  {
    // One record appended; the rest of the file stays as it is.
    league::RecordFile scores(scoresPath, league::GameRecordLength);
    scores.Put(n, r);
  }
  league::Program().BoxFileName = stored ? name : std::string();
  return n;
}

void NextPlayoffDay(int& month, int& day) {
  ++day;
  const bool longMonth = month == 1 || month == 3 || month == 5 || month == 7 || month == 8 || month == 10 ||
                         month == 12;
  const int last = month == 2 ? 28 : longMonth ? 31 : 30;
  if (day > last) {
    ++month;
    day = 1;
  }
  if (month > 12) month -= 12;
}

void AdvanceImportedPlayoffSeries(const BoxScoreHead& game) {
  league::PlayoffRecord& b = league::Playoffs().Bracket;
  const int s = game.PlayoffSeries;
  if (s < 1 || s > league::PlayoffSeriesCount) return;
  const int r = std::clamp<int>(game.PlayoffRound, 0, 5);
  const int winSide = game.GoalieWinCredit;
  const int winner = winSide == 1 || winSide == 2 ? game.Team[winSide] : 0;
  bool seriesWon = false;
  if (winner >= 1 && winner == b.TeamB[s]) {
    b.TeamBWins[s] = Clamp<Byte>(b.TeamBWins[s] + 1);
    seriesWon = b.TeamBWins[s] == b.WinsNeeded[r];
  } else if (winner >= 1 && winner == b.TeamA[s]) {
    b.TeamAWins[s] = Clamp<Byte>(b.TeamAWins[s] + 1);
    seriesWon = b.TeamAWins[s] == b.WinsNeeded[r];
  }
  static const int next[16] = {0, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13, 14, 14, 15, 15, 0};
  if (seriesWon && next[s] != 0) {
    const int n = next[s];
    if (b.TeamA[n] == 0)
      b.TeamA[n] = static_cast<league::Integer>(winner);
    else
      b.TeamB[n] = static_cast<league::Integer>(winner);
  }
  league::SavePlayoffs();
}

void AdvancePlayoffSeries() {
  const engine::GameState& g = engine::Game();
  const league::ProgramState& prog = league::Program();
  league::PlayoffRecord& b = league::Playoffs().Bracket;
  const int s = prog.PlayoffSeries;
  if (s < 0 || s > 15) return;
  const int r = std::clamp(prog.PlayoffRound, 0, 5);
  const int visitorTotal = g.Goals[1] + g.ShootoutGoals[1], homeTotal = g.Goals[2] + g.ShootoutGoals[2];
  // A playoff game plays on until decided; one that still ends tied (stopped
  // early) wins nothing for either side and leaves the series as it was.
  if (visitorTotal == homeTotal) return;
  const int winSide = homeTotal > visitorTotal ? 2 : 1;
  int visitors = g.Goals[1], home = g.Goals[2];
  if (g.ShootoutGoals[1] != g.ShootoutGoals[2]) (winSide == 1 ? visitors : home) += 1;
  b.LastGameGoals(s, 1) = Clamp<Byte>(visitors);
  b.LastGameGoals(s, 2) = Clamp<Byte>(home);
  b.LastGameMonth[s] = Clamp<Byte>(prog.SelectedMonth);
  b.LastGameDay[s] = Clamp<Byte>(prog.TodayDay);
  int month = prog.SelectedMonth, day = prog.TodayDay;
  NextPlayoffDay(month, day);
  b.NextGameMonth[s] = Clamp<Byte>(month);
  b.NextGameDay[s] = Clamp<Byte>(day);

  const int winner = prog.GameTeam[winSide];
  bool seriesWon = false;
  if (winner == b.TeamB[s]) {
    b.TeamBWins[s] = Clamp<Byte>(b.TeamBWins[s] + 1);
    seriesWon = b.TeamBWins[s] == b.WinsNeeded[r];
  } else if (winner == b.TeamA[s]) {
    b.TeamAWins[s] = Clamp<Byte>(b.TeamAWins[s] + 1);
    seriesWon = b.TeamAWins[s] == b.WinsNeeded[r];
  }
  const int game = std::clamp(b.TeamAWins[s] + b.TeamBWins[s], 0, 7);
  auto cityOf = [](int team) {
    return league::IsTeamNumber(team) ? league::Trim(league::Teams().LeagueTeams[team].City.str()) : std::string();
  };
  b.GameResultText(s, game) = cityOf(prog.GameTeam[1]) + league::NumberText(g.Goals[1]) + " " +
                              cityOf(prog.GameTeam[2]) + league::NumberText(g.Goals[2]);
  b.GameBoxFile(s, game) = league::Program().BoxFileName;
  b.GameMonth(s, game) = Clamp<Byte>(prog.TodayMonth);
  b.GameDay(s, game) = Clamp<Byte>(prog.TodayDay);
  if (!seriesWon) {
    NextPlayoffDay(month, day);
    b.NextGameMonth[s] = Clamp<Byte>(month);
    b.NextGameDay[s] = Clamp<Byte>(day);
  } else if (s >= 1 && s <= 14) {
    // Where a series winner goes, with the other series of the pair when the
    // first is full.
    static const int next[15][2] = {{0, 0},   {9, 10},  {9, 10},  {10, 9},  {10, 9},  {11, 12}, {11, 12}, {12, 11},
                                    {12, 11}, {13, 13}, {13, 13}, {14, 14}, {14, 14}, {15, 15}, {15, 15}};
    auto full = [&](int n) { return b.TeamA[n] >= 1 && b.TeamB[n] >= 1; };
    int n = full(next[s][0]) ? next[s][1] : next[s][0];
    if (b.TeamA[n] >= 1)
      b.TeamB[n] = static_cast<league::Integer>(winner);
    else
      b.TeamA[n] = static_cast<league::Integer>(winner);
    b.NextGameMonth[n] = 0;
    b.NextGameDay[n] = 0;
  }
  league::SavePlayoffs();
}

}  // namespace postgame
