// A computer game watched on the game screen (headless host, fixed seed)
// ends as the same game each time it is watched again: showing plays,
// redrawing, sound, video and the announcer leave nothing behind that
// changes a later play. (A game without display, or watched with nothing
// drawn, is another game: with the display on the line work prepares the
// units of every strength and the commentary records the shot steps,
// drawing their dice, and the rink lays each step out and places its
// markers, and the sounds, shot video and animations play, with the game's
// dice.)
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/flow/flow.h"
#include "engine/game_state.h"
#include "engine/lineups/goalie_penalty_server_window.h"
#include "engine/headless_game.h"
#include "engine/incidents/incidents.h"
#include "engine/resolution/resolution.h"
#include "engine/play_observer.h"
#include "engine/playbox/playbox.h"
#include "engine/state_screen.h"
#include "gamescreen/video/audio_fixture.h"
#include "gamescreen/window/game_screen_port.h"
#include "gamescreen/window/game_screen_window.h"
#include "gamescreen/window/period_recap_window.h"
#include "gamescreen/presentation/presentation_cues.h"
#include "gamescreen/video/shot_prompt.h"
#include "gamescreen/view_state.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "postgame/box_file.h"
#include "postgame/box_load.h"
#include "postgame/box_store.h"
#include "postgame/post_game.h"
#include "postgame/postgame_state.h"
#include "support/generated_league.h"
#include "support/test_host.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"

namespace {

using engine::Game;

class WatchedGameTest : public testing_support::GeneratedLeagueTest {
 protected:
  testing_support::TestHost host;
  int recaps = 0;  // period recaps shown

  void SetUp() override {
    GeneratedLeagueTest::SetUp();
    // The recap between periods only lets the game go on.
    host.modalScripts["QvPeriodRecap"] = [this](ui::Form& f) {
      ++recaps;
      static_cast<gamescreen::QvPeriodRecap&>(f).HidePeriodRecapPictureCommand.UserClick();
    };
  }
  void TearDown() override {
    engine::SetScreenPort(nullptr);
    GeneratedLeagueTest::TearDown();
  }

  // Score, shots, penalty minutes, period and every player's goals, assists,
  // shots and saves of the game just played.
  static std::string Result() {
    const engine::GameState& g = Game();
    std::string s;
    for (int side = 1; side <= 2; ++side) {
      s += std::to_string(g.Goals[side]) + "/" + std::to_string(g.ShotsOnGoal[side]) + "/" +
           std::to_string(g.PenaltyMinutes[side]) + " ";
      for (int slot = 1; slot <= 50; ++slot) {
        const league::StatLine& st = teams::SlotPlayer(side, slot).SeasonStats[3];
        s += std::to_string(st.Goals) + "." + std::to_string(st.Assists) + "." + std::to_string(st.ShotsOnGoal) +
             "." + std::to_string(st.Saves) + ",";
      }
    }
    return s + " P" + std::to_string(g.Period) + " S" + std::to_string(g.ShootoutRound);
  }

  // The game as it stands at its end: every film line with its play's
  // period, clock and score, the team tables, every player's record.
  struct Outcome {
    std::vector<std::string> Film;
    std::vector<int> Teams;
    std::vector<std::string> Players;
  };

  // "" when the two films are the same, else the first line that differs.
  static std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    for (std::size_t k = 0; k < std::max(a.size(), b.size()); ++k) {
      const std::string x = k < a.size() ? a[k] : "(none)", y = k < b.size() ? b[k] : "(none)";
      if (x != y) return "line " + std::to_string(k) + ": \"" + x + "\" against \"" + y + "\"";
    }
    return "";
  }

  static Outcome EndOfGame() {
    const engine::GameState& g = Game();
    Outcome o;
    for (const postgame::FilmFrame& f : postgame::Post().GameFilm) {
      const std::string head = std::to_string(f.Period) + " " + std::to_string(f.Clock) + " " +
                               std::to_string(f.Score[1]) + "-" + std::to_string(f.Score[2]) + " ";
      for (int k = 1; k <= f.LineCount; ++k)
        o.Film.push_back(head + std::to_string(f.LineSide[k]) + " " + league::Trim(f.Line[k].str()));
    }
    o.Teams = {g.Period, g.ShootoutRound};
    for (int side = 1; side <= 2; ++side) {
      for (const engine::SideInts* t : {&g.Goals, &g.ShootoutGoals, &g.ShotsOnGoal, &g.MissedNet, &g.BlockedShots,
                                        &g.Hits, &g.FaceoffsWon, &g.PowerPlayGoals, &g.PowerPlayChances,
                                        &g.ScoringChances, &g.TimeOfAttack, &g.GameAssists, &g.PenaltyMinutes})
        o.Teams.push_back((*t)[side]);
      for (int period = 1; period <= 5; ++period) o.Teams.push_back(g.PeriodGoals(side, period));
      for (int slot = 1; slot <= 50; ++slot) {
        const std::vector<league::Byte> packed = league::Pack(teams::SlotPlayer(side, slot));
        o.Players.emplace_back(packed.begin(), packed.end());
      }
    }
    return o;
  }

  // Plays game `game` again with the seed, watched on the screen as before,
  // and compares it with the first time.
  static void ExpectSameGameWatchedAgain(int game, unsigned seed, const Outcome& watched) {
    gamescreen::GameScreenPort screen;
    ASSERT_TRUE(PlayWatched(game, seed, screen));
    const Outcome again = EndOfGame();
    EXPECT_EQ(FirstDifference(watched.Film, again.Film), "");
    EXPECT_EQ(watched.Teams, again.Teams);
    ASSERT_EQ(watched.Players.size(), again.Players.size());
    for (std::size_t k = 0; k < watched.Players.size(); ++k)
      EXPECT_TRUE(watched.Players[k] == again.Players[k]) << "player record " << k;
  }

  // Plays game `game` of the schedule as a watched computer game on the
  // shown game screen, the screen port given.
  static bool PlayWatched(int game, unsigned seed, engine::ScreenPort& port) {
    const league::GameRecord& r = league::ScheduleTables().Schedule[game];
    league::ProgramState& program = league::Program();
    league::Settings().ProgramSetup.InstantPlay = 1;  // "View Computer vs Computer Plays"
    // A fresh screen: where the rink's markers stood before decides how far
    // the marker grid searches, with the game's dice.
    gamescreen::ResetGameScreen();
    gamescreen::ResetViewState();
    league::SeedRandom(seed);
    engine::PrepareNewGame(r.Team[1], r.Team[2], "C", "C");
    engine::GameState& g = Game();
    program.GameInProgress = "Y";
    g.NoDisplay = 0;
    g.StartClicked = 1;
    if (!gamescreen::LoadGameScreen()) return false;
    // The activation starts nothing: the test drives the play box.
    engine::ShownGame().PlayFlagC = 1;
    gamescreen::GameScreenForm().Show();
    engine::ShownGame().PlayFlagC = 0;
    engine::SetScreenPort(&port);
    engine::StartGame();
    // Each watched play ends in the pause window; the screen calls the play
    // box again.
    for (int calls = 0; g.GameOver != "Y" && calls < 5000; ++calls) {
      g.StopRequest = 0;
      engine::SetPlayBox();
    }
    engine::SetScreenPort(nullptr);
    gamescreen::GameScreenForm().Hide();
    return g.GameOver == "Y";
  }
};

TEST_F(WatchedGameTest, AWatchedGameIsTheSameGameWatchedAgain) {
  for (int game : {1, 3}) {
    SCOPED_TRACE("game " + std::to_string(game));
    const unsigned seed = 4400u + static_cast<unsigned>(game);
    gamescreen::GameScreenPort first;
    ASSERT_TRUE(PlayWatched(game, seed, first));
    EXPECT_GE(recaps, 2) << "after each period but the last";
    recaps = 0;
    const std::string seen = Result();
    const int framesSeen = engine::ShownGame().FilmFrameCount;

    gamescreen::GameScreenPort screen;
    ASSERT_TRUE(PlayWatched(game, seed, screen));
    EXPECT_GE(recaps, 2);
    recaps = 0;
    EXPECT_EQ(Result(), seen);
    EXPECT_EQ(engine::ShownGame().FilmFrameCount, framesSeen);
    // The plays were shown: lines in the panel and in the box-score log.
    EXPECT_GT(engine::ShownGame().BoxTeamWord, 50);
    EXPECT_GT(engine::ShownGame().ShownPlayCount, 50);
    EXPECT_FALSE(gamescreen::GameScreenForm().PbpLabel[0].Caption().empty());
  }
}

// A watched game counts its shown plays, and a line change told on a shown
// play is not told again on the play right after it.
TEST_F(WatchedGameTest, NoLineChangeIsToldOnThePlayAfterOneShown) {
  struct Told : engine::PlayObserver {
    std::vector<int> keys;  // the shown-play numbers of the plays that told a change, in order
    void PlayEnded() override {
      const int key = Game().LineChangeTextPlay;
      if (key > 0 && (keys.empty() || keys.back() != key)) keys.push_back(key);
    }
  } told;
  engine::SetPlayObserver(&told);
  gamescreen::GameScreenPort screen;
  const bool played = PlayWatched(1, 4401u, screen);
  engine::SetPlayObserver(nullptr);
  ASSERT_TRUE(played);
  ASSERT_GT(told.keys.size(), 10u);
  for (std::size_t k = 1; k < told.keys.size(); ++k)
    EXPECT_GE(told.keys[k], told.keys[k - 1] + 2) << "changes told on shown plays " << told.keys[k - 1] << " and "
                                                  << told.keys[k];
  EXPECT_GE(engine::ShownGame().ShownPlayCount, told.keys.back());
}

// Watched games of the small league's schedule: an icing locks the side's
// lines for its faceoff only, so no forward of a game decided in regulation
// plays more than 30 minutes.
TEST_F(WatchedGameTest, NoForwardPlaysHalfOfAWatchedGame) {
  league::Rules().LineChangesOnIcing = 0;
  int regulation = 0;
  for (int game = 1; game <= 4; ++game) {
    SCOPED_TRACE("game " + std::to_string(game));
    gamescreen::GameScreenPort screen;
    ASSERT_TRUE(PlayWatched(game, 7300u + static_cast<unsigned>(game), screen));
    const engine::GameState& g = Game();
    if (g.Period > league::Rules().RegulationPeriods) continue;
    ++regulation;
    for (int side = 1; side <= 2; ++side)
      for (int slot = 1; slot <= 50; ++slot) {
        const league::PlayerRecord& p = teams::SlotPlayer(side, slot);
        if (p.PositionFlags[4] != 1 && p.PositionFlags[5] != 1)
          EXPECT_LE(g.TimeOnIce(side, slot), 30 * 60) << "side " << side << " slot " << slot;
      }
  }
  EXPECT_GE(regulation, 2);
}

TEST_F(WatchedGameTest, TheStoredBoxHoldsThePlayByPlayLog) {
  gamescreen::GameScreenPort screen;
  ASSERT_TRUE(PlayWatched(2, 4502u, screen));
  const std::vector<std::string> log(engine::ShownGame().PbpTextLines.begin(),
                                     engine::ShownGame().PbpTextLines.begin() + engine::ShownGame().BoxTeamWord);
  ASSERT_GT(log.size(), 50u);
  ASSERT_LE(log.size(), 700u) << "the box holds 700 lines";
  ASSERT_TRUE(postgame::SaveBoxScore("BOX-EX.box"));
  std::string error;
  auto box = postgame::ReadBoxFile("BOX-EX.box", error);
  ASSERT_TRUE(box.has_value()) << error;
  EXPECT_EQ(box->Sides[1].PbpTextLineCount, static_cast<int>(log.size()));
  // Loaded back into a cleared game, the log is the one shown.
  engine::ShownGame().PbpTextLines.clear();
  engine::ShownGame().BoxTeamWord = 0;
  postgame::RestoreGameFromBox(*box, false);
  ASSERT_EQ(engine::ShownGame().BoxTeamWord, static_cast<int>(log.size()));
  for (std::size_t k = 0; k < log.size(); ++k)
    EXPECT_EQ(engine::ShownGame().PbpTextLines[k], league::RTrim(log[k].substr(0, 80))) << k;
}

// A watched game posted at its end: the team labels show the final score,
// the shootout winner one up, the shots labels the shots.
TEST_F(WatchedGameTest, ThePostedGameLeavesItsFinalScoreOnTheScreen) {
  postgame::InstallGameEnd();
  host.modalScripts["QVGAMEDONE"] = [](ui::Form& f) { f.UserClose(); };
  gamescreen::GameScreenPort screen;
  const bool played = PlayWatched(3, 4503u, screen);
  postgame::UninstallGameEnd();
  ASSERT_TRUE(played);
  const engine::GameState& g = Game();
  gamescreen::QvGamescreen& f = gamescreen::GameScreenForm();
  for (int side = 1; side <= 2; ++side) {
    const int other = 3 - side;
    const int score = g.Goals[side] + (g.ShootoutRound >= 2 && g.ShootoutGoals[side] > g.ShootoutGoals[other] ? 1 : 0);
    const league::TeamRecord& t = league::Teams().LeagueTeams[league::Program().GameTeam[side]];
    EXPECT_EQ(f.TeamLabel[side].Caption(), " " + league::Trim(t.City.str()) + " " + std::to_string(score) + " ");
    EXPECT_EQ(f.ShotsLabel[side].Caption(), "Shots: " + std::to_string(g.ShotsOnGoal[side]));
    EXPECT_EQ(f.TeamBorder[side].Left(), f.TeamLabel[side].Left());
    EXPECT_EQ(f.TeamBorder[side].Width(), f.TeamLabel[side].Width());
    EXPECT_EQ(f.TeamBorder[side].Height(), f.TeamLabel[side].Height());
  }
}

// The play that ends the game is shown once, with its "Game Over" line,
// watched or not: the film ends with it and holds it in one frame.
TEST_F(WatchedGameTest, ThePlayThatEndsTheGameIsFilmedOnce) {
  for (const bool watched : {false, true}) {
    SCOPED_TRACE(watched ? "watched" : "without display");
    if (watched) {
      gamescreen::GameScreenPort screen;
      ASSERT_TRUE(PlayWatched(1, 4401u, screen));
    } else {
      const league::GameRecord& r = league::ScheduleTables().Schedule[1];
      league::SeedRandom(4401u);
      ASSERT_TRUE(engine::PlayGameWithoutDisplay(r.Team[1], r.Team[2]).Finished);
    }
    ASSERT_LT(engine::ShownGame().FilmFrameCount, 500) << "a full film overwrites its last frame";
    const std::vector<postgame::FilmFrame>& film = postgame::Post().GameFilm;
    ASSERT_GT(film.size(), 50u);
    auto lines = [](const postgame::FilmFrame& f) {
      std::vector<std::string> out;
      for (int k = 1; k <= std::min<int>(f.LineCount, 30); ++k) out.push_back(league::Trim(f.Line[k].str()));
      return out;
    };
    int endings = 0;
    for (const postgame::FilmFrame& f : film) {
      const std::vector<std::string> l = lines(f);
      endings += static_cast<int>(std::count(l.begin(), l.end(), "Game Over"));
    }
    EXPECT_EQ(endings, 1);
    const std::vector<std::string> last = lines(film.back());
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(last.back(), "Game Over");
    EXPECT_NE(lines(film[film.size() - 2]), last);
  }
}

TEST_F(WatchedGameTest, AnUnshownGameIsFilmedToo) {
  const league::GameRecord& r = league::ScheduleTables().Schedule[2];
  league::SeedRandom(77);
  ASSERT_TRUE(engine::PlayGameWithoutDisplay(r.Team[1], r.Team[2]).Finished);
  EXPECT_GT(engine::ShownGame().FilmFrameCount, 50);
  EXPECT_EQ(postgame::Post().GameFilm.size(), static_cast<std::size_t>(engine::ShownGame().FilmFrameCount));
  // Nothing was shown: no box-score log lines.
  EXPECT_EQ(engine::ShownGame().BoxTeamWord, 0);
}

// The watched game against the same game watched again, for several seeds,
// some with sound and shot video on: the same lines in the same plays, the
// same score and statistics.
TEST_F(WatchedGameTest, AWatchedGameWithSoundAndVideoIsTheSameGameWatchedAgain) {
  const struct {
    int game;
    unsigned seed;
    bool soundAndVideo;
  } cases[] = {{1, 11, false}, {1, 2026, true}, {2, 90417, false}, {2, 11, true}, {4, 2026, false}, {4, 90417, true}, {3, 15838, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE("game " + std::to_string(c.game) + " seed " + std::to_string(c.seed) +
                 (c.soundAndVideo ? " with sound and video" : ""));
    league::SetupRecord& setup = league::Settings().ProgramSetup;
    setup.SoundOn = setup.DisplayShotVideo = c.soundAndVideo ? 1 : 0;
    gamescreen::GameScreenPort screen;
    ASSERT_TRUE(PlayWatched(c.game, c.seed, screen));
    ASSERT_GT(engine::ShownGame().ShownPlayCount, 50);
    const Outcome watched = EndOfGame();
    ExpectSameGameWatchedAgain(c.game, c.seed, watched);
  }
}

// Every announcer option on, heard by a voice: each goal is called once, and
// the game is the same game watched and heard again.
TEST_F(WatchedGameTest, AWatchedGameWithTheAnnouncerIsTheSameGameWatchedAgain) {
  league::SetupRecord& setup = league::Settings().ProgramSetup;
  setup.SoundOn = 1;
  setup.NarratorOn = setup.NarratorScoring = setup.NarratorFouls = setup.NarratorMisc = setup.NarratorFullPbp =
      setup.NarratorPeriodScores = 1;
  gamescreen::RecordingVoice voice;
  platform::SetSpeechVoice(&voice);
  gamescreen::GameScreenPort screen;
  const bool finished = PlayWatched(2, 90417, screen);
  if (!finished) platform::SetSpeechVoice(nullptr);
  ASSERT_TRUE(finished);
  const Outcome watched = EndOfGame();
  int goalCalls = 0, lines = 0;
  for (const auto& [text, flags] : voice.spoken) {
    if (text.find(" time of the goal ") != std::string::npos) ++goalCalls;
    if (flags == platform::SpeakPurgeAndWait) ++lines;
  }
  ASSERT_GT(Game().Goals[1] + Game().Goals[2], 0);
  // Goals holds the game's goals; the shootout's are kept apart and called
  // by no goal call.
  EXPECT_EQ(goalCalls, Game().Goals[1] + Game().Goals[2]);
  EXPECT_GT(lines, 50) << "the full play-by-play";
  ExpectSameGameWatchedAgain(2, 90417, watched);
  platform::SetSpeechVoice(nullptr);
}

// "Click To Shoot" for the computer's steps: each shot waits at the prompt
// until its click or a key, and the game is the same game watched again.
TEST_F(WatchedGameTest, TheShotPromptWaitsForTheUserAndChangesNothingOfTheGame) {
  league::SetupRecord& setup = league::Settings().ProgramSetup;
  setup.SoundOn = 0;
  setup.DisplayShotVideo = 1;
  setup.VideoDelayComputer = 1;
  int clicks = 0, keys = 0, gated = 0;
  host.whileWaiting = [&] {
    gamescreen::QvGamescreen& f = gamescreen::GameScreenForm();
    if (!f.ClickToShootCommand.Visible()) return;
    // Under the prompt the rink and the play box wait; the shot video and
    // the rink's orientation cannot be switched.
    if (!f.IcePicture.Enabled() && !f.PlayBoxPicture.Enabled() && f.Enabled() &&
        f.MousePointer() == ui::vbDefault)
      ++gated;
    f.OptionMenu_Click(1);
    f.OptionMenu_Click(0);
    EXPECT_EQ(setup.DisplayShotVideo, 1);
    EXPECT_EQ(setup.VerticalRink, 0);
    if ((clicks + keys) % 2 == 0) {
      f.ClickToShootCommand.UserClick();
      ++clicks;
    } else {
      f.KeyPressList.UserKeyPress('x');
      ++keys;
    }
  };
  gamescreen::GameScreenPort screen;
  ASSERT_TRUE(PlayWatched(1, 2026, screen));
  const Outcome watched = EndOfGame();
  EXPECT_GT(clicks, 5);
  EXPECT_GT(keys, 5);
  EXPECT_EQ(gated, clicks + keys);
  EXPECT_EQ(host.waits, clicks + keys);
  EXPECT_EQ(host.stalls, 0);
  EXPECT_FALSE(gamescreen::GameScreenForm().ClickToShootCommand.Visible());
  ExpectSameGameWatchedAgain(1, 2026, watched);
  host.whileWaiting = nullptr;
}

// Nobody at the screen: every prompt is a stall the host reports, and the
// game goes on to its end instead of hanging.
TEST_F(WatchedGameTest, AnUnansweredShotPromptNeverHangsTheGame) {
  league::SetupRecord& setup = league::Settings().ProgramSetup;
  setup.DisplayShotVideo = 1;
  setup.VideoDelayComputer = 1;
  gamescreen::GameScreenPort screen;
  ASSERT_TRUE(PlayWatched(2, 11, screen));
  EXPECT_GT(host.stalls, 5);
  EXPECT_EQ(host.stalls, host.waits);
  EXPECT_FALSE(gamescreen::GameScreenForm().ClickToShootCommand.Visible());
}

// A goalie's delay of game: the engine puts the skater its rule picks in the
// box, and after the play the home side's human coach may send another.
TEST_F(WatchedGameTest, AGoaliesPenaltyAsksTheHumanCoachWhoServes) {
  const league::GameRecord& r = league::ScheduleTables().Schedule[1];
  league::SeedRandom(5);
  engine::PrepareNewGame(r.Team[1], r.Team[2], "C", "H");
  engine::GameState& g = Game();
  g.NoDisplay = 1;
  engine::StartGame();
  g.PuckSide = 1;
  g.OtherSide = 2;
  g.PlayResult = "PENALTY";
  g.ScrumKind = 0;
  g.SidePenaltyCount = {0, 0, 1};
  g.PresetPenalty = 1;
  g.PresetPenaltyName = "DELAY";
  engine::PickPenalizedPlayers();
  g.PrevOnIce = g.OnIce;
  engine::CallPenalty();
  ASSERT_EQ(g.GoaliePenaltyPending, 1);
  ASSERT_EQ(g.GoaliePenaltySide, 2);
  const int server = g.GoaliePenaltyServer;
  ASSERT_GE(server, 1);
  EXPECT_EQ(g.InPenaltyBox(2, server), 1);
  EXPECT_EQ(g.PenaltySeconds(2, server), 120);
  // Unseen, or the computer's side: nobody is asked (a modal form without a
  // script would fail the test).
  g.NoDisplay = 1;
  gamescreen::OfferGoaliePenaltyServer();
  g.NoDisplay = 0;
  league::Program().SideControl[2] = "C";
  gamescreen::OfferGoaliePenaltyServer();
  // The human coach on display picks the defenceman at position 4.
  league::Program().SideControl[2] = "H";
  const int picked = g.PrevOnIce(4, 2);
  ASSERT_NE(picked, server);
  int asked = 0;
  host.modalScripts["QvGoaliePenaltyServer"] = [&](ui::Form& f) {
    ++asked;
    auto& form = static_cast<engine::QvGoaliePenaltyServer&>(f);
    form.PlayerList.SetListIndex(3);
    form.PlayerList.UserDblClick();
  };
  gamescreen::OfferGoaliePenaltyServer();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(g.InPenaltyBox(2, picked), 1);
  EXPECT_EQ(g.PenaltySeconds(2, picked), 120);
  EXPECT_EQ(g.InPenaltyBox(2, server), 0);
  EXPECT_EQ(g.PenaltySeconds(2, server), 0);
}

// The delay setting of a step's side: the computer's list for a computer
// coach, the human's for a human one.
TEST_F(WatchedGameTest, TheStepsSideChoosesTheDelayList) {
  league::SetupRecord& setup = league::Settings().ProgramSetup;
  setup.VideoDelayHuman = 4;
  setup.VideoDelayComputer = 1;
  league::Program().SideControl[1] = "H";
  league::Program().SideControl[2] = "C";
  engine::GameState& g = Game();
  g.StepSide[3] = 1;
  g.StepSide[4] = 2;
  EXPECT_EQ(gamescreen::VideoDelayIndex(3), 4);
  EXPECT_EQ(gamescreen::VideoDelayIndex(4), 1);
}

}  // namespace
