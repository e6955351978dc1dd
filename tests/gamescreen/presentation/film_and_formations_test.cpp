// The game film and box-score log a shown play leaves, and the formations
// of the rink view.
#include <gtest/gtest.h>

#include <random>

#include "engine/game_state.h"
#include "engine/state_screen.h"
#include "gamescreen/presentation/film_recording.h"
#include "gamescreen/presentation/formations.h"
#include "gamescreen/view_state.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/team_file.h"
#include "postgame/game_film.h"
#include "postgame/postgame_state.h"
#include "support/fixture.h"

using namespace gamescreen;

namespace {

class FilmTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    league::Teams().LeagueTeams[7].City = "Harbor Town";
    league::Program().GameTeam = {0, 7, 0};
  }
  // A play of `lines` lines, line n reading "line n", sides 1 then 0.
  static void Play(int lines) {
    engine::GameState& g = engine::Game();
    g.PlayTextCount = lines;
    for (int n = 1; n <= 100; ++n) {
      g.PlayText[n] = n <= lines ? "  line " + std::to_string(n) + " " : "";
      g.PlayTextSide[n] = n == 1 || n == 31 ? 1 : 0;
    }
  }
  static const postgame::FilmFrame& Frame(int n) { return postgame::Post().GameFilm.at(static_cast<std::size_t>(n - 1)); }
};

TEST_F(FilmTest, ALongPlayTakesASecondFrameOfLines31To50) {
  struct Case {
    int lines;
    int frames;       // frames the play records
    int firstCount;   // line count of the first frame
    int secondCount;  // line count of the second frame
  };
  for (const Case c : {Case{30, 1, 30, 0}, Case{31, 2, 31, 1}, Case{50, 2, 50, 20}, Case{60, 2, 60, 30}}) {
    SCOPED_TRACE(c.lines);
    engine::ShownGame().FilmFrameCount = 0;
    Play(c.lines);
    RecordFilmFrames();
    ASSERT_EQ(engine::ShownGame().FilmFrameCount, c.frames);
    EXPECT_EQ(Frame(1).LineCount, c.firstCount);
    EXPECT_EQ(Frame(1).Line[1].str().substr(0, 6), "line 1");
    EXPECT_EQ(Frame(1).Line[30].str().substr(0, 7), "line 30");
    EXPECT_EQ(Frame(1).TeamName[1].str(), "Harbor Town    ");
    EXPECT_EQ(Frame(1).FrameMark, 99);
    // A line without a side takes the one above it, in the first frame only.
    EXPECT_EQ(Frame(1).LineSide[30], 1);
    if (c.frames < 2) continue;
    const postgame::FilmFrame& second = Frame(2);
    EXPECT_EQ(second.LineCount, c.secondCount);
    EXPECT_EQ(second.FrameMark, 99);
    EXPECT_EQ(second.TeamName[1].str(), "Harbor Town    ");
    EXPECT_EQ(second.Line[1].str().substr(0, 8), "line 31 ");
    EXPECT_EQ(second.LineSide[1], 1);
    EXPECT_EQ(second.LineSide[2], 0);
    // Lines 31 to 50 only: line 51 and after are not filmed.
    EXPECT_EQ(second.Line[20].str().substr(0, 7), c.lines >= 50 ? "line 50" : "       ");
    EXPECT_EQ(second.Line[21].str(), std::string(60, ' '));
  }
}

TEST_F(FilmTest, AFullFilmWritesEachNewFrameOverItsLast) {
  engine::GameState& g = engine::Game();
  Play(2);
  for (int k = 1; k <= MaxRecordedFilmFrames - 1; ++k) RecordFilmFrames();
  EXPECT_EQ(engine::ShownGame().FilmFrameCount, 499);
  g.Goals[1] = 3;
  RecordFilmFrames();  // frame 500
  EXPECT_EQ(engine::ShownGame().FilmFrameCount, 500);
  EXPECT_EQ(Frame(500).Score[1], 3);
  g.Goals[1] = 4;
  Play(1);
  RecordFilmFrames();  // one past: over frame 500
  EXPECT_EQ(engine::ShownGame().FilmFrameCount, 500);
  ASSERT_EQ(postgame::Post().GameFilm.size(), 500u);
  EXPECT_EQ(Frame(500).Score[1], 4);
  EXPECT_EQ(Frame(500).LineCount, 1);
  EXPECT_EQ(Frame(500).Line[2].str(), std::string(60, ' '));
  EXPECT_EQ(Frame(499).Score[1], 0);
  engine::ShownGame().FilmFrameCount = 0;  // a new game
  RecordFilmFrames();
  EXPECT_EQ(postgame::Post().GameFilm.size(), 1u);
}

// Frames are added one by one over several growths of the film: each keeps
// its own lines, padded with blanks, and blank lines past its count.
TEST_F(FilmTest, EveryFrameKeepsItsBytesAsTheFilmGrows) {
  engine::GameState& g = engine::Game();
  auto text = [](int play, int n) { return "play " + std::to_string(play) + " line " + std::to_string(n); };
  constexpr int kPlays = 70;
  for (int play = 1; play <= kPlays; ++play) {
    g.PlayTextCount = play % 7 + 1;
    for (int n = 1; n <= 100; ++n) {
      g.PlayText[n] = n <= g.PlayTextCount ? " " + text(play, n) + "  " : "";
      g.PlayTextSide[n] = n % 2 + 1;
    }
    g.Goals[2] = play;
    RecordFilmFrames();
  }
  ASSERT_EQ(postgame::Post().GameFilm.size(), static_cast<std::size_t>(kPlays));
  for (int play = 1; play <= kPlays; ++play) {
    const postgame::FilmFrame& f = Frame(play);
    SCOPED_TRACE(play);
    const int lines = play % 7 + 1;
    EXPECT_EQ(f.LineCount, lines);
    EXPECT_EQ(f.Score[2], play);
    EXPECT_EQ(f.TeamName[1].str(), "Harbor Town    ");
    for (int n = 1; n <= 30; ++n) {
      const std::string want = n <= lines ? text(play, n) : "";
      EXPECT_EQ(f.Line[n].str(), want + std::string(60 - want.size(), ' ')) << n;
      EXPECT_EQ(f.LineSide[n], n % 2 + 1) << n;  // all 30 sides are copied
    }
    EXPECT_EQ(f.Version, 0);
  }
}

// A new game writes over the frames of the last one: nothing of their longer
// lines, later lines or sides stays in its own.
TEST_F(FilmTest, ANewGamesFramesHoldNothingOfTheLastGames) {
  engine::GameState& g = engine::Game();
  g.PlayTextCount = 31;
  for (int n = 1; n <= 100; ++n) {
    g.PlayText[n] = n <= 31 ? std::string(70, 'x') : "";
    g.PlayTextSide[n] = 2;
  }
  RecordFilmFrames();
  RecordFilmFrames();
  ASSERT_EQ(engine::ShownGame().FilmFrameCount, 4);  // two frames a play
  engine::ShownGame().FilmFrameCount = 0;  // a new game
  Play(2);
  RecordFilmFrames();
  RecordFilmFrames();
  ASSERT_EQ(postgame::Post().GameFilm.size(), 2u);
  for (int frame = 1; frame <= 2; ++frame) {
    const postgame::FilmFrame& f = Frame(frame);
    SCOPED_TRACE(frame);
    EXPECT_EQ(f.LineCount, 2);
    EXPECT_EQ(f.Line[1].str(), "line 1" + std::string(54, ' '));
    EXPECT_EQ(f.Line[2].str(), "line 2" + std::string(54, ' '));
    EXPECT_EQ(f.LineSide[2], 1);
    for (int n = 3; n <= 30; ++n) {
      EXPECT_EQ(f.Line[n].str(), std::string(60, ' ')) << n;
      EXPECT_EQ(f.LineSide[n], 1) << n;  // side 0 takes the side above
    }
  }
}

TEST_F(FilmTest, SummaryLineKeepsTheLastFiveLinesOfTwoCharactersOrMore) {
  engine::GameState& g = engine::Game();
  Play(0);
  g.PlayText[1] = "a";
  g.PlayText[2] = "bb";
  g.PlayText[3] = " cc ";
  BuildPlaySummaryLine();
  EXPECT_EQ(engine::ShownGame().PlaySummaryLine, "bb / cc / ");
  Play(9);
  BuildPlaySummaryLine();
  EXPECT_EQ(engine::ShownGame().PlaySummaryLine, "line 5 / line 6 / line 7 / line 8 / line 9 / ");
}

TEST_F(FilmTest, LogLinesCarryTheEventPrefixOncePerEvent) {
  engine::GameState& g = engine::Game();
  const int counted = engine::ShownGame().ShownPlayCount;
  auto play = [&g](const std::string& prefix, std::vector<std::string> lines) {
    g.EventLineText = prefix;
    g.PbpLineCount = static_cast<int>(lines.size());
    lines.insert(lines.begin(), "");  // line k at index k
    g.PbpLines = lines;
    AppendPbpLog();
  };
  play("1 19:40 O HAR  0-0", {"a shot"});
  play("1 19:40 O HAR  0-0", {"rebound", "saved"});
  play("1 19:10 D LAK  0-0", {"cleared"});
  ASSERT_EQ(engine::ShownGame().BoxTeamWord, 4);
  EXPECT_EQ(engine::ShownGame().PbpTextLines[0], "1 19:40 O HAR  0-0" + std::string(8, ' ') + "   a shot");
  // The entry above starts with the same event: no prefix again.
  EXPECT_EQ(engine::ShownGame().PbpTextLines[1], std::string(26, ' ') + "   rebound");
  EXPECT_EQ(engine::ShownGame().PbpTextLines[2], std::string(26, ' ') + "   saved");
  EXPECT_EQ(engine::ShownGame().PbpTextLines[3].substr(0, 10), "1 19:10 D ");
  // Each shown play is counted after its log lines.
  EXPECT_EQ(engine::ShownGame().ShownPlayCount, counted + 3);
  EXPECT_TRUE(g.EventLineText.empty());
  // A full log keeps what it has.
  for (int k = 0; k < 600; ++k) play("2 10:00 N HAR  1-0", {"x", "y"});
  EXPECT_EQ(engine::ShownGame().BoxTeamWord, MaxPbpTextLines);
  EXPECT_EQ(engine::ShownGame().PbpTextLines.size(), static_cast<std::size_t>(MaxPbpTextLines));
}

// The event text is padded with 20 blanks and cut at 26: a text under six
// characters gives a shorter head, a long one is cut.
TEST_F(FilmTest, LogLineHeadIsTheEventPaddedByTwentyAndCutAt26) {
  engine::GameState& g = engine::Game();
  const struct {
    std::string event, head;
  } cases[] = {
      {"", std::string(20, ' ')},
      {"ab", "ab" + std::string(20, ' ')},
      {"1 19:40 O HAR  0-0 EXTRA WORDS", "1 19:40 O HAR  0-0 EXTRA W"},
  };
  for (const auto& c : cases) {
    engine::ShownGame().BoxTeamWord = 0;
    g.EventLineText = c.event;
    g.PbpLines = {"", "shot", "wide"};
    g.PbpLineCount = 2;
    AppendPbpLog();
    ASSERT_EQ(engine::ShownGame().BoxTeamWord, 2) << c.event;
    EXPECT_EQ(engine::ShownGame().PbpTextLines[0], c.head + "   shot") << c.event;
    EXPECT_EQ(engine::ShownGame().PbpTextLines[1], std::string(26, ' ') + "   wide") << c.event;
    // The next play with the same event: the blank-headed entry above is set
    // against the event's own first ten characters, unpadded, and differs
    // from them even for an empty event.
    g.EventLineText = c.event;
    g.PbpLines = {"", "again"};
    g.PbpLineCount = 1;
    AppendPbpLog();
    EXPECT_EQ(engine::ShownGame().PbpTextLines[2], c.head + "   again") << c.event;
  }
}

TEST(Formations, ZoneShiftAndNameSpreadOnTheHorizontalRink) {
  const RinkMetrics m{10000, 5000, 400, 200};
  const engine::SideInts none{};
  auto leftOf = [](const std::vector<MarkerMove>& moves, int marker) {
    for (const MarkerMove& mv : moves)
      if (mv.Marker == marker) return mv.Left;
    return -1.0;
  };
  const auto d = ZoneFormationMoves(1, "D", false, m, 0, none);
  EXPECT_DOUBLE_EQ(leftOf(d, 1), 4000);  // 0.70 - 0.30 of the width
  EXPECT_DOUBLE_EQ(d.front().Top, 0.20 * 5000 - 100);
  const auto named = ZoneFormationMoves(2, "O", false, m, 1, none);
  const auto plain = ZoneFormationMoves(2, "O", false, m, 0, none);
  EXPECT_DOUBLE_EQ(leftOf(plain, 4) - leftOf(named, 4), 0.4 * 400);
  EXPECT_DOUBLE_EQ(leftOf(named, 7) - leftOf(plain, 7), 0.2 * 400);
  EXPECT_TRUE(ZoneFormationMoves(0, "O", false, m, 0, none).empty());
}

TEST(Formations, VerticalExtraAttackerStandsAboveTheDefencemen) {
  const RinkMetrics m{5000, 10000, 400, 200};
  const auto moves = ZoneFormationMoves(2, "O", true, m, 0, engine::SideInts{0, 0, 1});
  ASSERT_EQ(moves.back().Marker, 12);
  // Defencemen 10 and 11 at 0.79 of the height; the extra attacker 1.1 heights above.
  EXPECT_DOUBLE_EQ(moves.back().Top, 0.79 * 10000 - 1.1 * 200);
  EXPECT_DOUBLE_EQ(moves.back().Left, (400 + 5000 - 800) / 2.0 + 200);
}

TEST(Formations, WhoIsShownByStrength) {
  const engine::SideInts none{};
  auto shown = [&](engine::SideInts skaters, engine::SideInts three) {
    std::string s;
    for (int p = 1; p <= 6; ++p) s += ShownInFormation(1, p, 2, skaters, three) ? '1' : '0';
    return s;
  };
  EXPECT_EQ(shown({0, 5, 5}, none), "111111");
  EXPECT_EQ(shown({0, 4, 5}, none), "101111");
  EXPECT_EQ(shown({0, 3, 5}, none), "010111");
  EXPECT_EQ(shown({0, 3, 3}, {0, 2, 2}), "100111");
  EXPECT_EQ(shown({0, 3, 3}, {0, 1, 1}), "101101");
  EXPECT_FALSE(ShownInFormation(1, 6, 1, {0, 5, 5}, none));  // the puck side's goalie
}

class FaceoffDisplayTest : public testing_support::ProgramTest {};

TEST_F(FaceoffDisplayTest, TakerStandsInTheCircleAndTheLaneMovesTheNeutralDot) {
  engine::GameState& g = engine::Game();
  g.FaceoffTakerPosition = {0, 1, 3};
  FaceoffMetrics m;
  m.w = 0.1;
  m.h = 0.04;
  PlaceFaceoffDisplay("FACEOFF-CENTER-1", m);
  const double c = 0.45, gap = 0.11;
  EXPECT_DOUBLE_EQ(engine::ShownGame().IcePositionX(1, 1), c);        // side 1's taker on position 1
  EXPECT_DOUBLE_EQ(engine::ShownGame().IcePositionX(1, 2), c - gap);  // position 2 takes the first winger's place
  EXPECT_DOUBLE_EQ(engine::ShownGame().IcePositionX(2, 3), c);
  EXPECT_DOUBLE_EQ(engine::ShownGame().IcePositionX(2, 2), c - gap);  // position 2 takes the second winger's place
  EXPECT_DOUBLE_EQ(engine::ShownGame().IcePositionY(2, 4), 0.66 + 0.02);
  // Side 1 above the dot: the taker and wingers at 0.44, the defence at 0.28.
  EXPECT_DOUBLE_EQ(engine::ShownGame().IcePositionY(1, 1), 0.44 + 0.02);
  EXPECT_DOUBLE_EQ(engine::ShownGame().IcePositionY(1, 2), 0.44 + 0.02);
  EXPECT_DOUBLE_EQ(engine::ShownGame().IcePositionY(1, 5), 0.28 + 0.02);

  g.PlayLane = 1;
  g.SideWordsB[0] = 2;  // a deflection count from a box file is no lane
  PlaceFaceoffDisplay("FACEOFF-NEUTRAL-1-1", m);
  const double across = engine::ShownGame().IcePositionX(2, 3);
  EXPECT_DOUBLE_EQ(engine::ShownGame().IcePositionY(2, 3), 0.04 + 0.62 + 0.02);  // picture at the top, K = 0
  g.PlayLane = 2;
  PlaceFaceoffDisplay("FACEOFF-NEUTRAL-1-1", m);
  EXPECT_DOUBLE_EQ(engine::ShownGame().IcePositionX(2, 3), across - 0.51);
  engine::ShownGame().IcePositionX(1, 6) = 0.7;
  PlaceFaceoffDisplay("FACEOFF-DEFENSE-2-1", m);
  EXPECT_DOUBLE_EQ(engine::ShownGame().IcePositionX(1, 6), 0.7);  // goalies are never placed here
  EXPECT_DOUBLE_EQ(engine::ShownGame().IcePositionX(1, 3), 0.45);
}

TEST_F(FaceoffDisplayTest, RushPlacesTheRushersAndShakesEveryoneLessThanOneStep) {
  engine::GameState& g = engine::Game();
  g.PuckSide = 1;
  g.OtherSide = 2;
  g.SlotFlagA = {0, 1, 1, 0, 0, 0, 0};
  g.SlotFlagB = {0, 0, 0, 0, 1, 0, 0};
  const auto gameDice = league::Dice().engine;
  PlaceRushFormation(true, 0.1);
  EXPECT_NEAR(engine::ShownGame().IcePositionY(1, 1), 0.63, 0.07);
  EXPECT_NEAR(engine::ShownGame().IcePositionX(1, 1), 0.45 - 0.3, 0.07);
  EXPECT_NEAR(engine::ShownGame().IcePositionY(2, 4), 0.35, 0.07);
  EXPECT_NEAR(engine::ShownGame().IcePositionY(1, 3), 2.0, 0.07);  // not in the rush: parked on the vertical rink
  EXPECT_NEAR(engine::ShownGame().IcePositionY(2, 1), 2.0, 0.07);
  PlaceRushFormation(false, 0.1);
  EXPECT_NEAR(engine::ShownGame().IcePositionY(1, 3), 1.1, 0.07);
  EXPECT_NEAR(engine::ShownGame().IcePositionY(2, 1), 0.9, 0.07);
  EXPECT_NEAR(engine::ShownGame().IcePositionY(2, 5), 0.95, 0.07);
  // The shake is the screen's own: the game's dice are where they were.
  EXPECT_TRUE(league::Dice().engine == gameDice);
}

}  // namespace

namespace {

// The defensive-zone layouts and the view correction, with w 0.1 and h 0.04
// (c 0.45, g 0.11, R 0.76).
TEST_F(FaceoffDisplayTest, DefensiveLayoutsAndTheViewCorrection) {
  engine::GameState& g = engine::Game();
  g.FaceoffTakerPosition = {0, 2, 2};
  g.PlayLane = 1;
  FaceoffMetrics m;
  m.w = 0.1;
  m.h = 0.04;
  m.PictureTop = 0;
  m.ViewOverPicture = 0.602;  // K = 0
  const double R = 0.76, h = 0.04;
  auto at = [](int side, int k) {
    return std::pair{engine::ShownGame().IcePositionX(side, k), engine::ShownGame().IcePositionY(side, k)};
  };
  auto expectAt = [&](int side, int k, double x, double y) {
    EXPECT_NEAR(at(side, k).first, x, 1e-12) << side << " " << k;
    EXPECT_NEAR(at(side, k).second, y, 1e-12) << side << " " << k;
  };
  // Picture at the top, first digit 1: shifted, side 1 rearranged, +0.02.
  PlaceFaceoffDisplay("FACEOFF-DEFENSE-1-2", m);
  expectAt(1, 2, R - 0.51, 0.23 - h + 0.02);
  expectAt(1, 1, R - 0.62, 0.195 - h + 0.02);
  expectAt(1, 3, 0.45, 0.195 - h + 0.02);
  expectAt(1, 4, R - 0.51, 0.11 - h + 0.02);
  expectAt(1, 5, R - 0.40, 0.195 - h + 0.02);
  expectAt(2, 2, R - 0.51, h + 0.23 + 0.02);
  expectAt(2, 4, R + 0.11 - 0.51, h + 0.51 + 0.02);

  // Picture moved, first digit 2: no rearrangement, -0.02 - K.
  m.PictureTop = -500;
  m.ViewOverPicture = 0.502;  // K = 0.1 x 0.6
  PlaceFaceoffDisplay("FACEOFF-DEFENSE-2-1", m);
  const double k = 0.1 * 0.6;
  expectAt(1, 4, R - 0.11 - 0.51, 0.50 - 0.02 - k);
  expectAt(1, 5, R + 0.11 - 0.51, 0.50 - 0.02 - k);
  expectAt(1, 1, R - 0.11 - 0.51, 0.70 - h - 0.02 - k);
  expectAt(2, 3, 0.35, h + 0.79 - 0.02 - k);
  expectAt(2, 4, R - 0.51, h + 0.90 - 0.02 - k);

  // Neutral, first digit 2: -0.005 - K with K x 1.35; the centre none.
  PlaceFaceoffDisplay("FACEOFF-NEUTRAL-2-2", m);
  expectAt(2, 2, R, h + 0.33 - 0.005 - 0.1 * 1.35);
  expectAt(1, 4, R - 0.11, 0.10 - 0.005 - 0.1 * 1.35);
  PlaceFaceoffDisplay("FACEOFF-CENTER", m);
  expectAt(1, 4, 0.45 - 0.11, 0.28 + h / 2);
  expectAt(2, 5, 0.45 - 0.11, 0.66 + h / 2);
}

}  // namespace

namespace {

// The rush table with the shake held at zero (every draw 0.5): attackers
// of side 2 flagged on 1, 3 and 5, side 1's right defenceman back; w 0.1
// gives c 0.45.
TEST_F(FaceoffDisplayTest, RushTableOnBothRinks) {
  engine::GameState& g = engine::Game();
  g.PuckSide = 2;
  g.OtherSide = 1;
  g.SlotFlagA = {0, 1, 0, 1, 0, 1, 0};
  g.SlotFlagB = {0, 0, 0, 0, 0, 1, 0};
  struct Spot {
    int side, k;
    double vx, vy;  // vertical rink
    double hx, hy;  // horizontal rink
  };
  const double c = 0.45;
  const Spot spots[] = {
      {2, 1, c - 0.3, 0.63, c - 0.3, 0.63},   {2, 2, 2.0, 2.0, c, 1.1},
      {2, 3, c + 0.3, 0.63, c + 0.3, 0.63},   {2, 4, 2.0, 2.0, c - 0.25, 1.25},
      {2, 5, c + 0.25, 0.78, c + 0.25, 0.78}, {1, 1, 2.0, 2.0, c - 0.4, 0.9},
      {1, 2, 2.0, 2.0, c, 0.9},               {1, 3, 2.0, 2.0, c + 0.4, 0.9},
      {1, 4, 2.0, 2.0, c - 0.25, 0.95},       {1, 5, c + 0.2, 0.35, c + 0.2, 0.35},
  };
  for (bool vertical : {true, false}) {
    {
      league::ScriptedRandom still(std::vector<float>(40, 0.5f));
      std::swap(View().ShowDice, league::Dice());
      PlaceRushFormation(vertical, 0.1);
      std::swap(View().ShowDice, league::Dice());
    }
    for (const Spot& s : spots) {
      EXPECT_NEAR(engine::ShownGame().IcePositionX(s.side, s.k), vertical ? s.vx : s.hx, 1e-9)
          << vertical << " " << s.side << " " << s.k;
      EXPECT_NEAR(engine::ShownGame().IcePositionY(s.side, s.k), vertical ? s.vy : s.hy, 1e-9)
          << vertical << " " << s.side << " " << s.k;
    }
  }
}

}  // namespace
