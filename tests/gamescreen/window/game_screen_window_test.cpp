#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/game_state.h"
#include "engine/state_screen.h"
#include "gamescreen/window/game_screen_window.h"
#include "gamescreen/window/line_slots.h"
#include "gamescreen/window/starting_lineup.h"
#include "gamesetup/game_options_window.h"
#include "league/labels.h"
#include "gamescreen/view_state.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/setup_file.h"
#include "league/media_pictures.h"
#include "league/stock_pictures.h"
#include "league/team_file.h"
#include "postgame/postgame_state.h"
#include "reports/pipeline/report_state.h"
#include "teams/team_slots.h"
#include "ui/colour.h"
#include "support/fixture.h"
#include "support/test_host.h"

using namespace gamescreen;

namespace {

class GameScreenWindowTest : public testing_support::ProgramTest {
 protected:
  testing_support::TestHost host;
};

}  // namespace

namespace {

TEST_F(GameScreenWindowTest, LoadBuildsEveryRunTimeArray) {
  QvGamescreen w;
  w.Load();
  ASSERT_TRUE(w.LoadComplete()) << w.LoadFailure();
  struct Range {
    std::string name;
    int first, last;
  };
  for (const Range& r : {Range{"OptionMenu", 0, 8}, Range{"ZoomMenu", 0, 12}, Range{"AutoLinesCheck", 0, 1},
                         Range{"ShooterScoringLabel", 1, 5}, Range{"PenaltyBoxLabel", 1, 20},
                         Range{"PenaltyGuyImage", 1, 20}, Range{"TickerLabel", 0, 300}, Range{"HorOlabImage", 1, 12},
                         Range{"PbpLabel", 0, 25}, Range{"PbpIconLabel", 0, 25}, Range{"oLab", 0, 13},
                         Range{"OlabShape", 0, 13}, Range{"OlabImage", 0, 12}}) {
    for (int i = r.first; i <= r.last; ++i) EXPECT_NE(w.FindControl(r.name, i), nullptr) << r.name << i;
    EXPECT_EQ(w.FindControl(r.name, r.last + 1), nullptr) << r.name;
  }
  EXPECT_TRUE(w.PbpLabel[0].Visible());
  for (int i = 1; i <= 25; ++i) {
    EXPECT_FALSE(w.PbpLabel[i].Visible());
    // Rows overlap by 15 twips; each icon sits 20 below its row's top.
    EXPECT_DOUBLE_EQ(w.PbpLabel[i].Top(), w.PbpLabel[i - 1].Top() + w.PbpLabel[0].Height() - 15);
    EXPECT_DOUBLE_EQ(w.PbpIconLabel[i].Top(), w.PbpLabel[i].Top() + 20);
  }
  for (int k = 1; k <= 12; ++k) {
    EXPECT_FALSE(w.oLab[k].Visible());
    EXPECT_FALSE(w.OlabShape[k].Visible());
    EXPECT_FALSE(w.OlabImage[k].Visible());
  }
  for (int i = 2; i <= 20; ++i) EXPECT_FALSE(w.PenaltyBoxLabel[i].Visible());
  EXPECT_FALSE(w.LineChangeFrame.Visible());
  EXPECT_FALSE(w.LineupTab.Visible());
  EXPECT_EQ(w.LineupTab.Tab(), 0);
  EXPECT_EQ(w.AutoLinesCheck[1].Caption(), "Auto-Lines FO");
  EXPECT_EQ(w.AutoLinesCheck[1].ToolTipText(), " Auto-Lines On Faceoffs ");
  EXPECT_TRUE(w.AutoLinesCheck[1].Visible());
  // Below the first box by 1.1 of its height, at its left.
  EXPECT_DOUBLE_EQ(w.AutoLinesCheck[1].Left(), w.AutoLinesCheck[0].Left());
  EXPECT_DOUBLE_EQ(w.AutoLinesCheck[1].Top(), w.AutoLinesCheck[0].Top() + 1.1 * w.AutoLinesCheck[0].Height());
  EXPECT_EQ(w.ZoomMenu[11].Caption(), "3rd Period - 1 Minute");
  EXPECT_EQ(w.ZoomMenu[12].Caption(), "End 3rd Period");
  EXPECT_EQ(w.OptionMenu[6].Caption(), "Rules");
  EXPECT_EQ(w.KeyPressList.ListIndex(), 0);
  EXPECT_DOUBLE_EQ(w.KeyPressList.Left(), -999);
  EXPECT_DOUBLE_EQ(w.PlayBoxPicture.Left(), w.PlayByPlayPicture.Left() + w.PlayByPlayPicture.Width() + 20);
  EXPECT_DOUBLE_EQ(w.IceImage.Height(), w.IcePicture.Width() * 200 / 85);
  EXPECT_DOUBLE_EQ(w.ShooterScoringLabel[3].Top(),
                   w.ShooterScoringLabel[2].Top() + 1.7 * w.ShooterScoringLabel[1].Height());
  // The ticker's labels: each in front of those made before it.
  for (int i = 1; i <= 300; ++i) EXPECT_GT(w.TickerLabel[i].StackOrder(), w.TickerLabel[i - 1].StackOrder()) << i;
}

// The simulate-ahead list and the Options entries, in their order.
TEST_F(GameScreenWindowTest, MenusCarryTheirCaptionsInOrder) {
  QvGamescreen w;
  w.Load();
  ASSERT_TRUE(w.LoadComplete()) << w.LoadFailure();
  static const char* const zoom[] = {
      "1st Period - 10 Minutes", "1st Period - 5 Minutes", "1st Period - 2 Minutes", "End 1st Period",
      "2nd Period - 10 Minutes", "2nd Period - 5 Minutes", "2nd Period - 2 Minutes", "End 2nd Period",
      "3rd Period - 10 Minutes", "3rd Period - 5 Minutes", "3rd Period - 2 Minutes", "3rd Period - 1 Minute",
      "End 3rd Period"};
  for (int i = 0; i <= 12; ++i) EXPECT_EQ(w.ZoomMenu[i].Caption(), zoom[i]) << i;
  static const char* const options[] = {"Shot Video", "Sound Effects", "Narrator", "Strategy",
                                        "Edit Narrator Translations", "Rules", "Box", "Setup"};
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(w.OptionMenu[i].Caption(), options[i - 1]) << i;
  EXPECT_EQ(w.MainZoomMenu.Caption(), "Zoom");
  EXPECT_EQ(w.PLAYBYPLAYMENU.Caption(), "Play-By-Play");
  EXPECT_EQ(w.InternetResetGameScreenMenu.Caption(), "Reset Game Screen");
  EXPECT_EQ(w.StrategyGuideMenu.Caption(), "Strategy Guide");
}

TEST_F(GameScreenWindowTest, PlayByPlayFontFollowsTheWindowHeight) {
  struct Case {
    double height, rowHeight, font;
  };
  for (const Case& c : {Case{11685, 259, 8}, Case{11685 * 0.8, 259 * 0.8, 7}, Case{10224, 10224 * 259 / 11685.0, 7},
                        Case{10225, 10225 * 259 / 11685.0, 10225 * 8 / 11685.0}, Case{11685 * 1.25, 259 * 1.25, 10}}) {
    QvGamescreen w;
    w.SetHeight(c.height);
    w.Load();
    EXPECT_NEAR(w.PbpLabel[0].Height(), c.rowHeight, 1e-6) << c.height;
    EXPECT_NEAR(w.PbpLabel[0].FontSize(), c.font, 1e-6) << c.height;
  }
}

TEST_F(GameScreenWindowTest, FirstOptionCaptionFollowsTheRinkSetting) {
  struct Case {
    int vertical;
    std::string caption;
  };
  for (const Case& c : {Case{0, "Switch To Vertical Rink"}, Case{1, "Switch To Horizontal Ice"},
                        Case{7, "Switch To Vertical Rink"}}) {
    league::Settings().ProgramSetup.VerticalRink = static_cast<league::Byte>(c.vertical);
    QvGamescreen w;
    w.OptionMenu[0].SetCaption(c.vertical == 7 ? "Switch To Vertical Rink" : "design");
    w.Load();
    EXPECT_EQ(w.OptionMenu[0].Caption(), c.caption) << c.vertical;
  }
}

TEST_F(GameScreenWindowTest, FailedLoadIsReportedAndTheWindowDoesNotOpen) {
  QvGamescreen& w = GameScreenForm();
  // An element the load step must create already exists: the load fails.
  w.TickerLabel.Add(7);
  ShowGameScreen();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].prompt.find("could not be opened"), std::string::npos);
  EXPECT_TRUE(host.shown.empty());
  EXPECT_FALSE(w.Loaded());
  // The next use builds the window afresh, and it loads.
  EXPECT_TRUE(LoadGameScreen());
  EXPECT_NE(&GameScreenForm(), &w);
  EXPECT_TRUE(GameScreenForm().TickerLabel.Exists(300));
}

TEST_F(GameScreenWindowTest, ReloadAfterCloseRebuildsTheArrays) {
  ASSERT_TRUE(LoadGameScreen());
  QvGamescreen* first = &GameScreenForm();
  first->PbpLabel[3].SetCaption("left over");
  ASSERT_TRUE(first->Unload());
  ASSERT_TRUE(LoadGameScreen());
  EXPECT_NE(&GameScreenForm(), first);
  EXPECT_EQ(GameScreenForm().PbpLabel[3].Caption(), "");
}

TEST_F(GameScreenWindowTest, ResizeScalesControlsButNotTheRinkInside) {
  QvGamescreen w;
  w.Load();
  const double left = w.PlayBoxPicture.Left(), markerScale = w.IcePicture.ScaleWidth();
  w.oLab[1].Move(100, 200);
  w.HostResized(w.Width() * 2 - w.FrameWidth(), w.Height());
  EXPECT_NEAR(w.PlayBoxPicture.Left(), left * 2, 1e-6);
  EXPECT_DOUBLE_EQ(w.oLab[1].Left(), 100);
  EXPECT_DOUBLE_EQ(w.IcePicture.ScaleWidth(), markerScale);
  EXPECT_DOUBLE_EQ(w.KeyPressList.Left(), -999);
}

}  // namespace

namespace {

using engine::Game;

// The coach tab of a loaded screen, filled for the home side.
class CoachPanelTest : public GameScreenWindowTest {
 protected:
  QvGamescreen w;
  void SetUp() override {
    GameScreenWindowTest::SetUp();
    w.Load();
    league::Program().SideControl = {"C", "C", "H"};
    View().CoachPanelSide = 2;
    Game().PuckSide = 2;
  }
  void Strength(int home, int visitors) {
    Game().SkatersOnIce(2) = home;
    Game().SkatersOnIce(1) = visitors;
  }
};

TEST_F(CoachPanelTest, AggressivenessGoesToTheSetInForce) {
  struct Case {
    int home, visitors;
    int regular, penaltyKill;
  };
  for (const Case& c : {Case{4, 5, 0, 4}, Case{4, 4, 4, 0}, Case{5, 4, 4, 0}}) {
    Game().StrategyOptionA(2) = Game().StrategyOptionB(2) = 0;
    Strength(c.home, c.visitors);
    w.AggressivenessScroll.SetValue(3);
    w.AggressivenessScroll.UserChange(4);
    EXPECT_EQ(Game().StrategyOptionA(2), c.regular) << c.home << "-" << c.visitors;
    EXPECT_EQ(Game().StrategyOptionB(2), c.penaltyKill) << c.home << "-" << c.visitors;
  }
}

TEST_F(CoachPanelTest, ForecheckOfAShortHandedSideStopsAtTwo) {
  Strength(4, 5);
  w.ForecheckScroll.UserChange(6);
  EXPECT_EQ(w.ForecheckScroll.Value(), 3);
  EXPECT_EQ(w.ForecheckLabel.Caption(), "Forecheck: 2");
  EXPECT_EQ(Game().PkForecheck(2), 3);
  Strength(5, 5);
  w.ForecheckScroll.UserChange(6);
  EXPECT_EQ(w.ForecheckLabel.Caption(), "Forecheck: 2-3");
  EXPECT_EQ(Game().Forecheck(2), 6);
}

TEST_F(CoachPanelTest, ChangesAreStoredOnlyForTheSideCoachedHere) {
  Strength(5, 5);
  // A watched computer game runs: nothing is stored, the label stays.
  w.PauseCommand.SetVisible(true);
  w.ForecheckScroll.UserChange(5);
  EXPECT_EQ(Game().Forecheck(2), 0);
  EXPECT_EQ(w.ForecheckLabel.Caption(), "Forecheck: 1-2");
  w.PauseCommand.SetVisible(false);
  // The visitors have the puck now: the panel still edits the home side.
  Game().PuckSide = 1;
  w.OffenseZoneScroll.UserChange(5);
  EXPECT_EQ(Game().ZoneEntry(2), 5);
  EXPECT_EQ(Game().ZoneEntry(1), 0);
  // An internet opponent's side, or a side the computer coaches, is never written.
  engine::ShownGame().LocalSlotB = 1;
  w.OffenseZoneScroll.UserChange(2);
  EXPECT_EQ(Game().ZoneEntry(2), 5);
  engine::ShownGame().LocalSlotB = 0;
  league::Program().SideControl[2] = "C";
  w.DefDepthScroll.UserChange(1);
  EXPECT_EQ(Game().StrategyOptionC(2), 0);
}

TEST_F(CoachPanelTest, FillingThePanelStoresNothingAndNoneClearsAShadow) {
  Strength(5, 5);
  View().CoachPanelFilling = 1;
  w.AggressivenessScroll.SetValue(5);
  w.OffenseSystemList.SetListIndex(2);
  w.OffenseZoneScroll.SetValue(4);
  w.ForecheckScroll.SetValue(6);
  w.DefDepthScroll.SetValue(2);
  EXPECT_EQ(Game().StrategyOptionA(2), 0);
  EXPECT_EQ(Game().StrategyOptionE(2), 0);
  EXPECT_EQ(Game().ZoneEntry(2), 0);
  EXPECT_EQ(Game().Forecheck(2), 0);
  EXPECT_EQ(w.ForecheckLabel.Caption(), "Forecheck: 2-3");  // relabelled all the same
  // The depth has no fill test: it stores the value the fill shows.
  EXPECT_EQ(Game().StrategyOptionC(2), 2);
  View().CoachPanelFilling = 0;
  View().ShadowOwnSlots[1] = 17;
  for (const char* item : {"None", "Own skater"}) w.ShadowDefenseList[2].AddItem(item);
  w.ShadowDefenseList[2].UserSelect(1);
  EXPECT_EQ(Game().ShadowDefenseSlot(2, 2), 17);
  w.ShadowDefenseList[2].UserSelect(0);
  EXPECT_EQ(Game().ShadowDefenseSlot(2, 2), 0);
}

// On the other computer's turn, or with the watched game's button up, the
// bars and the system list store nothing and the forecheck label stays;
// the shadow lists have no guard.
TEST_F(CoachPanelTest, LockedPanelStoresOnlyTheShadows) {
  Strength(5, 5);
  View().ShadowOpponentSlots[1] = 9;
  View().ShadowOwnSlots[1] = 17;
  for (const char* item : {"None", "Skater"}) {
    w.ShadowOffenseList[1].AddItem(item);
    w.ShadowDefenseList[2].AddItem(item);
  }
  enum Lock { Turn, Pause };
  for (Lock lock : {Turn, Pause}) {
    SCOPED_TRACE(lock);
    Game().ShadowOffenseSlot(2, 1) = Game().ShadowDefenseSlot(2, 2) = 0;
    w.ShadowOffenseList[1].SetListIndex(-1);
    w.ShadowDefenseList[2].SetListIndex(-1);
    if (lock == Turn) {
      engine::ShownGame().LocalSlotB = 2;
      w.ControlShape.SetFillColor(255);
    } else {
      w.PauseCommand.SetVisible(true);
    }
    w.ForecheckLabel.SetCaption("Forecheck: 1-2");
    w.ForecheckScroll.UserChange(7);
    w.AggressivenessScroll.UserChange(5);
    w.DefDepthScroll.UserChange(5);
    w.OffenseZoneScroll.UserChange(5);
    w.OffenseSystemList.UserSelect(3);
    EXPECT_EQ(Game().Forecheck(2), 0);
    EXPECT_EQ(Game().StrategyOptionA(2), 0);
    EXPECT_EQ(Game().StrategyOptionC(2), 0);
    EXPECT_EQ(Game().ZoneEntry(2), 0);
    EXPECT_EQ(Game().StrategyOptionE(2), 0);
    EXPECT_EQ(w.ForecheckLabel.Caption(), "Forecheck: 1-2");
    w.ShadowOffenseList[1].UserSelect(1);
    w.ShadowDefenseList[2].UserSelect(1);
    EXPECT_EQ(Game().ShadowOffenseSlot(2, 1), 9);
    EXPECT_EQ(Game().ShadowDefenseSlot(2, 2), 17);
    engine::ShownGame().LocalSlotB = 0;
    w.ControlShape.SetFillColor(65280);
    w.PauseCommand.SetVisible(false);
  }
  // Unlocked, on this computer's turn: stored.
  engine::ShownGame().LocalSlotB = 2;
  w.ForecheckScroll.UserChange(6);
  EXPECT_EQ(Game().Forecheck(2), 6);
  EXPECT_EQ(w.ForecheckLabel.Caption(), "Forecheck: 2-3");
  engine::ShownGame().LocalSlotB = 0;
}

TEST(LineSlots, StrengthAndColumnGiveTheUnit) {
  struct Case {
    const char* strength;
    int column, slot;
  };
  for (const Case& c : {Case{"5-5", 8, 3}, Case{"5-5", 9, 0}, Case{"5-3", 4, 7}, Case{"5-4", 10, 10},
                        Case{"4-5", 6, 12}, Case{"4-3", 10, 0}, Case{"4-3", 8, 19}, Case{"4-4", 8, 0},
                        Case{"3-3", 6, 23}, Case{"3-5", 6, 16}, Case{"3-4", 8, 0}, Case{"6-5", 4, 0},
                        // The side in possession short-handed: the penalty-kill units.
                        Case{"4-5", 4, 11}, Case{"4-5", 8, 13}, Case{"4-5", 10, 14},
                        Case{"5-3", 8, 9}, Case{"3-5", 8, 0}, Case{"4-4", 6, 21}})
    EXPECT_EQ(gamescreen::LineSlotFor(c.strength, c.column), c.slot) << c.strength << " column " << c.column;
}

TEST_F(GameScreenWindowTest, ExtraForwardListRows) {
  struct Case {
    int row;
    const char* start;
  };
  for (const Case& c : {Case{1, "  EV-1  LW"}, Case{7, "  PP-1  LW"}, Case{15, " 3PK-1  LW"}, Case{20, " 4EV-1  LW"}})
    EXPECT_TRUE(gamescreen::ExtraUnitRow(c.row, true, 1).starts_with(c.start)) << gamescreen::ExtraUnitRow(c.row, true, 1);
  EXPECT_EQ(gamescreen::ExtraUnitLabel(21), "4EV-2");
  EXPECT_EQ(gamescreen::ExtraUnitLabel(22), "");
  // A long name is cut to 11 characters, a short one padded; energy in three.
  Game().LineChoiceB(1, 1, 1) = 4;
  Game().Energy(1, 4) = 7;
  teams::SlotPlayer(1, 4).ShortName = "Abcdefghijklmn";
  EXPECT_TRUE(gamescreen::ExtraUnitRow(1, true, 1).starts_with("  EV-1  LW  Abcdefghijk   7 "));
  teams::SlotPlayer(1, 4).ShortName = "Abc";
  EXPECT_TRUE(gamescreen::ExtraUnitRow(1, true, 1).starts_with("  EV-1  LW  Abc           7 "));
  // An empty place shows dashes.
  EXPECT_NE(gamescreen::ExtraUnitRow(1, true, 1).find(" C  ---------------"), std::string::npos);
  // The marks are the last two characters of "  " and the position's abbreviation.
  league::Labels().PositionAbbrev[2] = "Ctr";
  EXPECT_NE(gamescreen::ExtraUnitRow(1, true, 1).find("7 tr  ---------------"), std::string::npos)
      << gamescreen::ExtraUnitRow(1, true, 1);
  league::Labels().PositionAbbrev[2] = "C";
  EXPECT_NE(gamescreen::ExtraUnitRow(1, true, 1).find("7  C  ---------------"), std::string::npos);
}

TEST_F(GameScreenWindowTest, ManualUnder100BytesCannotBeFound) {
  const std::string name = "2020 Vantor Zareze Manual.pdf";
  std::filesystem::path file = programDir / name;
  // From 100 bytes it is handed to the desktop, whose answer is not looked
  // at: no message whether a program opened it or not.
  struct Case {
    int size;
    bool found, desktopOpens;
  };
  for (const auto& [size, found, desktopOpens] : {Case{99, false, true}, Case{100, true, true}, Case{100, true, false}}) {
    host.messages.clear();
    host.opened.clear();
    host.documentsOpen = desktopOpens;
    std::ofstream(file, std::ios::binary) << testing_support::PictureBytes(static_cast<std::size_t>(size));
    gamescreen::OpenManual(name);
    if (found) {
      EXPECT_TRUE(host.messages.empty());
      ASSERT_EQ(host.opened.size(), 1u);
    } else {
      ASSERT_EQ(host.messages.size(), 1u);
      const std::string text = "Unable to locate '" + name + "' in " + league::Program().ProgramFolder;
      EXPECT_EQ(host.messages[0].prompt, text);
      EXPECT_EQ(host.messages[0].title, text);
      EXPECT_TRUE(host.opened.empty());
    }
  }
}

}  // namespace

namespace {

TEST_F(GameScreenWindowTest, MarkerStandsForItsPlayer) {
  engine::GameState& g = Game();
  g.OnIce(3, 2) = 14;
  g.OnIce(6, 1) = 30;
  g.PrevOnIce(3, 2) = 12;
  struct Case {
    int index, side, position, slot;
  };
  for (const Case& c : {Case{9, 2, 3, 14}, Case{6, 1, 6, 30}, Case{13, 0, 0, 0}}) {
    const gamescreen::CardPlayer p = gamescreen::PlayerOfMarker(c.index);
    EXPECT_EQ(p.side, c.side) << c.index;
    EXPECT_EQ(p.position, c.position) << c.index;
    EXPECT_EQ(p.slot, c.slot) << c.index;
  }
  // A pending change of the home side shows who was on before it.
  g.PlayFlagB = 1;
  g.PendingChangeSide = 2;
  EXPECT_EQ(gamescreen::PlayerOfMarker(9).slot, 12);
  g.PlayFlagB = 0;
  // In a shootout every skater marker shows the shooter, the goalie marker
  // the defending side's goalie.
  g.IceState = "SHOOTOUT";
  g.PuckSide = 2;
  g.OtherSide = 1;
  g.ShooterSlot = 21;
  EXPECT_EQ(gamescreen::PlayerOfMarker(3).slot, 21);
  EXPECT_EQ(gamescreen::PlayerOfMarker(3).side, 2);
  EXPECT_EQ(gamescreen::PlayerOfMarker(6).side, 1);
  EXPECT_EQ(gamescreen::PlayerOfMarker(6).slot, 30);
}

TEST_F(GameScreenWindowTest, PlayerCardTexts) {
  EXPECT_EQ(gamescreen::RatingText("Offense", 100), "Offense 10.0");
  EXPECT_EQ(gamescreen::RatingText("Offense", 101), "Offense 10+");
  EXPECT_EQ(gamescreen::RatingText("Defense", 0), "Defense 0.0");
  league::StatLine s;
  EXPECT_EQ(gamescreen::PlayerCardStats(s, 0, false), "");
  EXPECT_EQ(gamescreen::PlayerCardStats(s, 0, true), "0 Goals Allowed  0 Saves");
  s.Goals = 1;
  s.Assists = 2;
  s.Hits = 1;
  s.PenaltyMinutes = 4;
  EXPECT_EQ(gamescreen::PlayerCardStats(s, 2, false), "1 Goal  2 Ast  4 PIM  1 Hit  2 Fights");
  // A goalie's skater items are not shown.
  s.Saves = 1;
  EXPECT_EQ(gamescreen::PlayerCardStats(s, 0, true), "0 Goals Allowed  1 Save");
  // Great saves follow the saves, only when he made a save.
  EXPECT_EQ(gamescreen::PlayerCardStats(s, 0, true, 2), "0 Goals Allowed  1 Save(2 Great)");
  s.Saves = 0;
  EXPECT_EQ(gamescreen::PlayerCardStats(s, 0, true, 2), "0 Goals Allowed  0 Saves");
}

// The card's rating lines by the situation: the penalty-kill stars only on
// the short-handed side, the goalie line, the faceoff line for forwards at
// a faceoff only.
TEST_F(GameScreenWindowTest, PlayerCardRatingsBySituation) {
  QvGamescreen w;
  w.Load();
  engine::GameState& g = Game();
  league::Program().GameTeam = {0, 1, 2};
  league::Rules().HideRealStats = 0;
  struct Case {
    int index, pk, own, other;
    const char* state;
    const char* offence;
    const char* defence;  // "" hidden
    const char* faceoff;  // "" hidden
  };
  const Case cases[] = {
      {2, 2, 4, 5, "NEUTRAL-ZONE", "Offense 8.5", "Defense 7.0   PK **", ""},
      {2, 0, 4, 5, "NEUTRAL-ZONE", "Offense 8.5", "Defense 7.0   PK -", ""},
      {2, 3, 3, 4, "NEUTRAL-ZONE", "Offense 8.5", "Defense 7.0   PK ***", ""},
      {2, 2, 5, 4, "NEUTRAL-ZONE", "Offense 8.5", "Defense 7.0", ""},
      {2, 2, 5, 5, "FACEOFF-CENTER-1", "Offense 8.5", "Defense 7.0", "Faceoff: 55"},
      {4, 2, 5, 5, "FACEOFF-CENTER-1", "Offense 8.5", "Defense 7.0", ""},
      {6, 2, 4, 5, "FACEOFF-CENTER-1", "Goalie 9.1", "", ""},
  };
  for (const Case& c : cases) {
    const int position = c.index;
    g.OnIce(position, 1) = 5;
    league::PlayerRecord& p = teams::SlotPlayer(1, 5);
    p.OffenseRating = 85;
    p.DefenseRating = 70;
    p.GoalieRating = 91;
    p.FaceoffRating = 55;
    p.PenaltyKillRating = c.pk;
    g.SkatersOnIce(1) = c.own;
    g.SkatersOnIce(2) = c.other;
    g.PlaySideTable(1) = 0;
    g.IceState = c.state;
    w.MouseOverPicture.SetVisible(false);
    w.oLab[c.index].UserMouseMove(0, 0, 0, 0);
    ASSERT_TRUE(w.MouseOverPicture.Visible()) << c.index;
    EXPECT_EQ(w.MouseOverOffenseLabel.Caption(), c.offence) << c.index << " " << c.pk;
    EXPECT_EQ(w.MouseOverDefenseLabel.Visible(), *c.defence != '\0') << c.index;
    if (*c.defence) EXPECT_EQ(w.MouseOverDefenseLabel.Caption(), c.defence) << c.index << " " << c.pk;
    EXPECT_EQ(w.MouseOverFaceoffLabel.Visible(), *c.faceoff != '\0') << c.index << " " << c.state;
    if (*c.faceoff) EXPECT_EQ(w.MouseOverFaceoffLabel.Caption(), c.faceoff);
    g.OnIce(position, 1) = 0;
  }
}

// The card's name line, its picture (the photo over 10 bytes, else a
// generic picture or the team's abbreviation; a picture that cannot be
// loaded leaves the abbreviation), the ratings left out under "Hide Real
// Stats", and nothing at all over an empty position of the lineup grid.
TEST_F(GameScreenWindowTest, PlayerCardNameLinePictureAndEmptyPositions) {
  QvGamescreen w;
  w.Load();
  engine::GameState& g = Game();
  league::Program().GameTeam = {0, 1, 2};
  league::Teams().LeagueTeams[1].Abbrev = "NOR";
  const char* const abbrevs[] = {"LW", "C", "RW", "LD", "RD", "G"};
  for (int k = 1; k <= 6; ++k) league::Labels().PositionAbbrev[k] = abbrevs[k - 1];
  const std::filesystem::path photos = leagueDir / "photos";
  std::filesystem::create_directories(photos);
  league::Program().PhotoFolder = photos.string() + "/";
  auto bytes = [&](const std::string& name, int n) { std::ofstream(photos / name) << testing_support::PictureBytes(n); };
  bytes("ten.jpg", 10);
  bytes("eleven.jpg", 11);
  bytes("photo.gif", 40);
  bytes("photo.png", 40);
  bytes("broken.jpg", 40);
  host.unreadablePictures.push_back(
      league::ResolveName(league::ToPath(league::Program().PhotoFolder), "broken.jpg").string());
  for (int element : {1, 4, 5})
    std::ofstream(programDir / league::GenericPictureName(element)) << testing_support::PictureBytes(40, 'g');
  league::PlayerRecord& p = teams::SlotPlayer(1, 5);
  p.FirstName = "Ari";
  p.LastName = "Vale";
  p.OffenseRating = 85;
  struct Case {
    int position, pulled;
    const char* state;
    const char* photo;
    int generic, hide;
    const char* line;
    const char* picture;  // the image's file, "" the abbreviation shown
    bool ratings;
  };
  const Case cases[] = {
      {1, 0, "NEUTRAL-ZONE", "eleven.jpg", 0, 0, "LW Ari Vale", "eleven.jpg", true},
      {1, 0, "NEUTRAL-ZONE", "ten.jpg", 0, 0, "LW Ari Vale", "", true},
      {1, 0, "NEUTRAL-ZONE", "ten.jpg", 1, 0, "LW Ari Vale", "Generic Skater.bmp", true},
      {4, 0, "NEUTRAL-ZONE", "photo.png", 1, 0, "LD Ari Vale", "Generic Defenseman.bmp", true},
      {6, 0, "NEUTRAL-ZONE", "", 1, 0, "G Ari Vale", "Generic Goalie.bmp", true},
      {6, 1, "NEUTRAL-ZONE", "", 1, 0, "XA Ari Vale", "Generic Skater.bmp", true},
      {2, 0, "NEUTRAL-ZONE", "photo.gif", 1, 1, "C Ari Vale", "photo.gif", false},
      {2, 0, "NEUTRAL-ZONE", "broken.jpg", 1, 0, "C Ari Vale", "", true},
      {3, 0, "SHOOTOUT", "", 0, 0, "Ari Vale", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.line) + " " + c.photo);
    g.OnIce(c.position, 1) = 5;
    g.PlaySideTable(1) = c.pulled;
    g.IceState = c.state;
    g.PuckSide = 1;
    g.OtherSide = 2;
    g.ShooterSlot = 5;
    p.PhotoFile = c.photo;
    league::Settings().ProgramSetup.UseGenericPhotos = static_cast<league::Byte>(c.generic);
    league::Rules().HideRealStats = static_cast<league::Byte>(c.hide);
    w.MouseOverPicture.SetVisible(false);
    w.oLab[c.position].UserMouseMove(0, 0, 0, 0);
    ASSERT_TRUE(w.MouseOverPicture.Visible());
    EXPECT_EQ(w.MouseOverLabel.Caption(), c.line);
    EXPECT_EQ(w.MouseOverImage.Visible(), *c.picture != '\0');
    EXPECT_EQ(w.MouseOverAbbrevLabel.Visible(), *c.picture == '\0');
    if (*c.picture) EXPECT_EQ(std::filesystem::path(w.MouseOverImage.Picture()).filename(), c.picture);
    EXPECT_EQ(w.MouseOverAbbrevLabel.Caption(), "NOR");
    EXPECT_EQ(w.MouseOverOffenseLabel.Visible(), c.ratings);
    g.OnIce(c.position, 1) = 0;
  }
  // The accent line in the team's third colour, black beyond the colour
  // range, the name line's ground where it would not show.
  w.TeamLabel[1].SetBackColor(ui::vbWhite);
  w.TeamLabel[1].SetForeColor(ui::vbRed);
  g.OnIce(1, 1) = 5;
  struct Accent { long third, line; };
  for (const Accent& a : {Accent{99999999, 99999999}, Accent{100000000, 0}, Accent{ui::vbWhite, ui::vbRed},
                          Accent{ui::vbBlue, ui::vbBlue}}) {
    league::Teams().LeagueTeams[1].ThirdColor = a.third;
    w.MouseOverPicture.SetVisible(false);
    w.oLab[1].UserMouseMove(0, 0, 0, 0);
    EXPECT_EQ(w.MouseOverLabel.BackColor(), ui::vbRed);
    EXPECT_EQ(w.MouseOverOffenseLabel.ForeColor(), ui::vbWhite);
    EXPECT_EQ(w.MouseOverAccentLine.BorderColor(), a.line) << a.third;
  }
  g.OnIce(1, 1) = 0;
  // Dashes in the position's row of the lineup grid: no card; a name there
  // and the card opens.
  g.IceState = "NEUTRAL-ZONE";
  g.PlaySideTable(1) = 0;
  g.OnIce(2, 1) = 5;
  ui::Grid& grid = w.TeamGrid[1];
  grid.SetRows(7);
  grid.SetCols(3);
  for (const char* cell : {"---------------", "Vale"}) {
    grid.SetTextMatrix(2, 1, cell);
    w.MouseOverPicture.SetVisible(false);
    w.oLab[2].UserMouseMove(0, 0, 0, 0);
    EXPECT_EQ(w.MouseOverPicture.Visible(), std::string(cell) == "Vale") << cell;
  }
}

TEST_F(GameScreenWindowTest, PlayerCardAndLineCardStandAtTheirDesignPlaces) {
  QvGamescreen w;
  w.Load();
  struct Row { const ui::Control* c; double left, top, width, height; };
  for (const Row& r : {Row{&w.MouseOverLabel, 45, 90, 3300, 285}, Row{&w.MouseOverImage, 45, 450, 1020, 1515},
                       Row{&w.MouseOverAbbrevLabel, 45, 450, 915, 510},
                       Row{&w.MouseOverOffenseLabel, 1485, 450, 1860, 285},
                       Row{&w.MouseOverDefenseLabel, 1485, 855, 1860, 285},
                       Row{&w.MouseOverFaceoffLabel, 1485, 1260, 1860, 285},
                       Row{&w.MouseOverSportsmanshipLabel, 1485, 1665, 1860, 285},
                       Row{&w.MouseOverTodayLabel, 45, 2160, 3300, 240},
                       Row{&w.MouseOverTeamLineupLabel, 90, 45, 1680, 255},
                       Row{&w.LineupMouseOverGrid, 90, 360, 1680, 1545},
                       Row{&w.XLineupMouseOverLabel, 90, 2070, 240, 240},
                       Row{&w.LineupMouseOverPlayerLabel[1], 1890, 45, 1680, 255},
                       Row{&w.LineupMouseOverPlayerLabel[2], 3690, 45, 1680, 255},
                       Row{&w.LineupMouseOverPlayerLabel[3], 5490, 45, 1680, 255},
                       Row{&w.LineupMouseOverPlayerImage[1], 2835, 360, 720, 1005},
                       Row{&w.LineupMouseOverPlayerImage[3], 6435, 360, 720, 1005},
                       Row{&w.LineupMouseOverAbbrevLabel[2], 3690, 675, 690, 375},
                       Row{&w.LineupMouseOverRatingLabel[3], 5490, 1395, 1680, 930}}) {
    EXPECT_DOUBLE_EQ(r.c->Left(), r.left) << r.c->Name();
    EXPECT_DOUBLE_EQ(r.c->Top(), r.top) << r.c->Name();
    EXPECT_DOUBLE_EQ(r.c->Width(), r.width) << r.c->Name();
    EXPECT_DOUBLE_EQ(r.c->Height(), r.height) << r.c->Name();
  }
  EXPECT_DOUBLE_EQ(w.MouseOverPicture.Width(), 3420);
  EXPECT_DOUBLE_EQ(w.MouseOverPicture.Height(), 2490);
  EXPECT_DOUBLE_EQ(w.LineupMouseOverPicture.Width(), 7305);
  EXPECT_EQ(w.MouseOverTodayLabel.Caption(), "Today's stats.");
  EXPECT_EQ(w.MouseOverAbbrevLabel.Caption(), "XXX");
  EXPECT_EQ(w.XLineupMouseOverLabel.Caption(), "X");
  EXPECT_DOUBLE_EQ(w.LineupMouseOverAbbrevLabel[1].FontSize(), 15.75);
  EXPECT_DOUBLE_EQ(w.MouseOverTeamLineupLabel.FontSize(), 9);

  // Below the marker while the card ends at most 20 past the rink's foot;
  // one twip more and it opens above.
  engine::GameState& g = Game();
  league::Program().GameTeam = {0, 1, 2};
  g.OnIce(1, 1) = 5;
  const double iceHeight = w.IcePicture.Height(), cardHeight = w.MouseOverPicture.Height();
  const double markerHeight = w.oLab[1].Height();
  for (double over : {20.0, 21.0}) {
    const double top = iceHeight + over - cardHeight - markerHeight;
    w.MouseOverPicture.SetVisible(false);
    w.oLab[1].Move(500, top);
    w.oLab[1].UserMouseMove(0, 0, 0, 0);
    ASSERT_TRUE(w.MouseOverPicture.Visible());
    const double expected = over <= 20 ? top + markerHeight : top - cardHeight;
    EXPECT_DOUBLE_EQ(w.MouseOverPicture.Top(), std::round(std::max(expected, 40.0))) << over;
  }
}

TEST_F(GameScreenWindowTest, PlayerCardStaysInsideTheRink) {
  QvGamescreen w;
  w.Load();
  engine::GameState& g = Game();
  league::Program().GameTeam = {0, 1, 2};
  g.OnIce(1, 1) = 5;
  const double iceWidth = w.IcePicture.Width(), iceHeight = w.IcePicture.Height();
  const double cardWidth = w.MouseOverPicture.Width(), cardHeight = w.MouseOverPicture.Height();
  struct Case {
    double left, top;
    double x, y;
  };
  for (const Case& c : {Case{iceWidth - 100, iceHeight - 100, iceWidth - cardWidth - 20, iceHeight - 100 - cardHeight},
                        Case{0, 0, 40, 0 + w.oLab[1].Height()}, Case{500, -5000, 500, 40}}) {
    w.MouseOverPicture.SetVisible(false);
    w.oLab[1].Move(c.left, c.top);
    w.oLab[1].UserMouseMove(0, 0, 0, 0);
    ASSERT_TRUE(w.MouseOverPicture.Visible());
    EXPECT_DOUBLE_EQ(w.MouseOverPicture.Left(), std::round(c.x)) << c.left << "," << c.top;
    EXPECT_DOUBLE_EQ(w.MouseOverPicture.Top(), std::round(std::max(c.y, 40.0))) << c.left << "," << c.top;
  }
  // Below the rink a label's card may end 20 past the picture, a photo's 40;
  // one twip more and the card stands above its marker.
  struct Below {
    ui::Control* marker;
    double past;
    bool above;
  };
  w.OlabImage[1].SetHeight(300);
  for (const Below& b : {Below{&w.oLab[1], 20, false}, Below{&w.oLab[1], 21, true}, Below{&w.OlabImage[1], 40, false},
                         Below{&w.OlabImage[1], 41, true}}) {
    w.MouseOverPicture.SetVisible(false);
    const double top = iceHeight + b.past - cardHeight - b.marker->Height();
    b.marker->Move(500, top);
    if (b.marker == &w.oLab[1])
      w.oLab[1].UserMouseMove(0, 0, 0, 0);
    else
      w.OlabImage[1].UserMouseMove(0, 0, 0, 0);
    ASSERT_TRUE(w.MouseOverPicture.Visible());
    EXPECT_DOUBLE_EQ(w.MouseOverPicture.Top(), std::round(b.above ? top - cardHeight : top + b.marker->Height()))
        << b.past;
  }
  // An open card is not replaced; the bare rink hides it.
  g.OnIce(2, 1) = 6;
  const std::string shown = w.MouseOverLabel.Caption();
  w.oLab[2].UserMouseMove(0, 0, 0, 0);
  EXPECT_EQ(w.MouseOverLabel.Caption(), shown);
  w.IceImage.UserMouseMove(0, 0, 0, 0);
  EXPECT_FALSE(w.MouseOverPicture.Visible());
}

// An edge photo's card stands 90 inside the rink's left edge for a visitor,
// 90 inside its right edge for a home player, centred on the rink's height;
// a card never passes 40 short of the window's right edge. A right click on
// the rink opens the Options menu, a left click does not.
TEST_F(GameScreenWindowTest, EdgePhotoCardsTheWindowsEdgeAndTheRightClick) {
  QvGamescreen w;
  w.Load();
  league::Program().GameTeam = {0, 1, 2};
  engine::GameState& g = Game();
  g.OnIce(2, 1) = 5;
  g.OnIce(3, 2) = 6;
  const double W = w.MouseOverPicture.Width(), H = w.MouseOverPicture.Height();
  const double top = w.IcePicture.Height() / 2 - H / 2;
  for (const auto& [photo, left] : {std::pair{2, 90.0}, std::pair{9, w.IcePicture.Width() - W - 90}}) {
    SCOPED_TRACE(photo);
    w.MouseOverPicture.SetVisible(false);
    w.HorOlabImage[photo].UserMouseMove(0, 0, 0, 0);
    ASSERT_TRUE(w.MouseOverPicture.Visible());
    EXPECT_DOUBLE_EQ(w.MouseOverPicture.Left(), std::round(left));
    EXPECT_DOUBLE_EQ(w.MouseOverPicture.Top(), std::round(top));
  }
  // A rink wider than the window: the window's edge holds the card.
  w.IcePicture.SetWidth(w.Width() + 2000);
  for (const double past : {0.0, 1.0}) {
    SCOPED_TRACE(past);
    w.MouseOverPicture.SetVisible(false);
    const double left = w.Width() - 40 - W + past;
    w.OlabImage[2].Move(left, 500);
    w.OlabImage[2].UserMouseMove(0, 0, 0, 0);
    ASSERT_TRUE(w.MouseOverPicture.Visible());
    EXPECT_DOUBLE_EQ(w.MouseOverPicture.Left(), std::round(past > 0 ? w.Width() - W - 40 : left));
  }
  for (ui::Control* rink : std::initializer_list<ui::Control*>{&w.IceImage, &w.IcePicture}) {
    host.popups.clear();
    rink->UserMouseDown(ui::vbLeftButton, 0, 100, 100);
    EXPECT_TRUE(host.popups.empty());
    rink->UserMouseDown(ui::vbRightButton, 0, 100, 100);
    ASSERT_EQ(host.popups.size(), 1u);
    EXPECT_EQ(host.popups[0].form, w.Name());
  }
}

std::vector<std::string> FileLines(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Over the clock the short box score is written to the report file, read
// back and printed a blank in, under the scoreboard and centred; kept over
// the clock it is not rebuilt.
TEST_F(GameScreenWindowTest, BoxScorePopupWritesTheShortBoxScoreAndReadsItBack) {
  QvGamescreen w;
  w.Load();
  league::Rules().OvertimeLossRule = 1;
  const std::filesystem::path report = leagueDir / "VZ.txt";
  std::ofstream(report) << "kept";
  w.ClockLabel.UserMouseMove(0, 0, 0, 0);
  ASSERT_TRUE(w.MouseOverBoxPicture.Visible());
  EXPECT_DOUBLE_EQ(w.MouseOverBoxPicture.Width(), 0.9 * w.Width());
  EXPECT_DOUBLE_EQ(w.MouseOverBoxPicture.Height(), w.Height() - 1.5 * w.ScoreboardPicture.Height());
  EXPECT_DOUBLE_EQ(w.MouseOverBoxPicture.Top(), w.ScoreboardPicture.Top() + w.ScoreboardPicture.Height());
  EXPECT_DOUBLE_EQ(w.MouseOverBoxPicture.Left(), (w.Width() - w.MouseOverBoxPicture.Width()) / 2);
  const std::vector<std::string> lines = FileLines(report);
  ASSERT_GT(lines.size(), 1u);
  EXPECT_NE(lines[0], "kept");
  std::string printed;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(reports::Reports().ReportLines[i + 1], lines[i]) << i + 1;
    printed += " " + lines[i] + "\r";
    // The short form stops before the goaltender lines.
    EXPECT_EQ(lines[i].find(" GA SV  Save%"), std::string::npos) << lines[i];
  }
  EXPECT_EQ(w.MouseOverBoxText.Caption(), printed);
  EXPECT_EQ(postgame::Post().BoxSummaryOnly, 0);
  EXPECT_EQ(league::Program().ReportKind, "BOXSCORE");

  std::ofstream(report, std::ios::trunc) << "other";
  w.ClockLabel.UserMouseMove(0, 0, 0, 0);
  EXPECT_EQ(w.MouseOverBoxText.Caption(), printed);
  EXPECT_EQ(FileLines(report), std::vector<std::string>{"other"});
  // Hidden by the play-by-play panel, it is built again at the next visit.
  w.PlayByPlayPicture.UserMouseMove(0, 0, 0, 0);
  EXPECT_FALSE(w.MouseOverBoxPicture.Visible());
  w.ClockLabel.UserMouseMove(0, 0, 0, 0);
  EXPECT_EQ(FileLines(report), lines);
}

// Entries 1 to 9999 take the lines read; past 9999 each further line
// overwrites entry 9999.
TEST_F(GameScreenWindowTest, BoxScorePopupReadsAtMost9999Lines) {
  for (const int count : {9999, 10001}) {
    {
      std::ofstream out(leagueDir / "VZ.txt", std::ios::binary | std::ios::trunc);
      for (int i = 1; i <= count; ++i) out << "L" << i << "\r\n";
    }
    EXPECT_EQ(ReadBoxPopupLines(), 9999) << count;
    EXPECT_EQ(reports::Reports().ReportLines[9998], "L9998") << count;
    EXPECT_EQ(reports::Reports().ReportLines[9999], "L" + std::to_string(count)) << count;
  }
}

}  // namespace

namespace {

TEST_F(GameScreenWindowTest, LineupCardRatingLines) {
  league::PlayerRecord p;
  struct Case {
    int offence, defence;
    bool forward, hide;
    const char* text;
  };
  for (const Case& c : {Case{100, 101, true, false, "Offense 10.0\rDefense: 10+\rFaceoff 55\rFatigue 88"},
                        Case{101, 5, false, false, "Offense 10+\rDefense 0.5\rFatigue 88"},
                        Case{5, 100, true, false, "Offense 0.5\rDefense 10.0\rFaceoff 55\rFatigue 88"},
                        Case{50, 50, true, true, "Fatigue 88"}}) {
    p.OffenseRating = static_cast<league::Byte>(c.offence);
    p.DefenseRating = static_cast<league::Byte>(c.defence);
    p.FaceoffRating = 55;
    EXPECT_EQ(gamescreen::LineupCardRatings(p, 88, c.forward, c.hide), c.text);
  }
  EXPECT_EQ(gamescreen::LineupCardRatings(p, -3, false, true), "Fatigue-3");
}

}  // namespace

namespace {

// The key list takes the keyboard while the screen is shown with a game on
// and no command pending: its first entry selected, enabled. Hidden, or
// under the preferences, it is locked and a waiting key dropped.
TEST_F(GameScreenWindowTest, FocusGoesToTheKeyListOnlyWhenAKeyMayCount) {
  QvGamescreen w;
  w.Load();
  ASSERT_TRUE(w.LoadComplete()) << w.LoadFailure();
  engine::GameState& g = Game();
  g.PendingAction = "NONE";
  g.GameOver = "N";
  g.NoDisplay = 0;
  // Shown before the game counts as in progress, so that showing it plays nothing.
  league::Program().GameInProgress = "N";
  w.SetVisible(true);
  league::Program().GameInProgress = "Y";

  // Shown: the first entry, enabled.
  w.KeyPressList.SetEnabled(false);
  w.KeyPressList.SetListIndex(-1);
  w.FocusPlayList();
  EXPECT_TRUE(w.KeyPressList.Enabled());
  EXPECT_EQ(w.KeyPressList.ListIndex(), 0);

  // A command pending, the game over or without display: left as it is.
  for (int c = 0; c < 3; ++c) {
    w.KeyPressList.SetEnabled(false);
    g.PendingAction = c == 0 ? "GOAL" : "NONE";
    g.GameOver = c == 1 ? "Y" : "N";
    g.NoDisplay = c == 2 ? 1 : 0;
    w.FocusPlayList();
    EXPECT_FALSE(w.KeyPressList.Enabled()) << c;
  }
  g.PendingAction = "NONE";
  g.GameOver = "N";
  g.NoDisplay = 0;

  // Under the preferences: locked.
  gamesetup::GameOptionsWindow().SetVisible(true);
  w.KeyPressList.SetEnabled(true);
  w.FocusPlayList();
  EXPECT_FALSE(w.KeyPressList.Enabled());
  gamesetup::GameOptionsWindow().SetVisible(false);
  w.FocusPlayList();
  EXPECT_TRUE(w.KeyPressList.Enabled());

  // Hidden: locked, and a waiting key dropped.
  league::Program().GameInProgress = "N";
  w.SetVisible(false);
  league::Program().GameInProgress = "Y";
  w.KeyPressList.SetEnabled(true);
  engine::ShownGame().KeyWaiting = 1;
  w.FocusPlayList();
  EXPECT_FALSE(w.KeyPressList.Enabled());
  EXPECT_EQ(engine::ShownGame().KeyWaiting, 0);

  // No game in progress: nothing at all, not even the lock.
  league::Program().GameInProgress = "N";
  w.KeyPressList.SetEnabled(true);
  w.FocusPlayList();
  EXPECT_TRUE(w.KeyPressList.Enabled());
}

// Putting the starting lineups away in a watched computer game brings up
// its button: "Start" before the screen's first showing is done,
// "Continue" after it, green, centred at the bottom of the rink.
TEST_F(GameScreenWindowTest, HidingTheStartingLineupsPutsUpTheWatchedGamesButton) {
  ASSERT_TRUE(gamescreen::LoadGameScreen());
  QvGamescreen& w = gamescreen::GameScreenForm();
  struct Case {
    const char *shown, *visitors, *home;
    int view;
    const char* caption;  // nullptr: the button stays hidden
  } cases[] = {{"N", "C", "C", 1, "Start"},   {"Y", "C", "C", 1, "Continue"}, {"Y", "H", "C", 1, nullptr},
               {"Y", "C", "H", 1, nullptr},   {"Y", "C", "C", 0, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shown) + c.visitors + c.home + std::to_string(c.view));
    league::ProgramState& p = league::Program();
    p.GameScreenShown = c.shown;
    p.SideControl = {"", c.visitors, c.home};
    league::Settings().ProgramSetup.InstantPlay = static_cast<league::Byte>(c.view);
    Game().PendingAction = "NONE";
    w.PauseCommand.SetVisible(false);
    w.PauseCommand.SetCaption("Pause");
    w.PauseCommand.SetBackColor(255);
    w.StartingLineupPicture.SetVisible(true);
    w.HideStartingLineupCommand.UserClick();
    EXPECT_FALSE(w.StartingLineupPicture.Visible());
    ASSERT_EQ(w.PauseCommand.Visible(), c.caption != nullptr);
    if (!c.caption) continue;
    EXPECT_EQ(w.PauseCommand.Caption(), c.caption);
    EXPECT_EQ(w.PauseCommand.BackColor(), 65280);
    EXPECT_DOUBLE_EQ(w.PauseCommand.Left(), (w.IcePicture.Width() - w.PauseCommand.Width()) / 2);
    EXPECT_DOUBLE_EQ(w.PauseCommand.Top(), w.IcePicture.Height() - 1.5 * w.PauseCommand.Height());
  }
  league::Program().SideControl = {"", "", ""};
}

TEST_F(GameScreenWindowTest, ScreenWithoutAGameRunsNothing) {
  league::Program().GameInProgress = "N";
  league::Program().GameScreenShown = "N";
  ASSERT_TRUE(gamescreen::LoadGameScreen());
  gamescreen::GameScreenForm().Show();
  EXPECT_EQ(Game().PlayBoxShown, 0);
  EXPECT_EQ(Game().PlayBoxPassCount, 0);
  EXPECT_EQ(league::Program().GameScreenShown, "Y");
}

}  // namespace

namespace {

TEST(StartingLineup, GoalieAndSkaterLines) {
  league::StatLine s;
  struct Goalie {
    int games, seconds, against, saves;
    const char* line;
  };
  for (const Goalie& c : {Goalie{2, 3600, 4, 0, "GAA 4.00    Save% .000"}, Goalie{2, 0, 4, 0, "GAA 2.00    Save% .000"},
                          Goalie{0, 0, 0, 0, "GAA 0.00    Save% .000"}, Goalie{1, 3600, 10, 90, "GAA 10.00    Save% .900"}}) {
    s.GamesPlayed = static_cast<league::Byte>(c.games);
    s.TimeOnIce = c.seconds;
    s.GoalsAgainst = static_cast<league::Integer>(c.against);
    s.Saves = static_cast<league::Integer>(c.saves);
    EXPECT_EQ(gamescreen::GoalieStartingLine(s), c.line);
  }
  league::StatLine k;
  k.Goals = 1;
  k.PenaltyMinutes = 2;
  EXPECT_EQ(league::Trim(gamescreen::SkaterStartingLine(k, 0, true)), "1 Goal    2 PIM");
  k = {};
  k.Assists = 1;
  EXPECT_EQ(league::Trim(gamescreen::SkaterStartingLine(k, 3, true)), "1 Assist   3 Fights");
  // Fights only with the replay set.
  EXPECT_EQ(league::Trim(gamescreen::SkaterStartingLine(k, 3, false)), "1 Assist");
}

TEST_F(GameScreenWindowTest, StartingLineupPanelAtItsDesignPlacesWithItsColumnsAligned) {
  QvGamescreen w;
  w.Load();
  struct Row { const ui::Control* c; double left, top, width, height; };
  for (const Row& r : {Row{&w.StartingFrame[1], 180, 90, 5235, 8070}, Row{&w.StartingFrame[0], 5490, 90, 5235, 8070},
                       Row{&w.HideStartingLineupCommand, 4770, 8280, 1320, 555},
                       Row{&w.StartingTeamLabel[0], 135, 225, 4965, 420}, Row{&w.StartingTeamLabel[1], 135, 225, 4965, 420},
                       Row{&w.StartingImage[0], 135, 720, 645, 960}, Row{&w.StartingImage[11], 4410, 6120, 645, 960},
                       Row{&w.StartingPlayerLabel[2], 855, 2880, 4200, 285},
                       Row{&w.StartingPlayerText[7], 135, 1800 + 315, 4200, 645},
                       Row{&w.StartingTeamImage[1], 135, 7155, 780, 780}, Row{&w.StartingTeamImage[2], 4275, 7155, 780, 780},
                       Row{&w.UniformImage[1], 4545, 7155, 520, 780}, Row{&w.UniformImage[2], 135, 7155, 520, 780},
                       Row{&w.StartingCoachLabel[1], 1665, 7425, 2490, 285},
                       Row{&w.StartingCoachLabel[2], 855, 7425, 2760, 330}}) {
    EXPECT_DOUBLE_EQ(r.c->Left(), r.left) << r.c->Name();
    EXPECT_DOUBLE_EQ(r.c->Top(), r.top) << r.c->Name();
    EXPECT_DOUBLE_EQ(r.c->Width(), r.width) << r.c->Name();
    EXPECT_DOUBLE_EQ(r.c->Height(), r.height) << r.c->Name();
  }
  EXPECT_DOUBLE_EQ(w.StartingLineupPicture.Width(), 10860);
  EXPECT_DOUBLE_EQ(w.StartingLineupPicture.Height(), 8970);
  EXPECT_EQ(w.StartingLineupPicture.BackColor(), ui::RGB(224, 224, 224));
  EXPECT_EQ(w.StartingFrame[0].BackColor(), ui::RGB(192, 192, 192));
  EXPECT_DOUBLE_EQ(w.StartingTeamLabel[0].FontSize(), 15.75);
  EXPECT_DOUBLE_EQ(w.StartingPlayerText[0].FontSize(), 9);
  EXPECT_FALSE(w.StartingPlayerText[0].FontBold());

  // Built: the pictures 0.666 as wide as high, the home column's right edges
  // on its header's, the name column beside them.
  engine::GameState& g = Game();
  league::Program().GameTeam = {0, 1, 2};
  for (int side = 1; side <= 2; ++side)
    for (int position = 1; position <= 6; ++position) g.OnIce(position, side) = position;
  // Shown with the option on, or for two computer sides in instant play.
  auto& setup = league::Settings().ProgramSetup;
  struct Shown { int option, instant; const char* visitors; bool visible; };
  for (Shown c : {Shown{0, 1, "H", false}, Shown{0, 1, "C", true}, Shown{0, 0, "C", false}, Shown{1, 0, "H", true}}) {
    setup.DisplayPregameLineups = static_cast<league::Byte>(c.option);
    setup.InstantPlay = static_cast<league::Byte>(c.instant);
    league::Program().SideControl = {"", c.visitors, "C"};
    w.StartingLineupPicture.SetVisible(false);
    engine::ShownGame().PregameLineupsShown = "N";
    w.DisplayStartingLineupPicture();
    EXPECT_EQ(w.StartingLineupPicture.Visible(), c.visible) << c.option << c.instant << c.visitors;
  }
  const double imageWidth = 960 * 0.666, column = 4965 - imageWidth - 50;
  EXPECT_DOUBLE_EQ(w.StartingImage[0].Width(), imageWidth);
  EXPECT_DOUBLE_EQ(w.StartingImage[0].Left(), 135);
  EXPECT_DOUBLE_EQ(w.StartingImage[6].Left(), 135 + 4965 - imageWidth);
  EXPECT_DOUBLE_EQ(w.StartingPlayerLabel[0].Width(), column);
  EXPECT_DOUBLE_EQ(w.StartingPlayerText[5].Left(), std::round(135 + 4965 - column));
  EXPECT_DOUBLE_EQ(w.StartingPlayerLabel[6].Left(), 135);
  EXPECT_DOUBLE_EQ(w.StartingTeamImage[2].Left() + w.StartingTeamImage[2].Width(),
                   w.StartingImage[11].Left() + w.StartingImage[11].Width());
  EXPECT_DOUBLE_EQ(w.UniformImage[1].Left() + w.UniformImage[1].Width(),
                   w.StartingPlayerText[5].Left() + w.StartingPlayerText[5].Width());
  EXPECT_EQ(w.StartingPlayerText[5].Caption().substr(0, 1), "\r");
  EXPECT_EQ(engine::ShownGame().PregameLineupsShown, "Y");
  // The uniforms' step leaves the side slot past the last side and the home
  // team current.
  EXPECT_EQ(league::Program().SideSlot, 3);
  EXPECT_EQ(league::Program().CurrentTeam, league::Program().GameTeam.at(2));

  // An unusable photo name: the generic picture this time, and the player's
  // photo field takes the default name, which the next presentation shows.
  league::Program().PhotoFolder = (root / "PlayerPhotos").string() + "/";
  std::filesystem::create_directories(root / "PlayerPhotos");
  league::PlayerRecord& player = teams::Slots().GamePlayers(1, 2);
  player.FirstName = "Pim";
  player.LastName = "Kestrel";
  std::ofstream(root / "PlayerPhotos" / "Kestrel_Pim.jpg", std::ios::binary) << testing_support::PictureBytes(40);
  const std::string file = (root / "PlayerPhotos" / "Kestrel_Pim.jpg").string();
  // A usable name whose file is missing counts as unusable. A file of 19
  // bytes is no picture, but its usable name is kept; one of 20 is shown.
  // A file whose name differs from the stored one only in letter case is
  // found, as every window finds a photo.
  struct Case { const char* stored; int bytes; const char* storedAfter; const char* onDisk = nullptr; };
  for (const Case& c : {Case{"", -1, "Kestrel_Pim.jpg"}, Case{"Pim_Kestrel_gone.jpg", -1, "Kestrel_Pim.jpg"},
                        Case{"Pim_Kestrel_19.jpg", 19, "Pim_Kestrel_19.jpg"},
                        Case{"Pim_Kestrel_20.jpg", 20, "Pim_Kestrel_20.jpg"},
                        Case{"Pim..Kestrel.jpg", 20, "Pim..Kestrel.jpg"},
                        Case{"PIM_KESTREL_CASE.JPG", 20, "PIM_KESTREL_CASE.JPG", "pim_kestrel_case.jpg"},
                        // 40 bytes that hold no picture: the generic one, the name kept.
                        Case{"Pim_Kestrel_bad.jpg", 40, "Pim_Kestrel_bad.jpg"}}) {
    SCOPED_TRACE(c.stored);
    player.PhotoFile = c.stored;
    const auto own = root / "PlayerPhotos" / (c.onDisk ? c.onDisk : c.stored);
    if (c.bytes >= 0) std::ofstream(own, std::ios::binary) << testing_support::PictureBytes(static_cast<std::size_t>(c.bytes));
    const bool readable = c.bytes >= 20 && c.bytes != 40;
    if (c.bytes == 40) host.unreadablePictures.push_back(own.string());
    engine::ShownGame().PregameLineupsShown = "N";
    w.DisplayStartingLineupPicture();
    EXPECT_EQ(w.StartingImage[1].Picture(), readable ? own.string() : league::GenericPicture(1));
    EXPECT_TRUE(w.StartingImage[1].Visible());
    EXPECT_EQ(league::Trim(player.PhotoFile.str()), c.storedAfter);
    engine::ShownGame().PregameLineupsShown = "N";
    w.DisplayStartingLineupPicture();
    const bool defaulted = std::string(c.storedAfter) == "Kestrel_Pim.jpg";
    EXPECT_EQ(w.StartingImage[1].Picture(), defaulted ? file : readable ? own.string() : league::GenericPicture(1));
  }
}

// Built once a game and only with both goalies on the ice; the home team's
// record chooses the statistics set of both sides; the generic picture by
// the row and the defence flag; a uniform shown from 50 bytes on.
TEST_F(GameScreenWindowTest, StartingLineupOncePerGameStatisticsSetPicturesAndUniforms) {
  QvGamescreen w;
  w.Load();
  league::LoadWordTables();
  engine::GameState& g = Game();
  league::ProgramState& prog = league::Program();
  prog.GameTeam = {0, 1, 2};
  prog.GameType = "L";
  prog.SideControl = {"", "H", "H"};
  league::Settings().ProgramSetup.DisplayPregameLineups = 1;
  prog.PhotoFolder = (root / "PlayerPhotos").string() + "/";
  prog.UniformFolder = (root / "Uniforms").string();
  std::filesystem::create_directories(root / "PlayerPhotos");
  std::filesystem::create_directories(root / "Uniforms");
  for (int side = 1; side <= 2; ++side)
    for (int position = 1; position <= 6; ++position) {
      g.OnIce(position, side) = position;
      league::PlayerRecord& p = teams::Slots().GamePlayers(side, position);
      p = {};
      p.FirstName = "Ada";
      p.LastName = "Quill";
      p.SeasonStats[1].Goals = 1;  // real
      p.SeasonStats[2].Goals = 2;  // replay
    }
  league::TeamRecord& visitors = league::Teams().LeagueTeams[1];
  league::TeamRecord& home = league::Teams().LeagueTeams[2];
  visitors.City = "Northfield";
  visitors.Nickname = "Owls";
  home.City = "Harbour";
  home.Nickname = "Harbour";
  home.Wins = home.Losses = home.Ties = home.OvertimeLosses = 0;
  visitors.Wins = 10;

  // No goalie for one side: nothing built, nothing marked.
  g.OnIce(6, 2) = 0;
  engine::ShownGame().PregameLineupsShown = "N";
  w.StartingPlayerLabel[0].SetCaption("before");
  w.DisplayStartingLineupPicture();
  EXPECT_EQ(w.StartingPlayerLabel[0].Caption(), "before");
  EXPECT_EQ(engine::ShownGame().PregameLineupsShown, "N");
  g.OnIce(6, 2) = 6;

  // The home team without a game played: real statistics for both sides,
  // although the visitors have played. A club named as its city once.
  w.DisplayStartingLineupPicture();
  EXPECT_EQ(w.StartingTeamLabel[0].Caption(), "Northfield Owls");
  EXPECT_EQ(w.StartingTeamLabel[1].Caption(), "Harbour");
  EXPECT_EQ(w.StartingPlayerLabel[0].Caption(), "Ada Quill   LW");
  EXPECT_EQ(w.StartingPlayerText[0].Caption(), "\r1 Goal");
  EXPECT_EQ(w.StartingPlayerText[6].Caption(), "\r1 Goal");
  // A second call in the same game changes nothing.
  home.Wins = 1;
  w.DisplayStartingLineupPicture();
  EXPECT_EQ(w.StartingPlayerText[6].Caption(), "\r1 Goal");
  // A new game builds it again: one win of the home team, the replay set;
  // an exhibition game, the real set.
  for (const char* type : {"L", "E"}) {
    prog.GameType = type;
    engine::ShownGame().PregameLineupsShown = "N";
    w.DisplayStartingLineupPicture();
    const char* expected = std::string(type) == "L" ? "\r2 Goals" : "\r1 Goal";
    EXPECT_EQ(w.StartingPlayerText[0].Caption(), expected) << type;
    EXPECT_EQ(w.StartingPlayerText[7].Caption(), expected) << type;
  }

  // Generic pictures: the goalie row the goalie's, a right defenceman
  // without the defence flag the skater's, a forward with it the
  // defenceman's.
  teams::Slots().GamePlayers(1, 1).PositionFlags[4] = 1;
  teams::Slots().GamePlayers(1, 6).PositionFlags[4] = 1;
  engine::ShownGame().PregameLineupsShown = "N";
  w.DisplayStartingLineupPicture();
  EXPECT_EQ(w.StartingImage[0].Picture(), league::GenericPicture(4));
  EXPECT_EQ(w.StartingImage[4].Picture(), league::GenericPicture(1));
  EXPECT_EQ(w.StartingImage[5].Picture(), league::GenericPicture(5));

  // Uniform files: 50 bytes shown, 49 not, a missing one neither (and not
  // made).
  struct Uniform { const char* name; int bytes; bool shown; };
  for (const Uniform& c : {Uniform{"road50.jpg", 50, true}, Uniform{"road49.jpg", 49, false},
                           Uniform{"gone.jpg", -1, false}, Uniform{"r.jpg", 50, false}}) {
    visitors.UniformFiles[1] = c.name;
    const auto path = root / "Uniforms" / c.name;
    if (c.bytes >= 0) std::ofstream(path, std::ios::binary) << testing_support::PictureBytes(static_cast<std::size_t>(c.bytes));
    engine::ShownGame().PregameLineupsShown = "N";
    w.DisplayStartingLineupPicture();
    EXPECT_EQ(w.UniformImage[1].Visible(), c.shown) << c.name;
    if (c.bytes < 0) EXPECT_FALSE(std::filesystem::exists(path));
  }
}

TEST(StartingLineup, PhotoNames) {
  struct Case {
    const char* name;
    bool usable;
  };
  for (const Case& c : {Case{"smith.JPG", true}, Case{"a.jpg", false}, Case{" smith.jpg", false},
                        Case{"0smith.jpg", false}, Case{"smith.jpeg", true}, Case{"smith.PNG", false},
                        Case{"smith.gif", true}, Case{"smith.Wmf", true}, Case{"J..Smith.jpg", true},
                        Case{"../x/smith.jpg", false}, Case{"x\\smith.jpg", false}})
    EXPECT_EQ(gamescreen::UsablePhotoName(c.name), c.usable) << c.name;
  league::PlayerRecord p;
  p.FirstName = "John";
  p.LastName = "Smith";
  EXPECT_EQ(gamescreen::DefaultPhotoName(p), "Smith_John.jpg");
  p.LastName = "Abcdefghijklmno";
  p.FirstName = "Pqrstuvwxyzabcd";
  EXPECT_EQ(gamescreen::DefaultPhotoName(p).size(), 25u);
  // Cut to the field's 25 characters inside ".jpg".
  p.LastName = "Abcdefghijkl";
  p.FirstName = "Mnopqrstuv";
  EXPECT_EQ(gamescreen::DefaultPhotoName(p), "Abcdefghijkl_Mnopqrstuv.j");
}

}  // namespace
