#include "postgame/post_game.h"

#include "engine/game_end_port.h"
#include "engine/game_state.h"
#include "engine/screen_port.h"
#include "league/dice.h"
#include "league/halted_game.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/ticker_file.h"
#include "league/playoff_file.h"
#include "league/season_date.h"
#include "postgame/box_load.h"
#include "postgame/box_score_text.h"
#include "postgame/box_store.h"
#include "postgame/game_film.h"
#include "postgame/game_over_window.h"
#include "postgame/game_records.h"
#include "postgame/injuries_highlights.h"
#include "postgame/leaders_top40.h"
#include "postgame/record_book.h"
#include "postgame/postgame_state.h"
#include "postgame/season_posting.h"
#include "postgame/three_stars.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"

using namespace std::string_view_literals;

namespace postgame {

namespace {

// Finds the game's schedule entry when the launcher did not give it. With no
// match the flag keeps what it held: a "Y" left from an earlier game has the
// entry step fill the unused element 0 only.
void FindScheduleEntry() {
  league::ProgramState& prog = league::Program();
  // A playoff game has no entry in the season's schedule.
  if (prog.GameType == "E"sv || prog.SelectedGame != 0 || prog.PlayoffGame == "Y"sv) return;
  league::LoadSchedule(league::SafeScheduleFileName(league::Rules().ScheduleFileName.str()));
  const auto& sched = league::ScheduleTables();
  for (int k = 1; k <= sched.ScheduleCount; ++k) {
    const league::GameRecord& e = sched.Schedule[k];
    if (e.Status.str() != "P"sv && e.Month == prog.SelectedMonth && e.Day == prog.TodayDay &&
        e.Team[1] == prog.GameTeam[1] && e.Team[2] == prog.GameTeam[2]) {
      prog.GameBoxFlag = "Y";
      prog.SelectedGame = k;  // the last match wins
    }
  }
}

void WriteGameTicker() {
  const engine::GameState& g = engine::Game();
  league::TickerGame t;
  t.Period = Clamp<league::Integer>(g.Period);
  t.ClockSeconds = g.ClockSeconds;
  t.Goals = {0, Clamp<league::Integer>(g.Goals[1]), Clamp<league::Integer>(g.Goals[2])};
  t.GameOver = g.GameOver;
  for (int side = 1; side <= 2; ++side) {
    int slot = g.OnIce(6, side);
    if (slot >= 1 && slot <= 50) t.Goalie[side] = &teams::Slots().GamePlayers(side, slot);
  }
  league::WriteTicker(t);
}

void SetGameWinningGoal() {
  const engine::GameState& g = engine::Game();
  PostgameState& p = Post();
  p.GwgScorer = 0;
  const int total1 = g.Goals[1] + g.ShootoutGoals[1], total2 = g.Goals[2] + g.ShootoutGoals[2];
  if (total1 == total2) return;
  const int winner = total1 > total2 ? 1 : 2;
  const int goal = std::min(total1, total2) + 1;
  if (goal >= 1 && goal <= 99) p.GwgScorer = g.GoalScorers(winner, goal);
}

// An imported game's shutout run counts a goalie's games of ten saves or
// more, whatever his time on ice.
void Milestones(bool imported = false) {
  const engine::GameState& g = engine::Game();
  for (int side = 1; side <= 2; ++side) {
    for (int slot = 1; slot <= 50; ++slot) {
      league::PlayerRecord& pl = teams::Slots().GamePlayers(side, slot);
      const league::StatLine& game = pl.SeasonStats[3];
      if (game.Goals >= 3) {
        AddTo(pl.HatTricks, 1);
        pl.HatTricksMarker = league::PlayerMarker::HatTricksMarker;
      }
      if (pl.PositionFlags[5] == 1 && (imported || g.TimeOnIce(side, slot) >= 3001) && game.Saves >= 10)
        pl.ShutoutStreak = game.GoalsAgainst == 0 ? Clamp<league::Byte>(pl.ShutoutStreak + 1) : 0;
    }
  }
}

class GameEndProcessing : public engine::GameEndPort, public league::BoxScoreWriter {
 public:
  void SelectStars() override { SelectThreeStars(); }
  void PostGame() override { PostFinishedGame(); }
  void ShowGameOver() override { postgame::ShowGameOver(); }
  void WriteBoxScoreText() override { postgame::WriteBoxScoreText(); }
  void SaveBoxScore(const std::string& boxFileName) override { postgame::SaveBoxScore(boxFileName); }
};

GameEndProcessing& Processing() {
  static GameEndProcessing processing;
  return processing;
}

// The starting goalies' starts and the game-winning goal.
void CreditStartsAndWinningGoal() {
  engine::GameState& g = engine::Game();
  for (int side = 1; side <= 2; ++side) {
    const int starter = g.StartingGoalie[side];
    if (starter >= 1 && starter <= 50) {
      league::PlayerRecord& goalie = teams::Slots().GamePlayers(side, starter);
      AddTo(goalie.GamesStarted, 1);
      goalie.GoaliePullMarker = league::PlayerMarker::GoaliePullMarker;
    }
  }
  SetGameWinningGoal();
}

struct IntoLeague {
  bool Totals = true;       // the players' and teams' totals and the standings
  bool League = true;       // a league game: record books, teams, leaders, top 40
  bool MarksEntry = false;  // the schedule entry is marked played
  bool Appends = true;      // the game goes into the results file
  bool AdvancesSeries = true;  // a playoff game's series takes it here
  const BoxFile* StoredBox = nullptr;
};

// The finished game into the players', teams' and league's records, the
// schedule, the results file and the bracket. Returns the results record
// (0 when none was added).
int PostIntoLeague(const IntoLeague& how) {
  league::ProgramState& prog = league::Program();
  if (how.Totals) {
    for (int side = 1; side <= 2; ++side) {
      PostTeamGameTotals(side, how.StoredBox != nullptr);
      PostPlayerSeasonStatistics(side, how.StoredBox);
      for (int slot = 1; slot <= 50; ++slot) PostPlayerTeamTotals(side, slot);
    }
    PostStandings(how.StoredBox != nullptr);
  }
  // An imported game is checked against the league's own book alone.
  if (how.League) how.StoredBox ? UpdateLeagueRecordBook() : UpdateRecordBooks();
  // The next box's name, from one look at the results file: nothing writes
  // to it before the game is appended.
  std::string boxName;
  if (how.League) {
    for (int side = 1; side <= 2; ++side) {
      prog.SideSlot = side;
      prog.CurrentTeam = prog.GameTeam[side];
      teams::SaveTeam(prog.GameTeam[side], side);
    }
    UpdateLeaders();
    boxName = NextBoxName();
    league::Program().BoxFileName = boxName;
    UpdateTop40(boxName);
  }
  if (how.MarksEntry) MarkScheduleEntry(how.League ? boxName : NextBoxName(), how.StoredBox != nullptr);
  const int n = how.Appends ? AppendPlayedGame(how.StoredBox) : 0;
  if (how.AdvancesSeries && prog.PlayoffGame == "Y"sv) AdvancePlayoffSeries();
  return n;
}

}  // namespace

std::function<void()>& NowPlayingFinal() {
  static std::function<void()> final;
  return final;
}

std::function<void()>& PostedGameHold() {
  static std::function<void()> hold;
  return hold;
}

void PostFinishedGame() {
  league::ProgramState& prog = league::Program();
  if (prog.InternetClient == "Y"sv) return;
  // A resumed game whose schedule entry is played already was posted from
  // another save of it: posting it again would count it twice.
  if (!league::HaltLabels().ResumedFile.empty() && prog.GameBoxFlag == "Y"sv &&
      league::GameTable::InRange(prog.SelectedGame) && prog.SelectedGame >= 1 &&
      league::ScheduleTables().Schedule[prog.SelectedGame].Status.str() == "P"sv) {
    Report("This game was posted before; it is not posted again.");
    return;
  }
  engine::GameState& g = engine::Game();
  if (g.NoDisplay == 1 && NowPlayingFinal()) NowPlayingFinal()();
  const bool exhibition = prog.GameType == "E"sv;
  const bool league = prog.GameType == "L"sv;
  // The whole posting is one batch: its in-place writes are held and put
  // through the folder's journal at its end (one sync), the files replaced
  // whole renamed after them. An error on the way drops it all: the league
  // stays as it was before the game.
  league::FolderSyncBatch posting;

  FindScheduleEntry();
  // The film first: the system writes its bytes out while the rest of the
  // posting is worked out, so the sync at the end finds little left to do.
  if (!exhibition && league::Rules().SaveGameFilms == 1) {
    Post().FilmFileName = FilmFileNameOfGame();
    WriteGameFilm(Post().FilmFileName, Post().GameFilm);
  }
  if (!exhibition && league::Rules().GameScoreTicker == 1 && g.SkipShooterList == 0) WriteGameTicker();
  if (g.NoDisplay == 0) engine::Screen().ShowFinalScore();

  CreditStartsAndWinningGoal();
  league::Arr<int, 0, 2> injured{};
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 50; ++slot) {
      const league::PlayerRecord& pl = teams::Slots().GamePlayers(side, slot);
      if (pl.TeamCode == prog.GameTeam[side] && pl.InjuryReturnMonth != 0) ++injured[side];
    }
  Milestones();
  if (!exhibition && league::RandomInt(3) == 1) ApplyPostGameInjuries(injured);
  AddHighlights(GameHighlights());
  // Marking the schedule entry writes the text again, with the standings
  // posted: only the last of the two would be seen.
  const bool marksEntry = prog.GameBoxFlag == "Y"sv && !exhibition;
  // A playoff game's box tells the series as it stands after the game: the
  // series takes the game first, under the name its box will be stored as.
  const bool playoff = prog.PlayoffGame == "Y"sv;
  if (playoff) {
    league::Program().BoxFileName = NextBoxName();
    AdvancePlayoffSeries();
  }
  if (!marksEntry) WriteBoxScoreText();

  IntoLeague how;
  how.Totals = !exhibition;
  how.League = league;
  how.MarksEntry = marksEntry;
  how.Appends = league || playoff;
  how.AdvancesSeries = false;
  PostIntoLeague(how);
  posting.Finish();
  if (PostedGameHold()) PostedGameHold()();
}

int PostImportedGame(const BoxFile& box) {
  league::ProgramState& prog = league::Program();
  const BoxScoreHead& h = box.Score.Head;
  const std::string inProgress = prog.GameInProgress;
  // A full results file takes no game: nothing of it is posted.
  if (PlayedGameFileCount() >= league::MaxGames) return 0;
  league::FolderSyncBatch posting;

  // The game as it stood when it ended there, on this league's teams. The
  // teams load as for no game here: the game is not played again, so no
  // absences are drawn and no load for a game is counted.
  prog.GameInProgress = "N";
  engine::ResetGameState();
  for (int side = 1; side <= 2; ++side) {
    prog.GameTeam[side] = h.Team[side];
    prog.CurrentTeam = h.Team[side];
    prog.SideSlot = side;
    teams::LoadTeam(h.Team[side], side);
    for (int slot = 1; slot <= 50; ++slot) teams::Slots().GamePlayers(side, slot).GreatGames[3] = 0;
  }
  prog.GameInProgress = "Y";
  // A game brought in changes no player's dressing status: a player sat out
  // there (injured, suspended) keeps the status this league's team gives him.
  decltype(league::PlayerRecord::InactiveFlag) inactive[3][51]{};
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 50; ++slot) inactive[side][slot] = teams::Slots().GamePlayers(side, slot).InactiveFlag;
  RestoreGameFromBox(box, true);
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 50; ++slot) teams::Slots().GamePlayers(side, slot).InactiveFlag = inactive[side][slot];
  // Up to 3 fights of a player count for a finished game, as they did
  // where it was played (the restore of a halted game keeps 2 at most).
  // An imported game's game misconduct is what restarts a player's run of
  // games without a misconduct.
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 50; ++slot) {
      if (h.Fights(slot, side) <= 3) teams::Slots().GamePlayers(side, slot).Fights[3] = h.Fights(slot, side);
      engine::Game().MisconductThisGame(side, slot) = h.GameMisconduct(slot, side) != 0 ? 1 : 0;
    }
  prog.SelectedMonth = league::CalendarMonthOf(prog.TodayMonth);
  // The box holds the lines as posted there, the winning goal marked; the
  // posting below marks it again.
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 50; ++slot) {
      league::StatLine& game = teams::Slots().GamePlayers(side, slot).SeasonStats[3];
      league::StatLine& season = teams::Slots().GamePlayers(side, slot).SeasonStats[2];
      if (game.GameWinningGoals == 0) continue;
      season.GameWinningGoals = Clamp<league::Byte>(season.GameWinningGoals - game.GameWinningGoals);
      game.GameWinningGoals = 0;
    }
  // The stars are the box's, as they were named there.
  CountStoredStars();

  const bool league = prog.GameType == "L"sv;
  CreditStartsAndWinningGoal();
  Milestones(true);
  const bool marksEntry = prog.GameBoxFlag == "Y"sv && prog.SelectedGame >= 1;
  // The schedule and the bracket as the files hold them: other games may
  // have been imported before this one.
  if (marksEntry) league::LoadSchedule(league::SafeScheduleFileName(league::Rules().ScheduleFileName.str()));
  if (prog.PlayoffGame == "Y"sv) league::LoadPlayoffs();
  IntoLeague how;
  how.League = league;
  how.MarksEntry = marksEntry;
  how.StoredBox = &box;
  how.AdvancesSeries = false;
  const int n = PostIntoLeague(how);
  if (n != 0 && h.PlayoffGame.str() == "Y"sv) AdvanceImportedPlayoffSeries(h);
  posting.Finish();

  prog.GameInProgress = inProgress;
  // The league's date is the imported game's, even one older than the date
  // before it: games imported out of order move it back and forth.
  return n;
}

void InstallGameEnd() {
  engine::SetGameEndPort(&Processing());
  league::SetBoxScoreWriter(&Processing());
}

void UninstallGameEnd() {
  engine::SetGameEndPort(nullptr);
  league::SetBoxScoreWriter(nullptr);
}

}  // namespace postgame
