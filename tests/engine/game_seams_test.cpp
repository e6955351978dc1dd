// Whole games of a generated league, played from fixed seeds: every
// fill-in of the commentary reaches its line, and a shown game plays as the
// same game unshown.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>
#include <regex>
#include <string>
#include <vector>

#include "engine/commentary/commentary_lines.h"
#include "engine/flow/flow.h"
#include "engine/game_state.h"
#include "engine/headless_game.h"
#include "engine/play_observer.h"
#include "engine/play_record_port.h"
#include "engine/playbox/play_commands.h"
#include "engine/playbox/playbox.h"
#include "engine/screen_port.h"
#include "gamescreen/presentation/play_panel_texts.h"
#include "league/dice.h"
#include "league/game_plan.h"
#include "league/program_state.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "support/generated_league.h"
#include "teams/team_slots.h"
#include "league/team_file.h"

namespace {

using engine::Game;

class GameSeamsTest : public testing_support::GeneratedLeagueTest {
 protected:
  static void PlayScheduled(int games, unsigned seed) {
    const league::ScheduleState& sked = league::ScheduleTables();
    for (int i = 1; i <= games; ++i) {
      const league::GameRecord& game = sked.Schedule[(i - 1) % sked.ScheduleCount + 1];
      league::SeedRandom(seed + static_cast<unsigned>(i));
      ASSERT_TRUE(engine::PlayGameWithoutDisplay(game.Team[1], game.Team[2]).Finished) << "game " << i;
    }
  }
};

// Computer coaches whose game plans pull at 150 seconds still pull only in
// the last two minutes of the third period (or in overtime), as soon as
// those begin.
TEST_F(GameSeamsTest, ComputerGoaliesArePulledOnlyInTheLastTwoMinutes) {
  struct Pulls : engine::PlayObserver {
    std::array<int, 3> was{};
    int pulls = 0, latest = 0;
    // The plans as the loaded teams have them, then pulling at 2:30.
    void GameStarting() override {
      was = {};
      for (int side = 1; side <= 2; ++side) {
        league::GamePlan& plan = league::GamePlans(league::Program().GameTeam[static_cast<std::size_t>(side)]);
        plan.PullTrailingByTwo = plan.PullTrailingByOne = 150;
        plan.WaitPossessionTrailingByTwo = plan.WaitPossessionTrailingByOne = 0;
      }
    }
    void PlayStarting() override {
      const engine::GameState& g = Game();
      for (int side = 1; side <= 2; ++side) {
        const int diff = g.Goals[side] - g.Goals[side == 1 ? 2 : 1];
        if (g.PlaySideTable[side] == 1 && was[side] == 0 && g.DelayedPenalty == 0 && g.Period == 3 &&
            (diff == -1 || diff == -2)) {
          ++pulls;
          latest = std::max(latest, g.ClockSeconds);
        }
        was[side] = g.PlaySideTable[side];
      }
    }
  } pulls;
  engine::SetPlayObserver(&pulls);
  PlayScheduled(30, 6100);
  engine::SetPlayObserver(nullptr);
  EXPECT_GT(pulls.pulls, 3);
  EXPECT_LE(pulls.latest, 120) << pulls.pulls << " pulls";
}

// Every line of the play-by-play is whole: no name, team or word a fill-in
// should have given is missing. The lines are read as the season console
// lists them, once per play.
TEST_F(GameSeamsTest, PlayByPlayHasNoEmptyFillIns) {
  struct Scan : engine::PlayRecordPort {
    std::vector<std::string> broken;
    std::string previous;
    int lines = 0;
    int penetrationLines = 0;
    void Check(const std::string& raw) {
      static const std::regex kBroken(
          // a preposition or article with nothing after it, or before a stop
          R"((\b(by|to|the|a|between|and|of|from|with)\s*([.!?,]|\.\.|$))|)"
          // an article or a name left out between two words
          R"(\b(the|a) (and|the|to|of|by|with|in|on)\b|)"
          // a hole where a word stood
          R"([^ ]  +[^ ])",
          std::regex::icase);
      std::string line = league::Trim(raw);
      if (line.empty()) return;
      ++lines;
      // The scoring-chance mark stands two blanks after its line; the
      // faceoff's "between" line has two blanks before the home team.
      if (line.ends_with("  *SC*")) line.resize(line.size() - 6);
      // Lines whose list or reason goes on in the next line, or ends on its
      // preposition as spoken.
      if (line == "assisted by.." || line == "and.." || line == "the goalie was interfered with" ||
          line.ends_with(" won't let him by"))
        return;
      if (line.starts_with("between ")) {
        const std::size_t at = line.find(" and  ");
        if (at != std::string::npos) line.erase(at + 5, 1);
      }
      // Four of a carrier's attempts to beat his man stand two blanks after his name.
      for (const char* verb : {"  tries to get past ", "  attempts to get to the net", "  tries to deke past ",
                               "  tries to penetrate"}) {
        const std::size_t at = line.find(verb);
        if (at != std::string::npos && at > 0) {
          line.erase(at, 1);
          ++penetrationLines;
        }
      }
      if (std::regex_search(line, kBroken) && broken.size() < 40) broken.push_back(previous + " | " + raw);
      previous = raw;
    }
    void ListOnConsole() override {
      const engine::GameState& g = Game();
      for (int k = 1; k <= std::min(g.PlayTextCount, 100); ++k) Check(g.PlayText[k]);
      for (int k = 1; k <= g.PbpLineCount && k < static_cast<int>(g.PbpLines.size()); ++k)
        Check(g.PbpLines[static_cast<std::size_t>(k)]);
    }
  } scan;
  engine::SetPlayRecordPort(&scan);
  PlayScheduled(30, 3800);
  engine::SetPlayRecordPort(nullptr);
  EXPECT_GT(scan.lines, 10000);
  EXPECT_GT(scan.penetrationLines, 0);
  std::string list;
  for (const std::string& line : scan.broken) list += "\n  \"" + line + "\"";
  EXPECT_TRUE(scan.broken.empty()) << "broken lines:" << list;
}

// A shot after the goalie's outlet pass, or one in the last seconds of a
// period, is told without the puck carrier's opening line: in played games
// such plays come up and none of them has a carrier line.
TEST_F(GameSeamsTest, NoCarrierLineOnAnOutletOrLastSecondsShot) {
  struct Scan : engine::PlayRecordPort {
    int flagged = 0;
    std::vector<std::string> told;
    void ListOnConsole() override {
      const engine::GameState& g = Game();
      if (g.GoaliePassPlay != 1 && g.LastSecondsShot != 1) return;
      ++flagged;
      for (int k = 1; k <= std::min(g.PlayTextCount, 100); ++k)
        for (const char* tail :
             {" trying to create", " trying to make a play", " is being pressured", " getting pressured", " looks for help"})
          if (g.PlayText[k].ends_with(tail) && told.size() < 20) told.push_back(g.PlayText[k]);
    }
  } scan;
  engine::SetPlayRecordPort(&scan);
  PlayScheduled(200, 5100);
  engine::SetPlayRecordPort(nullptr);
  EXPECT_GT(scan.flagged, 20);
  std::string list;
  for (const std::string& line : scan.told) list += "\n  \"" + line + "\"";
  EXPECT_TRUE(scan.told.empty()) << "carrier lines:" << list;
}

// A dump the defending goalie plays and passes out is marked told, with the
// goalie's position kept for the new carrier: in played games such plays
// come up and every one carries the marks.
TEST_F(GameSeamsTest, AGoalieOutletOnADumpIsMarkedTold) {
  struct Scan : engine::PlayRecordPort {
    int outlets = 0;
    int unmarked = 0;
    void ListOnConsole() override {
      const engine::GameState& g = Game();
      for (int k = 1; k < std::min(g.PlayTextCount, 100); ++k) {
        const std::string& line = g.PlayText[k];
        const std::string& next = g.PlayText[k + 1];
        if ((line.ends_with(" will play it") || line.ends_with(" leaves the net to play it")) &&
            (next.starts_with("leaves it behind the net for ") || next.starts_with("sends it out to "))) {
          ++outlets;
          if (g.DumpOutletTold != 1 || g.NewCarrierPosition != 6) ++unmarked;
        }
      }
    }
  } scan;
  engine::SetPlayRecordPort(&scan);
  PlayScheduled(30, 5300);
  engine::SetPlayRecordPort(nullptr);
  EXPECT_GT(scan.outlets, 5);
  EXPECT_EQ(scan.unmarked, 0);
}

// Angry faces at a faceoff raise tempers for the play the draw starts: in
// played games some plays begin with the tension the faceoff set.
TEST_F(GameSeamsTest, AngryFacesCarryTheirTensionIntoThePlay) {
  struct Tension : engine::PlayObserver {
    int afterFaceoff = 0, tense = 0;
    void PlayStarting() override {
      const engine::GameState& g = Game();
      if (!g.PrevIceState.starts_with("FACEOFF")) return;
      ++afterFaceoff;
      if (g.TensionFlag == 1 && g.AngryFaces == 1) ++tense;
    }
  } tension;
  engine::SetPlayObserver(&tension);
  // Tense draws take chippy games: a few in a hundred games.
  PlayScheduled(160, 3800);
  engine::SetPlayObserver(nullptr);
  EXPECT_GT(tension.afterFaceoff, 1000);
  EXPECT_GT(tension.tense, 0);
}

// Penalties called together on one play are all dated with that play's
// time: the summary's lines of the play begin with the same period and clock.
TEST_F(GameSeamsTest, PenaltiesCalledTogetherShareTheirTime) {
  struct Dates : engine::PlayObserver {
    int before = 0, period = 0, together = 0;
    std::vector<std::string> undated;
    void PlayStarting() override {
      before = Game().PenaltySummaryCount;
      period = Game().Period;
    }
    void PlayEnded() override {
      const engine::GameState& g = Game();
      const int count = g.PenaltySummaryCount;
      if (g.PenaltyTotal < 2 || count - before < 2) return;
      ++together;
      const std::string& last = g.PenaltySummaryLines[static_cast<std::size_t>(count)];
      for (int k = before + 1; k <= count; ++k) {
        const std::string& line = g.PenaltySummaryLines[static_cast<std::size_t>(k)];
        if (std::atoi(line.substr(0, 3).c_str()) != period || line.substr(0, 9) != last.substr(0, 9))
          undated.push_back(line + " | " + last);
      }
    }
  } dates;
  engine::SetPlayObserver(&dates);
  PlayScheduled(40, 5100);
  engine::SetPlayObserver(nullptr);
  EXPECT_GT(dates.together, 0);
  std::string list;
  for (const std::string& line : dates.undated) list += "\n  " + line;
  EXPECT_TRUE(dates.undated.empty()) << list;
}

// A play the computer coach calls from the offensive zone's pass list runs
// with the pass target marked as chosen; no other play does.
TEST_F(GameSeamsTest, OnlyAPassListPlayRunsWithItsTargetChosen) {
  struct Chosen : engine::PlayObserver {
    int chosen = 0;
    std::vector<std::string> others;
    void PlayStarting() override {
      const engine::GameState& g = Game();
      if (g.PassTargetChosen != 1) return;
      ++chosen;
      if (g.PlayCall != "PLAY-TO" && g.PlayCall != "PLAY-SHOOT") others.push_back(g.PlayCall);
    }
  } chosen;
  engine::SetPlayObserver(&chosen);
  PlayScheduled(10, 5200);
  engine::SetPlayObserver(nullptr);
  EXPECT_GT(chosen.chosen, 20);
  EXPECT_TRUE(chosen.others.empty()) << chosen.others.size() << " plays, the first " << chosen.others.front();
}

// After every play the next play box draws its shooting level afresh, also
// when the box before it kept the level (as an internet client's does).
TEST_F(GameSeamsTest, EveryPlayLeavesTheShootingLevelToBeDrawnAgain) {
  struct Draws : engine::PlayObserver {
    int plays = 0, kept = 0;
    void PlayStarting() override { Game().ShootingLevelDraw = 0; }
    void PlayEnded() override {
      ++plays;
      if (Game().ShootingLevelDraw != 1) ++kept;
    }
  } draws;
  engine::SetPlayObserver(&draws);
  PlayScheduled(2, 5300);
  engine::SetPlayObserver(nullptr);
  EXPECT_GT(draws.plays, 200);
  EXPECT_EQ(draws.kept, 0);
}

// A person's game on a shown screen: every play box built for the person
// redraws the coach panel first, and so does every faceoff's preparation of
// the box (the redraw, then the power-play strip hidden); with the screen
// hidden none does.
TEST_F(GameSeamsTest, EveryPlayBoxRedrawsTheCoachPanelWhileTheScreenShows) {
  struct Screen : engine::ScreenPort {
    bool shown = true;
    int boxes = 0, coachPanels = 0, answered = 0, faceoffs = 0;
    bool coachLast = false;
    bool Visible() const override { return shown; }
    void AwaitDecision(int) override {
      ++boxes;
      coachLast = false;
    }
    void ShowCoachSettings() override {
      ++coachPanels;
      coachLast = true;
    }
    void HidePowerPlayStrip() override {
      if (coachLast) ++faceoffs;
      coachLast = false;
    }
  };
  const league::GameRecord game = league::ScheduleTables().Schedule[1];
  for (const bool shown : {true, false}) {
    SCOPED_TRACE(shown ? "shown" : "hidden");
    Screen screen;
    screen.shown = shown;
    engine::SetScreenPort(&screen);
    league::SeedRandom(5400);
    engine::PrepareNewGame(game.Team[1], game.Team[2], "H", "C");
    engine::GameState& g = Game();
    g.NoDisplay = 0;
    engine::StartGame();
    // The person hands each decision to the computer ("CPU"); a shootout's
    // attempts go by the screen's shootout button, as the computer takes
    // none (a shooter picked from the list where none is chosen yet).
    for (int calls = 0; g.GameOver != "Y" && calls < 20000; ++calls) {
      g.StopRequest = 0;
      if (g.IceState == "SHOOTOUT") {
        screen.answered = screen.boxes;
        if (g.ShooterSlot == 0) g.ShooterSlot = g.OnIce(2, g.PuckSide);  // picked from the list
        engine::ShootoutCommandClicked();
      } else if (screen.answered < screen.boxes) {
        screen.answered = screen.boxes;
        engine::CPUcommandCalled();
      } else {
        engine::SetPlayBox();
      }
    }
    engine::SetScreenPort(nullptr);
    ASSERT_EQ(g.GameOver, "Y");
    EXPECT_GT(screen.boxes, 100);
    EXPECT_EQ(screen.coachPanels, shown ? screen.boxes + screen.faceoffs : 0);
    if (shown) EXPECT_GT(screen.faceoffs, 10);
  }
}

// A watched computer game whose side has too few players left for a lineup
// says so, as a person's side is told, and waits for Continue instead of
// standing still without a word.
TEST_F(GameSeamsTest, AWatchedGameWithoutALineupSaysSoAndWaits) {
  struct Screen : engine::ScreenPort {
    std::vector<std::string> messages;
    bool Visible() const override { return true; }
    void ShowMessage(const std::string& prompt, const std::string&) override { messages.push_back(prompt); }
    void AwaitPause() override {
      engine::GameState& g = Game();
      if (g.PauseCaption == "Start") g.StartClicked = 1, g.PaceResume = 1;
    }
  } screen;
  league::Settings().ProgramSetup.InstantPlay = 1;  // computer games are watched
  engine::SetScreenPort(&screen);
  const league::GameRecord game = league::ScheduleTables().Schedule[1];
  league::SeedRandom(5500);
  engine::PrepareNewGame(game.Team[1], game.Team[2], "C", "C");
  engine::GameState& g = Game();
  // The home side has three players left to play.
  int left = 0;
  for (int slot = 1; slot <= 50; ++slot)
    if (teams::Slots().GamePlayers(2, slot).TeamCode == game.Team[2] && ++left > 3) g.InjuryState(2, slot) = 99;
  g.NoDisplay = 0;
  engine::StartGame();
  int calls = 0;
  for (; calls < 200 && screen.messages.empty() && g.GameOver != "Y"; ++calls) engine::SetPlayBox();
  engine::SetScreenPort(nullptr);
  ASSERT_EQ(screen.messages.size(), 1u) << "after " << calls << " calls";
  const std::string city = league::Trim(league::Teams().LeagueTeams[game.Team[2]].City.str());
  EXPECT_EQ(screen.messages[0].substr(0, city.size() + 21), city + " Lineup Is Invalid!\r\r");
  // The game waits for Continue: the next call plays nothing.
  EXPECT_EQ(g.PauseCaption, "Continue");
  const int clock = g.ClockSeconds, period = g.Period;
  engine::SetPlayBox();
  EXPECT_EQ(g.ClockSeconds, clock);
  EXPECT_EQ(g.Period, period);
}

// A computer game watched on a screen plays the same plays to the same
// result from one seed each time it is played, after another game or
// after an unshown one: nothing kept from before decides it. (The same game
// without display is another game: with the display on the line work
// prepares the units of every strength and draws their dice.)
// A shown game lists its shooters in the offensive zone, the attackers'
// places drawn round by round with screens in front of the net.
TEST_F(GameSeamsTest, AShownGameListsItsShooters) {
  struct Lists : engine::PlayObserver {
    int listed = 0, screens = 0;
    void PlayStarting() override {
      const engine::GameState& g = Game();
      if (g.ShooterListCount > 0 && !g.ShooterListRows[1].empty()) ++listed;
      for (int k = 1; k <= 5; ++k) screens += g.AttackerSpot[k] == 2 ? 1 : 0;
    }
    void PlayEnded() override {}
  };
  struct Screen : engine::ScreenPort {
    bool startClicked = false;
    bool Visible() const override { return true; }
    void AwaitPause() override {
      engine::GameState& g = Game();
      if (g.PauseCaption != "Start") return;
      g.PauseCaption = "Pause";
      startClicked = true;
    }
  };
  const league::GameRecord game = league::ScheduleTables().Schedule[3];
  Lists shown;
  Screen screen;
  engine::SetScreenPort(&screen);
  engine::SetPlayObserver(&shown);
  league::Settings().ProgramSetup.InstantPlay = 1;
  league::SeedRandom(77);
  engine::PrepareNewGame(game.Team[1], game.Team[2], "C", "C");
  engine::GameState& g = Game();
  g.NoDisplay = 0;
  engine::StartGame();
  for (int calls = 0; g.GameOver != "Y" && calls < 100000; ++calls) {
    g.StopRequest = 0;
    if (screen.startClicked) {
      screen.startClicked = false;
      engine::WatchedGameStarted();
    } else {
      engine::SetPlayBox();
    }
  }
  engine::SetPlayObserver(nullptr);
  engine::SetScreenPort(nullptr);
  EXPECT_EQ(g.GameOver, "Y");
  EXPECT_GT(shown.listed, 10);
  EXPECT_GT(shown.screens, 0);  // the placement's screens stand in front of the net
}

TEST_F(GameSeamsTest, AWatchedGamePlaysTheSameFromOneSeed) {
  // Every play as it is rolled and resolved, and the game's result.
  struct Plays : engine::PlayObserver {
    std::string record;
    void PlayStarting() override { Note(); }
    void PlayEnded() override { Note(); }
    void Note() {
      const engine::GameState& g = Game();
      record += std::to_string(g.Period) + " " + std::to_string(g.ClockSeconds) + " " + g.IceState + " " +
                g.PlayCall + " " + g.PlayResult + "\n";
    }
    std::string Result() const {
      const engine::GameState& g = Game();
      return std::to_string(g.Goals[1]) + "-" + std::to_string(g.Goals[2]) + " p" + std::to_string(g.Period) +
             " so" + std::to_string(g.ShootoutRound) + " shots " + std::to_string(g.ShotsOnGoal[1]) + "/" +
             std::to_string(g.ShotsOnGoal[2]) + " pim " + std::to_string(g.PenaltyMinutes[1]) + "/" +
             std::to_string(g.PenaltyMinutes[2]) + "\n" + record;
    }
  };
  // Shows every play and answers the pause window at once, clicking Start
  // when it is offered.
  struct Screen : engine::ScreenPort {
    int plays = 0;
    bool startClicked = false;
    void ShowPlay() override { ++plays; }
    bool Visible() const override { return true; }
    void AwaitPause() override {
      engine::GameState& g = Game();
      if (g.PauseCaption != "Start") return;
      g.PauseCaption = "Pause";
      startClicked = true;
    }
  };
  const league::GameRecord game = league::ScheduleTables().Schedule[2];
  auto watched = [&](unsigned seed) {
    Plays shown;
    league::Settings().ProgramSetup.InstantPlay = 1;  // computer games are watched
    Screen screen;
    engine::SetScreenPort(&screen);
    engine::SetPlayObserver(&shown);
    league::SeedRandom(seed);
    engine::PrepareNewGame(game.Team[1], game.Team[2], "C", "C");
    engine::GameState& g = Game();
    g.NoDisplay = 0;
    engine::StartGame();
    for (int calls = 0; g.GameOver != "Y" && calls < 100000; ++calls) {
      g.StopRequest = 0;
      if (screen.startClicked) {
        screen.startClicked = false;
        engine::WatchedGameStarted();
      } else {
        engine::SetPlayBox();
      }
    }
    engine::SetPlayObserver(nullptr);
    engine::SetScreenPort(nullptr);
    EXPECT_EQ(g.GameOver, "Y");
    EXPECT_GT(screen.plays, 100);
    return shown.Result();
  };
  for (unsigned seed : {41u, 42u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::string first = watched(seed);
    league::Settings().ProgramSetup.InstantPlay = 0;
    league::SeedRandom(seed + 100);
    ASSERT_TRUE(engine::PlayGameWithoutDisplay(game.Team[1], game.Team[2]).Finished);
    const std::string again = watched(seed);
    std::size_t at = 0;
    while (at < first.size() && at < again.size() && first[at] == again[at]) ++at;
    const std::size_t line = first.rfind('\n', at) == std::string::npos ? 0 : first.rfind('\n', at) + 1;
    EXPECT_TRUE(first == again) << "first difference: \"" << first.substr(line, 60) << "\" against \""
                                        << again.substr(line, 60) << "\"";
  }
}

TEST_F(GameSeamsTest, AGoalShowsTheNowPlayingPanelItsCreditedAssistants) {
  struct Goals : engine::PlayObserver {
    std::array<std::array<int, 51>, 3> before{};
    int goals = 0, assisted = 0;
    std::vector<std::string> wrong;
    static int Assists(int side, int slot) { return teams::Slots().GamePlayers(side, slot).SeasonStats[3].Assists; }
    void PlayStarting() override {
      for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= 50; ++slot) before[side][slot] = Assists(side, slot);
    }
    void PlayEnded() override {
      const engine::GameState& g = Game();
      if (g.PlayResult != "GOAL") return;
      ++goals;
      std::set<int> credited, shown;
      for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= 50; ++slot)
          if (Assists(side, slot) > before[side][slot]) credited.insert(side * 100 + slot);
      for (const int slot : {g.ShownAssistSlotA, g.ShownAssistSlotB})
        if (slot > 0) shown.insert(g.PlayStartSide * 100 + slot);
      if (!credited.empty()) ++assisted;
      if (credited != shown && wrong.size() < 10)
        wrong.push_back(std::to_string(credited.size()) + " credited, " + std::to_string(shown.size()) + " shown");
    }
  } goals;
  engine::SetPlayObserver(&goals);
  PlayScheduled(20, 5600);
  engine::SetPlayObserver(nullptr);
  EXPECT_GT(goals.goals, 60);
  EXPECT_GT(goals.assisted, 40);
  std::string list;
  for (const std::string& w : goals.wrong) list += "\n  " + w;
  EXPECT_TRUE(goals.wrong.empty()) << list;
}

// The misconduct marks the resolution draws for a play's penalties are the
// ones the penalty call reads, and they last for that play only: after a
// play that called no penalty none is left.
TEST_F(GameSeamsTest, MisconductMarksLastForTheirPlayOnly) {
  struct Marks : engine::PlayObserver {
    int before = 0, checked = 0, marked = 0, carried = 0;
    static bool AnyMark() {
      const engine::GameState& g = Game();
      for (int k = 0; k <= 6; ++k)
        for (int s = 0; s <= 2; ++s)
          if (g.MisconductCandidate(k, s) != 0 || g.GameMisconductCandidate(k, s) != 0) return true;
      return false;
    }
    void PlayStarting() override { before = Game().PenaltySummaryCount; }
    void PlayEnded() override {
      const engine::GameState& g = Game();
      if (g.PenaltySummaryCount != before) {
        marked += AnyMark() ? 1 : 0;
        return;
      }
      // A play stopped before its resolution ran (a delay, the game's end) keeps the marks it found.
      if (g.PlayResult == "DELAY" || g.PlayResultB == "DELAY" || g.GameOver == "Y") return;
      ++checked;
      carried += AnyMark() ? 1 : 0;
    }
  } marks;
  engine::SetPlayObserver(&marks);
  PlayScheduled(20, 5800);
  engine::SetPlayObserver(nullptr);
  EXPECT_GT(marks.checked, 2000);
  EXPECT_GT(marks.marked, 0);
  EXPECT_EQ(marks.carried, 0);
}

// A shot or penalty out of the defensive or neutral zone marks its line with
// the attacking side, for the zone formation the screen draws at that line.
TEST_F(GameSeamsTest, AShotOutOfTheOwnHalfMarksItsLineWithTheAttackingSide) {
  struct Lines : engine::PlayObserver, engine::PlayRecordPort {
    std::string zone;
    int plays = 0, unmarked = 0;
    void PlayStarting() override { zone = Game().IceState; }
    void ListOnConsole() override {
      const engine::GameState& g = Game();
      if (zone != "DEFENSE-ZONE" && zone != "NEUTRAL-ZONE") return;
      if (g.PlayCall == "CLEAR") return;
      if (g.PlayResult != "GOAL" && g.PlayResult != "SAVE" && g.PlayResult != "MISS" && g.PlayResult != "BLOCK") return;
      // A clear drawn for the play is no shot of the attack, whatever its
      // ending: its log line has the attack clear or dump the puck, however
      // the play text words it.
      const std::string team = engine::TeamName(g.PlayStartSide);
      bool clear = g.PlayTextCount < 1;
      for (int k = 1; k <= g.PbpLineCount && k < static_cast<int>(g.PbpLines.size()); ++k) {
        const std::string& line = g.PbpLines[static_cast<std::size_t>(k)];
        clear = clear || line.starts_with(team + " clears the puck") || line.starts_with(team + " dumps the puck in");
      }
      if (clear) return;
      ++plays;
      bool marked = false;
      for (int k = 0; k <= std::min(g.PlayTextCount, 100); ++k) marked = marked || g.SideValueB[k] == g.PlayStartSide;
      unmarked += marked ? 0 : 1;
    }
  } lines;
  engine::SetPlayObserver(&lines);
  engine::SetPlayRecordPort(&lines);
  PlayScheduled(10, 5900);
  engine::SetPlayRecordPort(nullptr);
  engine::SetPlayObserver(nullptr);
  EXPECT_GT(lines.plays, 200);
  EXPECT_EQ(lines.unmarked, 0);
}

// A play out of the defensive or neutral zone at uneven strength is headed
// with the note of its side's strength as the resolution wrote it.
TEST_F(GameSeamsTest, APowerPlaysHeaderNotesTheStrength) {
  struct Headers : engine::PlayRecordPort {
    int powerPlay = 0, shortHanded = 0;
    std::vector<std::string> wrong;
    void ListOnConsole() override {
      const engine::GameState& g = Game();
      if (g.PrevIceState != "DEFENSE-ZONE" && g.PrevIceState != "NEUTRAL-ZONE") return;
      const std::string header = gamescreen::PanelHeaderText();
      const int side = g.PlayStartSide, other = side == 1 ? 2 : 1;
      const int edge = g.SkatersAtPlayStart[side] - g.SkatersAtPlayStart[other];
      const std::string note = edge > 0 ? " - Power Play" : edge < 0 ? " - Shorthanded" : "";
      powerPlay += g.ManpowerWords == " - Power Play" ? 1 : 0;
      shortHanded += g.ManpowerWords == " - Shorthanded" ? 1 : 0;
      const bool noted = !g.ManpowerWords.empty() && header.ends_with(" " + g.ManpowerWords);
      if ((noted != !g.ManpowerWords.empty() || g.ManpowerWords != note) && wrong.size() < 10)
        wrong.push_back(header + " | " + g.ManpowerWords + " | " + note);
    }
  } headers;
  engine::SetPlayRecordPort(&headers);
  PlayScheduled(20, 6000);
  engine::SetPlayRecordPort(nullptr);
  EXPECT_GT(headers.powerPlay, 20);
  EXPECT_GT(headers.shortHanded, 20);
  std::string list;
  for (const std::string& w : headers.wrong) list += "\n  " + w;
  EXPECT_TRUE(headers.wrong.empty()) << list;
}

}  // namespace
