// The play-by-play panel's texts and timings, the marker captions and the
// redraw's scoreboard texts, as tables of cases.
#include <gtest/gtest.h>

#include "engine/game_state.h"
#include "gamescreen/presentation/play_panel_texts.h"
#include "gamescreen/redraw/redraw.h"
#include "league/labels.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/team_file.h"
#include "support/fixture.h"
#include "teams/team_slots.h"

using namespace gamescreen;

namespace {

// The league, program, rules and label objects set up here are shared state reached through
// accessor functions, which the tested functions read for themselves. The base SetUp runs first,
// so these values go on top of whatever it leaves behind.
class ShowTextsTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    league::Teams().LeagueTeams[7].City = "Harbor Town";
    league::Teams().LeagueTeams[9].City = "Lakeside";
    // Entry 0 is a filler because sides count from 1: side 1 is team 7, Harbor Town, and side 2 is
    // team 9, Lakeside. The headers and titles expected below depend on this order.
    league::Program().GameTeam = {0, 7, 9};
    // The period length feeds the faceoff check in the header test: 3 periods of 20 minutes make
    // 1200 seconds a full regulation period and period 4 an overtime.
    league::Rules().RegulationPeriods = 3;
    league::Rules().PeriodMinutes = 20;
    league::Rules().PlayoffOvertimeLength = 1;
    // Positions count from 1, so the empty entry only keeps the index equal to the position: 1
    // gives LW, 3 gives RW, 6 gives G.
    const char* abbrev[] = {"", "LW", "C", "RW", "LD", "RD", "G"};
    for (int k = 1; k <= 6; ++k) league::Labels().PositionAbbrev[k] = abbrev[k];
  }
  // Fills a slot of the game roster in place and returns a reference to that same record, so a
  // test can go on changing it. The first name is fixed, which is where the A in the expected
  // initials comes from.
  static league::PlayerRecord& Player(int side, int slot, const std::string& name, const std::string& number) {
    league::PlayerRecord& p = teams::Slots().GamePlayers(side, slot);
    p.FirstName = "Ari";
    p.ShortName = name;
    p.UniformNumber = number;
    return p;
  }
};

TEST(ShowTimings, LinePauseFollowsTheSpeedAndTheSound) {
  struct Case {
    int speed;
    bool sound;
    int ms;
  };
  // The figures fit steps of about 58.33 ms, with sound counting as one step more: 51 steps give
  // 2975, 1 gives 58, and 5 without sound give 292 after rounding.
  for (const Case& c : {Case{50, true, 2975}, Case{0, false, 0}, Case{0, true, 58}, Case{5, false, 292}})
    EXPECT_EQ(LinePauseMs(c.speed, c.sound), c.ms) << c.speed << " " << c.sound;
}

TEST(ShowTimings, ZoneFormationPauseIsKeptWithinItsBounds) {
  struct Case {
    const char* zone;
    int pause, ms;
  };
  // The cases fit a base of 250 ms for O and D and 500 for N, plus 50 ms for each unit of pause. D
  // with 30 would come to 1750 and is held at 1500.
  for (const Case& c : {Case{"O", 0, 250}, Case{"D", 0, 250}, Case{"N", 0, 500}, Case{"O", 20, 1250},
                        Case{"N", 20, 1500}, Case{"D", 30, 1500}})
    EXPECT_EQ(ZoneFormationPauseMs(c.zone, c.pause), c.ms) << c.zone << c.pause;
  EXPECT_EQ(PbpFontSizeOf(9), 20);
  EXPECT_EQ(PbpFontSizeOf(0), 7);
}

TEST(ShowClockTexts, PanelAndConsoleClocks) {
  struct Case {
    int seconds, tenths;
    const char* shown;
    const char* panel;
  };
  // Under a minute the panel shows seconds padded to two digits, with tenths; from 60 seconds on
  // it shows minutes and drops the tenths, so 725 and 3 give 12:05. The SHOOTOUT text replaces the
  // time with dashes whatever the clock says.
  for (const Case& c : {Case{59, 4, "", "59.4"}, Case{65, 0, "", "1:05"}, Case{725, 3, "", "12:05"},
                        Case{5, 0, "", "05.0"}, Case{0, 7, "", "00.7"}, Case{1200, 0, "", "20:00"},
                        Case{70, 0, "", "1:10"}, Case{10, 2, "", "10.2"},
                        Case{60, 0, "", "1:00"}, Case{600, 0, "", "10:00"}, Case{59, 3, "", "59.3"},
                        Case{44, 1, "SHOOTOUT", "-------"}})
    EXPECT_EQ(PbpClockText(c.seconds, c.tenths, c.shown), c.panel) << c.seconds;
  EXPECT_EQ(NowPlayingClockText(725, 0, false), "12:05");
  EXPECT_EQ(NowPlayingClockText(60, 0, false), "1:00");
  // Unlike the panel clock, this one doesn't pad the seconds: 5.7, not 05.7.
  EXPECT_EQ(NowPlayingClockText(5, 7, false), "5.7");
  EXPECT_EQ(NowPlayingClockText(0, 0, false), "0.0");
  // The flag overrides the clock, so the 300 seconds left are ignored.
  EXPECT_EQ(NowPlayingClockText(300, 0, true), "0:00");
}

TEST_F(ShowTextsTest, PanelHeaderByTheSituationAtThePlaysStart) {
  engine::GameState& g = engine::Game();
  g.Period = 2;
  g.ClockSeconds = 600;
  g.PlaySeconds = 20;
  g.PlayStartSide = 1;
  g.PlayStartPotential = 3.2;
  // Mixed case on purpose: the header is expected to show the call in capitals.
  g.ShownPlayCall = "Balanced";
  g.LastPlayCall = "CLEAR";  // the call remembered for the next play is not the one shown
  g.PlayCall = "BALANCED";
  g.ManpowerWords.clear();
  g.PrevIceState = "DEFENSE-ZONE";
  EXPECT_EQ(PanelHeaderText(), " Harbor Town - BALANCED (3.2)");
  // The shown call: the computer's neutral-zone call is shown as it chose it,
  // not renamed; a pass-list play and an empty call show none.
  struct Case {
    const char* zone;
    const char* shown;
    const char* call;
    const char* header;
  };
  // The potential stays in brackets even when the call is left out. PASS differs from the PLAY-
  // calls in that the shown call remains.
  for (const Case& c : {Case{"NEUTRAL-ZONE", "SAFE", "DUMP/CHASE", " Harbor Town - SAFE (3.2)"},
                        Case{"NEUTRAL-ZONE", "AGGRESSIVE", "SKATE/PASS", " Harbor Town - AGGRESSIVE (3.2)"},
                        Case{"DEFENSE-ZONE", "SAFE", "PLAY-TO", " Harbor Town (3.2)"},
                        Case{"DEFENSE-ZONE", "SAFE", "PLAY-SHOOT", " Harbor Town (3.2)"},
                        Case{"DEFENSE-ZONE", "SAFE", "PASS", " Harbor Town - SAFE (3.2)"},
                        Case{"DEFENSE-ZONE", "", "BALANCED", " Harbor Town (3.2)"}}) {
    g.PrevIceState = c.zone;
    g.ShownPlayCall = c.shown;
    g.PlayCall = c.call;
    EXPECT_EQ(PanelHeaderText(), c.header) << c.zone << " " << c.shown << " " << c.call;
  }
  // The loop ends on an empty shown call. Restoring one that would appear proves that the strength
  // note displaces both the call and the potential.
  g.PrevIceState = "DEFENSE-ZONE";
  g.ShownPlayCall = "Balanced";
  g.PlayCall = "BALANCED";
  // The strength note is the one the play's resolution wrote.
  g.ManpowerWords = " - Power Play";
  EXPECT_EQ(PanelHeaderText(), " Harbor Town  - Power Play");
  g.ManpowerWords = " - Shorthanded";
  EXPECT_EQ(PanelHeaderText(), " Harbor Town  - Shorthanded");
  // The shorthanded note is still set here, so this also checks that a rush takes precedence over
  // it.
  g.PrevIceState = "RUSH";
  EXPECT_EQ(PanelHeaderText(), " Harbor Town - Rush");
  g.PrevIceState = "OFFENSE-ZONE";
  EXPECT_EQ(PanelHeaderText(), " Play-By-Play");
  // A play that began at the full length of its period is a faceoff, in
  // regulation and in overtime alike.
  g.ClockSeconds = 1180;
  EXPECT_EQ(PanelHeaderText(), " Faceoff");
  g.Period = 4;
  // In period 4 the full length is 300 seconds, reached by 280 + 20.
  g.ClockSeconds = 280;
  EXPECT_EQ(PanelHeaderText(), " Faceoff");
}

TEST(ShowResult, WordsAndLineMarks) {
  EXPECT_EQ(ResultWordOf("TO-RUSH", ""), "Turnover-Rush");
  EXPECT_EQ(ResultWordOf("OFFENSE-SHOOTER", "Birch"), "Birch with puck");
  EXPECT_EQ(ResultWordOf("ICING", ""), "");
  struct Case {
    int code;
    bool shown;
    const char* caption;
    long back;
  };
  // A back colour of -1 doesn't by itself mean a hidden mark: code 107 is shown with it, while 0
  // and 110 are not shown.
  for (const Case& c : {Case{1, true, "P", 0}, Case{2, true, "-L-", 12632256}, Case{99, true, "G!", 65280},
                        Case{101, true, "S", 255}, Case{104, true, "S", 16711680}, Case{107, true, "S", -1},
                        Case{0, false, "", -1}, Case{110, false, "", -1}}) {
    const LineMark m = LineMarkOf(c.code);
    EXPECT_EQ(m.Shown, c.shown) << c.code;
    EXPECT_EQ(m.Caption, c.caption) << c.code;
    EXPECT_EQ(m.BackColor, c.back) << c.code;
  }
}

TEST_F(ShowTextsTest, VerticalCaptionsFitFourteenCharacters) {
  engine::GameState& g = engine::Game();
  Player(1, 3, "Smith", "7");
  g.PlayerGameFlagB(1, 3) = 1;
  // Number, flag text, name and position take 2 + 4 + 5 + 3 characters, exactly fourteen, so
  // nothing is dropped.
  EXPECT_EQ(VerticalMarkerCaption(1, 3, 3, true), "7-NS! Smith-RW");
  Player(1, 2, "Smith", "00");
  // The number is handled as text, so 00 keeps both digits; the non-numeric A below is left out.
  EXPECT_EQ(VerticalMarkerCaption(1, 2, 2, true), "00-Smith-C");
  EXPECT_EQ(VerticalMarkerCaption(1, 2, 2, false), "Smith-C");
  Player(1, 4, "Smith", "A");
  EXPECT_EQ(VerticalMarkerCaption(1, 4, 4, true), "Smith-LD");
  Player(2, 5, "Abcdefghijklmn", "12");
  // A name of fourteen letters leaves out both number and position.
  EXPECT_EQ(VerticalMarkerCaption(2, 5, 5, true), "Abcdefghijklmn");
  Player(2, 6, "Abcdefghijkl", "12");
  // The position comes from the second argument, not the slot: slot 6 placed at position 1 reads
  // LW.
  EXPECT_EQ(VerticalMarkerCaption(2, 1, 6, true), "Abcdefghijkl-LW");
}

TEST_F(ShowTextsTest, HorizontalCaptionsByLabelStyle) {
  league::PlayerRecord& p = Player(2, 8, "Birch", "19");
  p.OffenseRating = 85;
  // The index is the label style. Style 0 is the offense rating divided by ten, with one decimal;
  // styles 1 and 5 both give the initials.
  const char* expected[] = {"8.5", "AB", "19", "RW", "Birch", "AB"};
  for (int style = 0; style <= 5; ++style) EXPECT_EQ(HorizontalMarkerCaption(style, 2, 3, 8), expected[style]) << style;
  p.OffenseRating = 100;
  EXPECT_EQ(HorizontalMarkerCaption(0, 2, 3, 8), "10.0");
}

TEST(RedrawTexts, ZoomItemsFollowThePeriodAndClock) {
  auto enabled = [](int period, int seconds) {
    std::string on;
    // Character i of the string is item i, so a row reads from left to right as the menu does.
    for (int item = 0; item <= 12; ++item) on += ZoomItemEnabled(item, period, seconds) ? '1' : '0';
    return on;
  };
  // The cases fit four items a period, at 600, 300, 120 and 60 seconds left, each enabled until
  // the clock falls below its mark; item 12 stays on throughout. Period 2 at 250 seconds thus
  // loses items 0 to 5.
  EXPECT_EQ(enabled(1, 120), "0011111111111");
  EXPECT_EQ(enabled(1, 119), "0001111111111");
  EXPECT_EQ(enabled(3, 59), "0000000000001");
  EXPECT_EQ(enabled(1, 600), "1111111111111");
  EXPECT_EQ(enabled(1, 599), "0111111111111");
  EXPECT_EQ(enabled(1, 300), "0111111111111");
  EXPECT_EQ(enabled(1, 299), "0011111111111");
  EXPECT_EQ(enabled(3, 60), "0000000000011");
  EXPECT_EQ(enabled(2, 250), "0000001111111");
  EXPECT_EQ(enabled(3, 45), "0000000000001");
  EXPECT_EQ(enabled(3, 100), "0000000000011");
  // Past period 3 every item is on again, even with 10 seconds left.
  EXPECT_EQ(enabled(4, 10), "1111111111111");
}

TEST(RedrawTexts, OffenceButtonsBySituation) {
  struct Case {
    const char* state;
    int puckSide;
    const char* captions;
  };
  // In the neutral zone the first button is blank, so the printed numbers run one behind the
  // button index. The faceoff captions need both the 2-1 state and puck side 1; changing either
  // brings back the ordinary set.
  for (const Case& c : {Case{"NEUTRAL-ZONE", 1, "|1-Dump and Chase|2-Skate or Pass|3-Clear"},
                        Case{"DEFENSE-ZONE", 1, "1-Balanced|2-Aggressive|3-Safe|4-Clear"},
                        Case{"FACEOFF-DEFENSE-2-1", 1, "1-Normal|2-Draw Back|3-Draw Forward|4-Clear"},
                        Case{"FACEOFF-DEFENSE-2-1", 2, "1-Balanced|2-Aggressive|3-Safe|4-Clear"},
                        Case{"FACEOFF-DEFENSE-1-1", 1, "1-Balanced|2-Aggressive|3-Safe|4-Clear"}}) {
    std::string all;
    for (int b = 1; b <= 4; ++b) all += (b > 1 ? "|" : "") + OffenseCaption(b, c.state, c.puckSide);
    EXPECT_EQ(all, c.captions) << c.state << " " << c.puckSide;
  }
}

TEST(RedrawTexts, IntimidationAndPeriod) {
  // The leading zero and the minus sign are dropped, and a whole number keeps its point.
  EXPECT_EQ(IntimidationText(0.3), ".3");
  EXPECT_EQ(IntimidationText(-0.1), ".1");
  EXPECT_EQ(IntimidationText(1.5), "1.5");
  EXPECT_EQ(IntimidationText(1.0), "1.");
  EXPECT_EQ(PeriodText(3, 3, "OFFENSE-ZONE"), "3");
  EXPECT_EQ(PeriodText(4, 3, "OFFENSE-ZONE"), "OT");
  // Period 5 of 3 would otherwise read OT; the shootout state takes precedence.
  EXPECT_EQ(PeriodText(5, 3, "SHOOTOUT"), "S");
}

TEST_F(ShowTextsTest, WindowTitleWithRecordsArenaAndPlayoffMark) {
  league::TeamRecord& v = league::Teams().LeagueTeams[7];
  league::TeamRecord& h = league::Teams().LeagueTeams[9];
  // The season's second year is cut to two digits, so 1999 checks the turn to 00.
  v.SeasonYear = h.SeasonYear = 1999;
  v.Wins = 3;
  v.Losses = 1;
  h.ArenaName = "North Hall";
  // Lakeside has no results, so its record is left out rather than shown as zeros.
  EXPECT_EQ(GameScreenTitle(), "Vantor Zareze      1999-00 Harbor Town(3-1-0-0) vs 1999-00 Lakeside @ North Hall");
  // Two overtime losses make a record; a league game shows it.
  v.Wins = v.Losses = 0;
  v.OvertimeLosses = 2;
  EXPECT_EQ(GameScreenTitle(), "Vantor Zareze      1999-00 Harbor Town(0-0-0-2) vs 1999-00 Lakeside @ North Hall");
  // The two overtime losses are still set, so the missing record comes from these settings and not
  // from an empty one.
  league::Program().GameType = "E";
  league::Program().PlayoffGame = "Y";
  EXPECT_EQ(GameScreenTitle(),
            "Vantor Zareze      1999-00 Harbor Town vs 1999-00 Lakeside @ North Hall            *** Playoff Game ***");
}

}  // namespace
