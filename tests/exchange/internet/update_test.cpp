// The running state of a hosted game: an UPDATE after every play and the
// final one, with the game-over mark, before GAMEDONE; the client stores
// it where the host keeps it and ends its game once. Both ends share this
// one program's state, so the client's messages are caught and its
// receiver run by hand.
#include "exchange/internet/update.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <vector>

#include "engine/game_end_port.h"
#include "engine/game_state.h"
#include "engine/headless_game.h"
#include "engine/play_observer.h"
#include "engine/state_screen.h"
#include "engine/screen_port.h"
#include "exchange/internet/catalogue.h"
#include "exchange/internet/session.h"
#include "exchange/internet/session_windows.h"
#include "exchange/exchange_fixture.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "platform/net.h"
#include "reports/pipeline/report_state.h"
#include "postgame/box_score_text.h"
#include "postgame/game_over_window.h"
#include "postgame/post_game.h"
#include "postgame/postgame_state.h"
#include "support/generated_league.h"
#include "teams/team_slots.h"

namespace exchange {
namespace {

struct ResultScreen : engine::ScreenPort {
  int clock = 0, over = 0, results = 0, closed = 0;
  void ShowFinalClock() override { ++clock; }
  void ShowGameOver() override { ++over; }
  void ShowGameResult() override { ++results; }
  void CloseGameScreen() override { ++closed; }
};

struct GameOverWindow : engine::GameEndPort {
  int shown = 0;
  void ShowGameOver() override { ++shown; }
};

class UpdateTest : public testing_support::GeneratedLeagueTest {
 protected:
  void SetUp() override {
    GeneratedLeagueTest::SetUp();
    platform::SetNetService(&net);
    InstallSessionWindows();
    for (const char* word : {"UPDATE", "GAMEDONE", "PLAYBOX"})
      client.SetHandler(Role::Client, word, [this](const Message& m) {
        got.push_back(m);
        return true;
      });
    // Every play is taken and shown at once.
    client.SetHandler(Role::Client, "PLAYBYPLAY", [this](const Message&) {
      ++plays;
      client.Send(Frame("CLIENT-RECEIVED-PBP"));
      client.Send(Frame("CLIENT-VIEWED-PBP"));
      return true;
    });
    exchange_tests::HostTheCallOf(client, net);
    if (HasFatalFailure()) return;
  }
  void TearDown() override {
    engine::SetScreenPort(nullptr);
    client.Disconnect();
    InternetDisconnect();
    net.Pump();
    platform::SetNetService(nullptr);
    GeneratedLeagueTest::TearDown();
  }
  // A hosted game played to its end by the computer for both sides.
  void PlayHostedGame() {
    league::Program().InternetHost = "Y";
    league::Program().InternetClient = "N";
    league::Program().RemoteSlot = 2;  // the side the client coaches, as the host's chooser sets it
    const league::GameRecord& game = league::ScheduleTables().Schedule[1];
    league::SeedRandom(52);
    ASSERT_TRUE(engine::PlayGameWithoutDisplay(game.Team[1], game.Team[2]).Finished);
    net.Pump();
  }
  platform::LoopbackNet net;
  Session client;
  std::vector<Message> got;
  int plays = 0;
};

TEST_F(UpdateTest, EveryPlaySendsTheStateAndTheFinalOneComesBeforeGameDone) {
  PlayHostedGame();
  ASSERT_GE(got.size(), 3u);
  EXPECT_EQ(got.back().Type, "GAMEDONE");
  const Message& last = got[got.size() - 2];
  ASSERT_EQ(last.Type, "UPDATE");
  ASSERT_EQ(last.Payload.size(), static_cast<std::size_t>(kUpdatePayload));
  EXPECT_EQ(last.Payload[0], 'Y');
  EXPECT_EQ(last.Payload, UpdatePayload());  // the host's state at its end
  int updates = 0;
  for (const Message& m : got) {
    if (m.Type == "UPDATE") {
      ++updates;
      if (&m != &last) {
        EXPECT_EQ(m.Payload[0], 'N');
      }
    }
  }
  // Two a play (after the clock, at the play's end), one more after a
  // period's end.
  EXPECT_GT(updates, plays);
  EXPECT_LE(updates, 2 * plays + 10);
  const engine::GameState& g = engine::Game();
  EXPECT_EQ(static_cast<unsigned char>(last.Payload[7946]), g.Goals[1]);
  EXPECT_EQ(static_cast<unsigned char>(last.Payload[7947]), g.Goals[2]);
  EXPECT_EQ(static_cast<unsigned char>(last.Payload[8028]), std::min(g.ScoringSummaryCount, 50));
}

// The updates of each play: one from the clock step and one at the play's
// end, also for the call "ENDPERIOD"; one more after a period's end; the
// play that reaches a simulate-ahead target sends only the clock's, and
// the play that ends the game nothing after GAMEDONE.
TEST_F(UpdateTest, EachPlaySendsTheClocksStateAndItsOwnUnlessItStopsTheRun) {
  struct Plays : engine::PlayObserver {
    std::function<void()> starting, ended;
    void PlayStarting() override { starting(); }
    void PlayEnded() override { ended(); }
  };
  auto updates = [this] {
    return std::count_if(got.begin(), got.end(), [](const Message& m) { return m.Type == "UPDATE"; });
  };
  enum Kind { Ordinary, PeriodEnd, EndPeriodCall, Stop, GameEnd, Shootout, ToShootout };
  std::map<Kind, int> seen;
  bool endPeriodCallMade = false, stopMade = false;
  Kind kind = Ordinary;
  std::ptrdiff_t before = 0;
  int periodBefore = 0;
  Plays plays;
  plays.starting = [&] {
    net.Pump();
    before = updates();
    engine::GameState& g = engine::Game();
    periodBefore = g.Period;
    kind = g.IceState == "SHOOTOUT" ? Shootout : Ordinary;
    // A mid-period play of the second period is made the call "ENDPERIOD";
    // a first-period play under ten minutes left reaches the target set now.
    if (!endPeriodCallMade && g.Period == 2 && g.ClockSeconds > 300 && g.ClockSeconds < 900) {
      g.PlayCall = "ENDPERIOD";
      endPeriodCallMade = true;
      kind = EndPeriodCall;
    } else if (!stopMade && g.Period == 1 && g.ClockSeconds > 300 && g.ClockSeconds < 590) {
      g.PendingAction = "1st Period - 10 Minutes";
      stopMade = true;
      kind = Stop;
    }
  };
  plays.ended = [&] {
    net.Pump();
    engine::GameState& g = engine::Game();
    if (kind == Stop) {
      EXPECT_EQ(g.StopRequest, 1);
      league::Program().SideControl = {"C", "C", "C"};  // the run's end handed the game to the users
    } else if (g.GameOver == "Y") {
      kind = GameEnd;
    } else if (kind == Ordinary && g.IceState == "SHOOTOUT") {
      kind = ToShootout;
    } else if (kind == Ordinary && g.Period != periodBefore) {
      kind = PeriodEnd;
    }
    // The shootout's clock takes no time and sends nothing; going to it
    // skips the period end's update.
    const int expected[] = {2, 3, 2, 1, 2, 1, 2};
    EXPECT_EQ(updates() - before, expected[kind])
        << "kind " << kind << ", period " << g.Period << ", " << g.ClockSeconds << " s";
    ++seen[kind];
  };
  engine::SetPlayObserver(&plays);
  PlayHostedGame();
  engine::SetPlayObserver(nullptr);
  EXPECT_EQ(seen[EndPeriodCall], 1);
  EXPECT_EQ(seen[Stop], 1);
  EXPECT_GE(seen[PeriodEnd], 2);
  EXPECT_GT(seen[Ordinary], 50);
  EXPECT_EQ(seen[GameEnd], engine::Game().ShootoutRound < 2 ? 1 : 0);
  ASSERT_FALSE(got.empty());
  EXPECT_EQ(got.back().Type, "GAMEDONE");
}

// A state sent after GAMEDONE reaches a client whose game has ended, which
// still takes it: its own records, back in the game's slots by then (its
// next game loaded), would take the host's game statistics.
TEST_F(UpdateTest, NothingAfterGameDoneReachesTheClientsOwnRecords) {
  PlayHostedGame();
  const auto done = std::find_if(got.begin(), got.end(), [](const Message& m) { return m.Type == "GAMEDONE"; });
  ASSERT_NE(done, got.end());
  ASSERT_NE(done, got.begin());
  const std::string final = std::prev(done)->Payload;
  ASSERT_EQ(final[0], 'Y');
  int played = 0;
  for (int s = 1; s <= 2; ++s)
    for (int slot = 1; slot <= 50; ++slot)
      if (teams::Slots().GamePlayers(s, slot).SeasonStats[3].Shifts > 0) ++played;
  ASSERT_GT(played, 30);  // the host's game statistics a late state would carry
  std::vector<Message> after(std::next(done), got.end());

  // The client ends its game with the final state and leaves on GAMEDONE.
  ResultScreen screen;
  engine::SetScreenPort(&screen);
  engine::ResetGameState();
  ASSERT_TRUE(ReceiveUpdate(final));
  ASSERT_EQ(screen.closed, 1);
  // Its own records take the slots again, with nothing of a game in them.
  for (int s = 1; s <= 2; ++s)
    for (int slot = 1; slot <= 50; ++slot) {
      league::PlayerRecord& own = teams::Slots().GamePlayers(s, slot);
      own.SeasonStats[3] = league::StatLine{};
      own.MinorPenalties[3] = own.MajorPenalties[3] = own.Misconducts[3] = 0;
    }
  // Whatever came after GAMEDONE, the client's end takes as a state.
  for (const Message& m : after)
    if (m.Type == "UPDATE") ReceiveUpdate(m.Payload);
  EXPECT_TRUE(after.empty());
  for (int s = 1; s <= 2; ++s)
    for (int slot = 1; slot <= 50; ++slot) {
      SCOPED_TRACE(::testing::Message() << "side " << s << ", slot " << slot);
      const league::PlayerRecord& own = teams::Slots().GamePlayers(s, slot);
      EXPECT_EQ(own.SeasonStats[3].Shifts, 0);
      EXPECT_EQ(own.SeasonStats[3].ShotsOnGoal, 0);
      EXPECT_EQ(own.SeasonStats[3].Goals, 0);
      EXPECT_EQ(own.MinorPenalties[3], 0);
    }
}

TEST_F(UpdateTest, TheClientStoresTheHostsStateAndEndsItsGameOnce) {
  PlayHostedGame();
  const std::string final = got[got.size() - 2].Payload;
  const league::PlayerRecord scorer = teams::Slots().GamePlayers(1, 1);
  const int goals = engine::Game().Goals[2];
  const std::string star = postgame::Post().StarNames[1];

  // The client's state before: a game under way, nothing of the host's.
  engine::ResetGameState();
  engine::Game().GameOver = "N";
  teams::Slots().GamePlayers(1, 1).SeasonStats[3] = league::StatLine{};
  postgame::Post().StarNames[1].clear();
  ResultScreen screen;
  engine::SetScreenPort(&screen);

  ASSERT_TRUE(ReceiveUpdate(final));
  // The state as the host had it; the game has ended here (its mark cleared).
  EXPECT_EQ(engine::Game().GameOver, "N");
  std::string ended = final;
  ended[0] = 'N';
  EXPECT_TRUE(UpdatePayload().substr(0, kUpdateImage) == ended.substr(0, kUpdateImage));
  EXPECT_EQ(engine::Game().Goals[2], goals);
  EXPECT_EQ(postgame::Post().StarNames[1], star.substr(0, 25).erase(star.substr(0, 25).find_last_not_of(' ') + 1));
  EXPECT_EQ(teams::Slots().GamePlayers(1, 1).SeasonStats[3].Goals, scorer.SeasonStats[3].Goals);
  EXPECT_EQ(teams::Slots().GamePlayers(1, 1).SeasonStats[3].TimeOnIce, scorer.SeasonStats[3].TimeOnIce);
  // The clocks stop and the result shows; "Game Over" is the host's to tell.
  EXPECT_EQ(screen.clock, 1);
  EXPECT_EQ(screen.over, 0);
  EXPECT_EQ(screen.closed, 1);
  EXPECT_EQ(league::Program().GameInProgress, "N");
  ASSERT_TRUE(ReceiveUpdate(final));  // a second final state ends nothing again
  EXPECT_EQ(screen.closed, 1);
  EXPECT_EQ(screen.clock, 1);
}

TEST_F(UpdateTest, AnUpdateThatDoesNotFitIsRefused) {
  PlayHostedGame();
  std::string good = got[got.size() - 2].Payload;
  good[0] = 'N';
  struct Case {
    const char* what;
    int at;
    int value;
  };
  for (Case c : {Case{"game-over mark", 0, 'Q'}, Case{"puck side 0", 7954, 0}, Case{"51 summary lines", 8028, 51},
                 Case{"twenty goalies", 18334, 20}, Case{"goalie slot 51", 18336 + 19 + 18, 51},
                 Case{"star of side 3", 15093, 3}, Case{"the win credited to side 3", kUpdateImage + 1, 3},
                 Case{"negative power-play seconds", 1804 + 13 + 3, 0x80},
                 Case{"shorthanded seconds past 32767", 1804 + 58 * 99 + 17 + 2, 1}}) {
    SCOPED_TRACE(c.what);
    std::string bad = good;
    bad[static_cast<std::size_t>(c.at)] = static_cast<char>(c.value);
    engine::Game().GameOver = "N";
    engine::Game().ClockSeconds = 4321;
    EXPECT_FALSE(ReceiveUpdate(bad));
    EXPECT_EQ(engine::Game().ClockSeconds, 4321);
  }
  EXPECT_FALSE(ReceiveUpdate(good.substr(0, 18000)));

  // Nineteen goalies a side, the last at slot 50: all are taken.
  std::string many = good;
  many[18334] = 19;
  for (int k = 1; k <= 19; ++k) many[static_cast<std::size_t>(18336 + 19 + k - 1)] = static_cast<char>(31 + k);
  ASSERT_TRUE(ReceiveUpdate(many));
  EXPECT_EQ(engine::Game().GoaliesUsed[1], 19);
  EXPECT_EQ(engine::Game().GoalieSlots(1, 11), 42);
  EXPECT_EQ(engine::Game().GoalieSlots(1, 19), 50);

  // 32767 seconds, the most: taken.
  std::string longest = good;
  longest[1804 + 13] = static_cast<char>(0xFF);
  longest[1804 + 13 + 1] = 0x7F;
  longest[1804 + 13 + 2] = longest[1804 + 13 + 3] = 0;
  ASSERT_TRUE(ReceiveUpdate(longest));
  EXPECT_EQ(engine::Game().PowerPlaySeconds(1, 1), 32767);
}

// The client's box gives each skater the host's line: his time on ice
// split into power play, shorthanded and even strength (the game's own
// tables of those times travel in every update) and his scoring chances
// (in the final one).
TEST_F(UpdateTest, TheClientsBoxGivesEachSkaterTheHostsLine) {
  PlayHostedGame();
  engine::GameState& g = engine::Game();
  int special = 0, chances = 0;
  for (int s = 1; s <= 2; ++s)
    for (int slot = 1; slot <= 50; ++slot) {
      special += g.PowerPlaySeconds(s, slot) + g.ShorthandedSeconds(s, slot);
      chances += g.SideByteTableB(s, slot);
    }
  ASSERT_GT(special, 0) << "the game had no power play";
  ASSERT_GT(chances, 0) << "the game had no scoring chance";
  // The update carries a scoring line in 80 characters and a penalty line
  // in 60: a longer one (long names) reaches the joiner cut there.
  auto asSent = [](std::string& line, std::size_t width) {
    line.resize(std::min(line.size(), width));
    line.erase(line.find_last_not_of(' ') + 1);
  };
  for (std::string& line : g.ScoringSummaryLines) asSent(line, 80);
  for (std::string& line : g.PenaltySummaryLines) asSent(line, 60);
  const std::vector<std::string> hostLines = postgame::BoxScoreLines();
  std::string state = got[got.size() - 2].Payload;
  state[0] = 'N';
  for (engine::PlayerInts* table : {&g.PowerPlaySeconds, &g.ShorthandedSeconds, &g.SideByteTableB}) {
    const engine::PlayerInts kept = *table;
    *table = {};
    EXPECT_NE(postgame::BoxScoreLines(), hostLines) << "a table the box does not print";
    *table = kept;
  }
  g.PowerPlaySeconds = {};
  g.ShorthandedSeconds = {};
  g.SideByteTableB = {};
  ASSERT_TRUE(ReceiveUpdate(state));
  g.GameOver = "Y";  // as the box is written at the client's end of game
  const std::vector<std::string> clientLines = postgame::BoxScoreLines();
  ASSERT_EQ(clientLines.size(), hostLines.size());
  for (std::size_t k = 0; k < hostLines.size(); ++k) EXPECT_EQ(clientLines[k], hostLines[k]) << "line " << k;
}

// The final update gives the client's box score the host's goalie
// decisions and the goalies' rating of the game; an update that leaves its
// padding blank (a peer that sends nothing there) gives none of them.
TEST_F(UpdateTest, TheFinalUpdateGivesTheClientsBoxTheHostsGoalieLines) {
  league::Settings().ProgramSetup.DisplayGoalieRating = 1;
  postgame::InstallGameEnd();  // the host posts the game: its decisions
  PlayHostedGame();
  postgame::UninstallGameEnd();
  engine::GameState& g = engine::Game();
  postgame::PostgameState& post = postgame::Post();
  auto goalieLines = [] {
    std::vector<std::string> out;
    for (const std::string& line : postgame::BoxScoreLines())
      if (line.rfind("G ", 0) == 0) out.push_back(line);
    return out;
  };
  const std::vector<std::string> hostLines = goalieLines();
  ASSERT_GE(hostLines.size(), 2u);
  ASSERT_NE(testing::PrintToString(hostLines).find(" -W"), std::string::npos);
  const std::string final = got[got.size() - 2].Payload;
  std::string blank = final;
  std::fill(blank.begin() + kUpdateImage, blank.end(), '\0');
  ResultScreen screen;
  engine::SetScreenPort(&screen);
  for (const std::string* update : std::initializer_list<const std::string*>{&blank, &final}) {
    SCOPED_TRACE(update == &final ? "the host's final update" : "padding left blank");
    // The client's state before: no decision, no form of its own.
    post.GoalieWinCredit = post.GoalieLossCredit = 0;
    g.GoalieWinSlot = g.GoalieLossSlot = 0;
    g.GoalieGameForm = {};
    TheSession().ClientGameEnded = 0;
    ASSERT_TRUE(ReceiveUpdate(*update));
    g.GameOver = "Y";  // as the box is written at the client's end of game
    if (update == &final) {
      EXPECT_EQ(goalieLines(), hostLines);
    } else {
      EXPECT_EQ(testing::PrintToString(goalieLines()).find(" -W"), std::string::npos);
    }
  }
}

// The box the client's end of game writes is the host's posted box: the
// client posts nothing, yet its box has the winning goal's scorer, the
// clubs' season records after the game and the goalies' replay wins and
// losses, which the final update carries. A final update that comes again
// after the game's end leaves this computer's own records as they are.
TEST_F(UpdateTest, TheClientsFinalBoxIsTheHostsPostedBox) {
  postgame::InstallGameEnd();  // the host posts the game
  PlayHostedGame();
  postgame::UninstallGameEnd();
  engine::GameState& g = engine::Game();
  postgame::PostgameState& post = postgame::Post();
  league::ProgramState& p = league::Program();
  // The update carries a scoring line in 80 characters and a penalty line in 60.
  auto asSent = [](std::string& line, std::size_t width) {
    line.resize(std::min(line.size(), width));
    line.erase(line.find_last_not_of(' ') + 1);
  };
  for (std::string& line : g.ScoringSummaryLines) asSent(line, 80);
  for (std::string& line : g.PenaltySummaryLines) asSent(line, 60);
  g.GameOver = "Y";  // as the host's posting wrote its box
  const std::vector<std::string> hostLines = postgame::BoxScoreLines();
  std::string hostText;
  for (const std::string& line : hostLines) hostText += line + "\n";
  ASSERT_NE(hostText.find("GWG: "), std::string::npos) << "the game had no winning goal";
  ASSERT_NE(hostText.find(" -W"), std::string::npos);
  const std::string final = got[got.size() - 2].Payload;
  ASSERT_EQ(final[0], 'Y');

  // The joiner as the set-up left it: the clubs and goalies without this
  // game, nothing of its posting.
  auto clearRecords = [&](int value) {
    for (int s = 1; s <= 2; ++s) {
      league::TeamRecord& club = league::Teams().LeagueTeams[p.GameTeam[s]];
      club.Wins = club.Losses = club.Ties = club.OvertimeLosses = static_cast<league::Integer>(value);
      for (int slot = 1; slot <= 50; ++slot) {
        league::StatLine& season = teams::Slots().GamePlayers(s, slot).SeasonStats[2];
        season.Wins = season.Losses = season.Ties = season.OvertimeLosses = static_cast<league::Byte>(value);
      }
    }
    post.GwgScorer = 0;
    post.GoalieWinCredit = post.GoalieLossCredit = 0;
  };
  clearRecords(0);
  ASSERT_NE(postgame::BoxScoreLines(), hostLines);
  ResultScreen screen;
  engine::SetScreenPort(&screen);
  TheSession().ClientGameEnded = 0;
  p.GameInProgress = "Y";
  ASSERT_TRUE(ReceiveUpdate(final));
  ASSERT_EQ(TheSession().ClientGameEnded, 1);
  const std::vector<std::string>& clientLines = post.BoxTextLines;
  ASSERT_EQ(clientLines.size(), hostLines.size());
  for (std::size_t k = 0; k < hostLines.size(); ++k) EXPECT_EQ(clientLines[k], hostLines[k]) << "line " << k;

  clearRecords(7);
  ASSERT_TRUE(ReceiveUpdate(final));
  for (int s = 1; s <= 2; ++s) {
    EXPECT_EQ(league::Teams().LeagueTeams[p.GameTeam[s]].Wins, 7);
    EXPECT_EQ(teams::Slots().GamePlayers(s, g.GoalieSlots(s, 1)).SeasonStats[2].Wins, 7);
  }
}

// Each player's penalties of the game ("P#" of the box score) are the
// minors, majors and misconducts the update carries for him.
TEST_F(UpdateTest, EachPlayersPenaltyCountIsTheSumOfHisCounts) {
  PlayHostedGame();
  std::string state = got[got.size() - 2].Payload;
  state[0] = 'N';
  const int at = 1 * 50 + (7 - 1);  // side 2, slot 7
  state[static_cast<std::size_t>(7604 + at)] = 2;  // minors
  state[static_cast<std::size_t>(7704 + at)] = 1;  // majors
  state[static_cast<std::size_t>(7804 + at)] = 1;  // misconducts
  state[static_cast<std::size_t>(7604)] = 0;       // side 1, slot 1: none
  state[static_cast<std::size_t>(7704)] = 0;
  state[static_cast<std::size_t>(7804)] = 0;
  engine::Game().GamePenaltyCount(2, 7) = 0;
  engine::Game().GamePenaltyCount(1, 1) = 9;
  ASSERT_TRUE(ReceiveUpdate(state));
  EXPECT_EQ(engine::Game().GamePenaltyCount(2, 7), 4);
  EXPECT_EQ(engine::Game().GamePenaltyCount(1, 1), 0);
}


// The client's end of game: with "Automatically Display Box After Game" on
// the game is stored as "TempBox", the report text file holds the box score
// without trailing blanks and shows as report kind "BOX" on the box
// screen's first section; off, the game-over window shows instead. Either
// way the roles and sides are gone, the clocks read 0:00 and the screen
// closes; nothing is posted into this league.
TEST_F(UpdateTest, TheClientsGameEndShowsTheBoxOrTheGameOverWindow) {
  PlayHostedGame();
  const std::string final = got[got.size() - 2].Payload;
  ASSERT_EQ(final[0], 'Y');
  const auto vz = league::LeagueFile("VZ.txt");
  const auto tempBox = league::LeagueFile("TempBox");
  const auto scores = league::LeagueFile("SCORES");
  const auto scoresSize = std::filesystem::exists(scores) ? std::filesystem::file_size(scores) : 0;
  for (const int autoShow : {1, 0}) {
    SCOPED_TRACE(autoShow == 1 ? "the box shown" : "the game-over window");
    league::Settings().ProgramSetup.AutoShowBox = static_cast<league::Byte>(autoShow);
    league::Settings().ProgramSetup.BoxScreenOptionA = 99;
    league::Settings().ProgramSetup.BoxScreenOptionB = 5;
    std::filesystem::remove(tempBox);
    std::filesystem::remove(vz);
    reports::Reports().ReportLines[3] = "an earlier report";
    reports::Reports().ReportLineCount = 3;
    league::ProgramState& p = league::Program();
    p.InternetClient = "Y";
    p.InternetHost = "Y";
    p.GameInProgress = "Y";
    p.RemoteSlot = 2;
    engine::ShownGame().LocalSlotA = 1;
    engine::ShownGame().LocalSlotB = 2;
    p.ReportKind = "POWER";
    int reportsShown = 0;
    postgame::GameOverLinks().ShowReport = [&] { ++reportsShown; };
    ResultScreen screen;
    GameOverWindow window;
    engine::SetScreenPort(&screen);
    engine::SetGameEndPort(&window);
    TheSession().ClientGameEnded = 0;
    ASSERT_TRUE(ReceiveUpdate(final));
    engine::SetGameEndPort(nullptr);
    postgame::GameOverLinks().ShowReport = nullptr;

    EXPECT_EQ(p.InternetClient, "N");
    EXPECT_EQ(p.InternetHost, "N");
    EXPECT_EQ(p.GameInProgress, "N");
    EXPECT_EQ(p.RemoteSlot, 0);
    EXPECT_EQ(engine::ShownGame().LocalSlotA, 0);
    EXPECT_EQ(engine::ShownGame().LocalSlotB, 0);
    EXPECT_EQ(p.GameLaunchFlag, 0);
    EXPECT_EQ(p.GameScreenShown, "N");
    EXPECT_EQ(screen.clock, 1);
    EXPECT_EQ(screen.closed, 1);
    EXPECT_EQ(screen.results, 0);
    // The report text file holds the box score either way.
    std::ifstream in(vz, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.find(postgame::Post().BoxTextLines.at(1).substr(0, 20)), std::string::npos);
    if (autoShow == 1) {
      EXPECT_TRUE(std::filesystem::exists(tempBox));
      EXPECT_EQ(p.BoxFileName, "TempBox");
      EXPECT_EQ(p.ReportKind, "BOX");
      EXPECT_EQ(reportsShown, 1);
      EXPECT_EQ(window.shown, 0);
      EXPECT_EQ(league::Settings().ProgramSetup.BoxScreenOptionA, 99);
      EXPECT_EQ(league::Settings().ProgramSetup.BoxScreenOptionB, 1);
      EXPECT_EQ(reports::Reports().ReportLines[3], "");
      EXPECT_EQ(reports::Reports().ReportLineCount, 0);
      EXPECT_EQ(text.find(" \r\n"), std::string::npos) << "a line kept its trailing blanks";
    } else {
      EXPECT_FALSE(std::filesystem::exists(tempBox));
      EXPECT_EQ(reportsShown, 0);
      EXPECT_EQ(window.shown, 1);
      EXPECT_EQ(league::Settings().ProgramSetup.BoxScreenOptionB, 5);
    }
  }
  const auto scoresAfter = std::filesystem::exists(scores) ? std::filesystem::file_size(scores) : 0;
  EXPECT_EQ(scoresAfter, scoresSize);  // nothing posted here
}

// A summary count of 0 copies no line; the lines past a count keep their
// earlier text.
TEST_F(UpdateTest, SummaryLinesPastTheCountKeepTheirText) {
  PlayHostedGame();
  std::string state = got[got.size() - 2].Payload;
  state[0] = 'N';
  engine::GameState& g = engine::Game();
  for (const int count : {0, 1}) {
    SCOPED_TRACE(count);
    state[8028] = static_cast<char>(count);
    state[12029] = static_cast<char>(count);
    std::fill(state.begin() + 8029, state.begin() + 8029 + 80, ' ');
    state.replace(8029, 9, "New goal.");
    std::fill(state.begin() + 12030, state.begin() + 12030 + 60, ' ');
    state.replace(12030, 12, "New penalty.");
    g.ScoringSummaryLines = {"goal 1", "goal 2", "goal 3"};
    g.PenaltySummaryLines = {"", "penalty 1", "penalty 2"};
    ASSERT_TRUE(ReceiveUpdate(state));
    EXPECT_EQ(g.ScoringSummaryCount, count);
    EXPECT_EQ(g.PenaltySummaryCount, count);
    EXPECT_EQ(g.ScoringSummaryLines.at(0), count == 0 ? "goal 1" : "New goal.");
    EXPECT_EQ(g.ScoringSummaryLines.at(1), "goal 2");
    EXPECT_EQ(g.ScoringSummaryLines.at(2), "goal 3");
    EXPECT_EQ(g.PenaltySummaryLines.at(1), count == 0 ? "penalty 1" : "New penalty.");
    EXPECT_EQ(g.PenaltySummaryLines.at(2), "penalty 2");
  }
}

// Each field where the client finds it in the message: a state laid out
// by hand at the message's own offsets, not by the host's writer.
TEST_F(UpdateTest, TheClientReadsEachFieldAtItsOwnOffset) {
  std::string state(kUpdatePayload, '\0');
  state[0] = 'N';
  state[7954] = 1;
  state[7955] = 2;
  auto put16 = [&](int at, int v) {
    state[static_cast<std::size_t>(at)] = static_cast<char>(v & 0xFF);
    state[static_cast<std::size_t>(at + 1)] = static_cast<char>((v >> 8) & 0xFF);
  };
  engine::GameState& g = engine::Game();
  postgame::PostgameState& post = postgame::Post();
  struct Case {
    const char* what;
    int at;
    int width;  // 1 or 2 bytes
    int value;
    std::function<int()> stored;
  };
  const std::vector<Case> cases = {
      {"period", 1, 1, 3, [&] { return g.Period; }},
      {"time on ice, side 2 player 1", 2 + 2 * 50, 2, 1234, [&] { return g.TimeOnIce(2, 1); }},
      {"shift seconds, side 1 player 2", 202 + 2, 2, 77, [&] { return g.ShiftSeconds(1, 2); }},
      {"energy, side 1 player 2", 402 + 1, 1, 88, [&] { return g.Energy(1, 2); }},
      {"dressed, side 2 player 3", 602 + 52, 1, 1, [&] { return teams::Slots().Scratched(2, 3); }},
      {"penalty seconds, side 2 player 1", 702 + 100, 2, 120, [&] { return g.PenaltySeconds(2, 1); }},
      {"misconduct seconds, side 1 player 1", 1402, 2, 600, [&] { return g.MisconductSeconds(1, 1); }},
      {"skaters allowed, side 2", 1603, 1, 4, [&] { return g.SkatersOnIce[2]; }},
      {"penalty kind, side 2 player 50", 1704 + 99, 1, 2, [&] { return g.PenaltyKind(2, 50); }},
      {"goals, side 1 player 1", 1804 + 2, 1, 2, [&] { return static_cast<int>(teams::Slots().GamePlayers(1, 1).SeasonStats[3].Goals); }},
      {"minors, side 2 player 1", 7604 + 50, 1, 2, [&] { return static_cast<int>(teams::Slots().GamePlayers(2, 1).MinorPenalties[3]); }},
      {"side flag D, side 2", 7905, 1, 1, [&] { return g.SideFlagD[2]; }},
      {"goals by period, side 2 period 1", 7907, 1, 2, [&] { return g.PeriodGoals(2, 1); }},
      {"goals by period, side 1 period 2", 7908, 1, 1, [&] { return g.PeriodGoals(1, 2); }},
      {"goals, side 2", 7947, 1, 4, [&] { return g.Goals[2]; }},
      {"clock seconds", 7948, 2, 1199, [&] { return g.ClockSeconds; }},
      {"timeout flag, side 2", 7953, 1, 1, [&] { return g.StepValues[2]; }},
      {"penalty minutes, side 2", 15031, 1, 12, [&] { return g.PenaltyMinutes[2]; }},
      {"shots, side 1", 15032, 1, 31, [&] { return g.ShotsOnGoal[1]; }},
      {"attack seconds, side 2", 15044, 2, 700, [&] { return g.TimeOfAttack[2]; }},
      {"missed net, side 2", 15049, 1, 9, [&] { return g.MissedNet[2]; }},
      {"goalie table, entry 2 side 1", 15051, 1, 6, [&] { return g.PeriodShots(1, 2); }},
      {"goalie table, entry 1 side 2", 15070, 1, 5, [&] { return g.PeriodShots(2, 1); }},
      {"star 2's slot", 15091, 1, 17, [&] { return post.StarSlot[2]; }},
      {"star 3's side", 15095, 1, 2, [&] { return post.StarSide[3]; }},
      {"shootout rounds", 15171, 1, 2, [&] { return g.ShootoutRound; }},
      {"shootout goals, side 2", 18233, 1, 1, [&] { return g.ShootoutGoals[2]; }},
      {"injury state, side 2 player 1", 18234 + 50, 1, 1, [&] { return g.InjuryState(2, 1); }},
      {"goalies used, side 2", 18335, 1, 2, [&] { return g.GoaliesUsed[2]; }},
      {"goalie 2 of side 1", 18336 + 19 + 1, 1, 31, [&] { return g.GoalieSlots(1, 2); }},
      {"goalie 1 of side 2", 18336 + 38, 1, 30, [&] { return g.GoalieSlots(2, 1); }},
  };
  for (const Case& c : cases) {
    if (c.width == 2)
      put16(c.at, c.value);
    else
      state[static_cast<std::size_t>(c.at)] = static_cast<char>(c.value);
  }
  state.replace(15096 + 25, 25, "Star Two" + std::string(17, ' '));
  state.replace(15172 + 3, 1, "X");  // side 2, round 2
  const league::Byte played = teams::Slots().GamePlayers(1, 1).SeasonStats[3].GamesPlayed = 1;
  ASSERT_TRUE(ReceiveUpdate(state));
  for (const Case& c : cases) EXPECT_EQ(c.stored(), c.value) << c.what;
  EXPECT_EQ(post.StarNames[2], "Star Two");
  EXPECT_EQ(g.BoxLines(2, 2), "X");
  EXPECT_EQ(g.GameOver, "N");
  // Games played stays as the client had it.
  EXPECT_EQ(teams::Slots().GamePlayers(1, 1).SeasonStats[3].GamesPlayed, played);
}

// At most 50 summary lines: 50 are taken, 51 refused.
TEST_F(UpdateTest, FiftySummaryLinesAreTheMost) {
  std::string state(kUpdatePayload, '\0');
  state[0] = 'N';
  state[7954] = 1;
  state[7955] = 2;
  for (const int at : {8028, 12029}) {
    SCOPED_TRACE(at);
    std::string s = state;
    s[static_cast<std::size_t>(at)] = 50;
    EXPECT_TRUE(ReceiveUpdate(s));
    s[static_cast<std::size_t>(at)] = 51;
    EXPECT_FALSE(ReceiveUpdate(s));
  }
  EXPECT_EQ(engine::Game().ScoringSummaryCount, 0);
  EXPECT_EQ(engine::Game().PenaltySummaryCount, 50);
}

// While the game-over window shows, even a first final state only updates
// the state; once it has closed, the final state ends the game.
TEST_F(UpdateTest, AFinalStateWhileTheGameOverWindowShowsEndsNothing) {
  PlayHostedGame();
  std::string final = got[got.size() - 2].Payload;
  ASSERT_EQ(final[0], 'Y');
  league::ProgramState& p = league::Program();
  for (const int showing : {1, 0}) {
    SCOPED_TRACE(showing);
    ResultScreen screen;
    engine::SetScreenPort(&screen);
    GameOverWindow window;
    engine::SetGameEndPort(&window);
    league::Settings().ProgramSetup.AutoShowBox = 0;
    p.GameEndWordA = showing;
    p.InternetClient = "Y";
    p.GameInProgress = "Y";
    TheSession().ClientGameEnded = 0;
    engine::Game().ClockSeconds = 4321;
    ASSERT_TRUE(ReceiveUpdate(final));
    engine::SetGameEndPort(nullptr);
    // The state is taken either way.
    EXPECT_EQ(engine::Game().ClockSeconds, static_cast<std::int16_t>(static_cast<unsigned char>(final[7948]) |
                                                                      static_cast<unsigned char>(final[7949]) << 8));
    EXPECT_EQ(screen.closed, showing == 1 ? 0 : 1);
    EXPECT_EQ(window.shown, showing == 1 ? 0 : 1);
    EXPECT_EQ(p.InternetClient, showing == 1 ? "Y" : "N");
    EXPECT_EQ(TheSession().ClientGameEnded, showing == 1 ? 0 : 1);
  }
}

}  // namespace
}  // namespace exchange
