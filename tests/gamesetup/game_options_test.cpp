#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "engine/game_state.h"
#include "engine/state_screen.h"
#include "gamesetup/game_options_window.h"
#include "gamesetup/gamesetup_state.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "support/fixture.h"
#include "support/test_host.h"

using namespace gamesetup;

namespace {

class GameOptionsTest : public testing_support::ProgramTest {
 protected:
  void WithWindow(const std::function<void(QVGAMEsetup&)>& body) {
    host.modalScripts["QVGAMEsetup"] = [&](ui::Form& f) {
      body(static_cast<QVGAMEsetup&>(f));
      if (f.Visible()) f.Hide();
    };
    ShowGameOptions();
  }
  testing_support::TestHost host;
};

TEST(ZoomTargetTest, PassedTargetsAndPuckSizes) {
  EXPECT_TRUE(ZoomTargetPassed("End 1st Period", 2, 1000));
  EXPECT_FALSE(ZoomTargetPassed("End 1st Period", 1, 10));
  EXPECT_TRUE(ZoomTargetPassed("3rd Period - 2 Minutes", 3, 90));
  EXPECT_FALSE(ZoomTargetPassed("3rd Period - 2 Minutes", 3, 121));
  EXPECT_FALSE(ZoomTargetPassed("3rd Period - 2 Minutes", 3, 120));  // still allowed at its minute
  EXPECT_FALSE(ZoomTargetPassed("3rd Period - 2 Minutes", 2, 10));
  EXPECT_TRUE(ZoomTargetPassed("1st Period - 10 Minutes", 1, 599));
  EXPECT_EQ(ZoomTargets().size(), 13u);
  EXPECT_EQ(PuckSampleSize(1), 93);
  EXPECT_EQ(PuckSampleSize(5), 225);
  EXPECT_EQ(PuckSampleSize(10), 390);
}

// The voice list holds the speech engine's voices start-up listed, in the
// engine's order.
TEST_F(GameOptionsTest, TheVoiceListHoldsTheSpeechEnginesVoices) {
  const std::vector<std::string> voices{"Voice B", "Voice A"};
  GameSetup().NarratorVoices = voices;
  WithWindow([&](QVGAMEsetup& w) {
    auto& list = *static_cast<ui::ComboBox*>(w.SettingControl("VoiceList"));
    std::vector<std::string> shown;
    for (int k = 0; k < list.ListCount(); ++k) shown.push_back(list.List(k));
    EXPECT_EQ(shown, voices);
  });
}

TEST_F(GameOptionsTest, OkStoresTheSettingsAndTheSides) {
  auto& p = league::Program();
  p.GameInProgress = "Y";
  p.SideControl = {"C", "H", "C"};
  int inits = 0;
  GameSetup().InitNewGame = [&] { ++inits; };
  WithWindow([&](QVGAMEsetup& w) {
    EXPECT_TRUE(w.CoachFrame[1].Visible());
    EXPECT_TRUE(w.HumanOption[1]->Value());
    w.ComputerOption[1]->UserClick();
    static_cast<ui::CheckBox*>(w.SettingControl("ComputerCheck"))->SetValue(0);
    static_cast<ui::ComboBox*>(w.SettingControl("BoxScoreSortList"))->SetListIndex(1);
    w.NeutralCheck.SetValue(1);
    w.SaveGameSetupCommand.UserClick();
  });
  EXPECT_EQ(p.SideControl[1], "C");
  EXPECT_EQ(p.SideControl[2], "C");
  EXPECT_EQ(engine::Game().NoDisplay, 1);
  EXPECT_EQ(inits, 1);
  EXPECT_EQ(engine::Game().NeutralIce, "Y");
  EXPECT_EQ(engine::Game().SavedSideControl[1], "C");
  // Stored in the setup file.
  league::Settings().ProgramSetup.BoxScoreSort = 0;
  league::LoadSetupRecord();
  EXPECT_EQ(league::Settings().ProgramSetup.BoxScoreSort, 1);
}

// Ok recomputes the photo folder from the rules it reloads: the data
// root's photo folder, or the league's own sub-folder of it, made when
// missing. Both end in the separator that photo names are put after.
TEST_F(GameOptionsTest, OkPutsThePhotoFolderWhereTheRulesSay) {
  const std::string name = leagueDir.filename().string();
  league::LoadRules();  // the rules with their markers set
  for (int own : {0, 1}) {
    SCOPED_TRACE(own);
    league::Rules().LeaguePhotoFolder = static_cast<league::Byte>(own);
    league::SaveRules();
    league::Program().PhotoFolder = "elsewhere/";
    WithWindow([&](QVGAMEsetup& w) {
      // The test folder's path is longer than the setup file keeps.
      league::Program().LeagueFolder = leagueDir.string();
      w.SaveGameSetupCommand.UserClick();
    });
    const std::filesystem::path folder = own ? dataRoot / "PlayerPhotos" / name : dataRoot / "PlayerPhotos";
    EXPECT_EQ(league::Program().PhotoFolder, folder.string() + "/");
    if (own) EXPECT_TRUE(std::filesystem::is_directory(folder));
  }
}

// A scheduled neutral site ticks the box for its own game only; a tick the
// user gives stays from one game to the next.
TEST_F(GameOptionsTest, AScheduledNeutralSiteIsNotPassedToTheNextGame) {
  auto& p = league::Program();
  p.GameInProgress = "Y";
  auto& sched = league::ScheduleTables();
  sched.ScheduleCount = 2;
  sched.Schedule[1].NeutralIce = 1;
  sched.Schedule[2].NeutralIce = 0;
  struct Case { int game; bool userTicks; int ticked; const char* neutral; } cases[] = {
      {1, false, 1, "Y"}, {2, true, 0, "N"}, {2, false, 1, "Y"}};
  for (const Case& c : cases) {
    p.SelectedGame = c.game;
    WithWindow([&](QVGAMEsetup& w) {
      EXPECT_EQ(w.NeutralCheck.Value(), c.ticked) << c.game;
      EXPECT_EQ(engine::Game().NeutralIce, c.neutral) << c.game;
      if (c.userTicks) w.NeutralCheck.UserClick();
    });
  }
}

TEST_F(GameOptionsTest, PassedZoomTargetsAreRefusedOnceTheGameIsShown) {
  auto& p = league::Program();
  p.GameInProgress = "Y";
  p.GameScreenShown = "Y";
  engine::Game().Period = 2;
  engine::Game().ClockSeconds = 500;
  WithWindow([&](QVGAMEsetup& w) {
    w.ZoomOption[2].UserClick();
    w.ZoomList.UserSelect(3);  // End 1st Period
    EXPECT_EQ(host.messages.back().prompt, "Invalid Zoom Choice!");
    EXPECT_EQ(engine::Game().PendingAction, "NONE");
    w.ZoomList.UserSelect(7);  // End 2nd Period
    EXPECT_EQ(engine::Game().PendingAction, "End 2nd Period");
  });
}

// Ok for a game prepared but not yet shown, with a zoom target and both
// sides computer-coached: the new game keeps the target, so it is not played
// without display, and the game screen offers its start command.
TEST_F(GameOptionsTest, AZoomTargetSurvivesTheNewGameAndOffersTheStart) {
  auto& p = league::Program();
  p.GameInProgress = "Y";
  p.SideControl = {"C", "C", "C"};
  GameSetup().InitNewGame = [] { engine::ResetGameState(); };  // the new game starts afresh
  WithWindow([&](QVGAMEsetup& w) {
    static_cast<ui::CheckBox*>(w.SettingControl("ComputerCheck"))->SetValue(0);
    w.ZoomOption[2].UserClick();
    w.ZoomList.UserSelect(7);  // End 2nd Period
    w.SaveGameSetupCommand.UserClick();
  });
  const engine::GameState& g = engine::Game();
  EXPECT_EQ(g.PendingAction, "End 2nd Period");
  EXPECT_EQ(g.NoDisplay, 0);
  EXPECT_EQ(g.PauseVisible, 1);
  EXPECT_EQ(g.PauseCaption, "Start");
  EXPECT_EQ(g.SavedSideControl[2], "C");
}

// Ok: the game runs without display only when both sides are the
// computer's, the computer-vs-computer view is off and no zoom target is
// chosen; the start command is offered, green, for a watched computer game
// and for a zoom-ahead, hidden for a game in progress otherwise, and left as
// it was from the preferences unless the computer game is watched.
TEST_F(GameOptionsTest, OkDecidesTheDisplayAndTheStartCommand) {
  struct Case {
    const char* name;
    const char* inGame;
    const char* shown;
    const char* visitors;
    int view, zoom;  // zoom: the list entry chosen, -1 none
    int noDisplay, pauseVisible;
    const char* caption;
    int green;
  } cases[] = {
      {"computer game, view off", "Y", "N", "C", 0, -1, 1, 0, "Pause", 0},
      {"computer game, view on", "Y", "N", "C", 1, -1, 0, 1, "Start", 1},
      {"computer game on screen, view on", "Y", "Y", "C", 1, -1, 0, 1, "Continue", 1},
      {"human side, zoom-ahead", "Y", "Y", "H", 0, 7, 0, 1, "Continue", 1},
      {"human side, no zoom", "Y", "Y", "H", 1, -1, 0, 0, "Pause", 0},
      {"preferences, view on", "N", "N", "C", 1, -1, 0, 1, "Start", 1},
      {"preferences, view off", "N", "N", "C", 0, -1, 1, 7, "Pause", 0},
  };
  auto& p = league::Program();
  GameSetup().InitNewGame = [] {};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameState& g = engine::Game();
    p.GameInProgress = c.inGame;
    p.GameScreenShown = c.shown;
    p.SideControl = {"C", c.visitors, "C"};
    g.Period = 1;
    g.ClockSeconds = 1200;
    g.PauseVisible = 7;  // untouched unless Ok sets it
    g.PauseCaption = "Pause";
    g.PauseGreen = 0;
    for (int side = 1; side <= 2; ++side) {
      g.SkatersOnIce[side] = side == 1 ? 0 : 4;
      g.SideSettingB[side] = g.SideSettingC[side] = 0;
    }
    WithWindow([&](QVGAMEsetup& w) {
      static_cast<ui::CheckBox*>(w.SettingControl("ComputerCheck"))->SetValue(c.view);
      if (c.zoom >= 0) {
        w.ZoomOption[2].UserClick();
        w.ZoomList.UserSelect(c.zoom);
      }
      w.SaveGameSetupCommand.UserClick();
    });
    EXPECT_EQ(g.NoDisplay, c.noDisplay);
    EXPECT_EQ(g.PauseVisible, c.pauseVisible);
    EXPECT_EQ(g.PauseCaption, c.caption);
    EXPECT_EQ(g.PauseGreen, c.green);
    // A zoom-ahead lets the computer change lines on both sides and gives a
    // coach's setting of 0 its 5.
    const bool zoom = c.zoom >= 0;
    EXPECT_EQ(g.SkatersOnIce[1], zoom ? 5 : 0);
    EXPECT_EQ(g.SkatersOnIce[2], 4);
    EXPECT_EQ(g.SideSettingB[2], zoom ? 1 : 0);
    EXPECT_EQ(g.SideSettingC[1], zoom ? 1 : 0);
  }
}

TEST_F(GameOptionsTest, WithoutAGameThePerGameControlsAreHiddenAndSoundBoxesExclude) {
  league::Settings().ProgramSetup.VideoPause = 55;
  WithWindow([&](QVGAMEsetup& w) {
    EXPECT_FALSE(w.CoachFrame[1].Visible());
    EXPECT_FALSE(w.NeutralCheck.Visible());
    EXPECT_FALSE(w.ZoomOption[2].Enabled());
    auto* all = static_cast<ui::CheckBox*>(w.SettingControl("SoundCheck"));
    auto* home = static_cast<ui::CheckBox*>(w.SettingControl("GoalSoundEffectsOnlyCheck"));
    all->SetValue(0);
    home->SetValue(1);
    all->UserClick();
    ASSERT_EQ(all->Value(), 1);
    all->UserMouseUp(1, 0, 1, 1);
    EXPECT_EQ(home->Value(), 0);
    auto* size = static_cast<ui::ComboBox*>(w.SettingControl("PuckSizeList"));
    size->UserSelect(9);
    EXPECT_EQ(w.PuckShape.Width(), 390);
  });
}

}  // namespace

TEST_F(GameOptionsTest, AnInternetHostStartsOnlyOnceTheOpponentsSideIsChosen) {
  auto& p = league::Program();
  p.GameInProgress = "Y";
  p.InternetHost = "Y";
  p.SideControl = {"C", "C", "H"};
  GameSetup().InitNewGame = [] {};
  int setUps = 0;
  bool chosen = false;
  bool savedBeforeChoice = false;
  GameSetup().SetUpInternetGame = [&] {
    ++setUps;
    // The steps before the hand-off are done: a human side gives NoDisplay 0.
    savedBeforeChoice = engine::Game().NoDisplay == 0 && std::filesystem::exists(programDir / league::kSetupFileName);
    return chosen;
  };
  bool stayed = false;
  WithWindow([&](QVGAMEsetup& w) {
    std::filesystem::remove(programDir / league::kSetupFileName);
    engine::Game().NoDisplay = 1;
    w.SaveGameSetupCommand.UserClick();  // the chooser cancelled: the window stays
    stayed = w.Visible();
    chosen = true;
    w.SaveGameSetupCommand.UserClick();
    EXPECT_FALSE(w.Visible());
  });
  GameSetup().SetUpInternetGame = nullptr;
  EXPECT_TRUE(stayed);
  EXPECT_EQ(setUps, 2);
  // A beep, no message; the setup was saved before the choice.
  EXPECT_EQ(host.beeps, 1);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(savedBeforeChoice);
}

// From the game screen ("Setup"), a host sends the set-up again only for
// a game still marked an internet game (a resumed one); the mark then goes.
TEST_F(GameOptionsTest, AShownGameIsHandedToTheOpponentOnlyWhileMarkedAnInternetGame) {
  auto& p = league::Program();
  p.GameInProgress = "Y";
  p.GameScreenShown = "Y";
  p.InternetHost = "Y";
  p.SideControl = {"C", "C", "H"};
  int setUps = 0;
  GameSetup().SetUpInternetGame = [&] {
    ++setUps;
    p.InternetGame = "N";
    return true;
  };
  for (const char* mark : {"N", "Y"}) {
    SCOPED_TRACE(mark);
    p.InternetGame = mark;
    WithWindow([&](QVGAMEsetup& w) { w.SaveGameSetupCommand.UserClick(); });
  }
  GameSetup().SetUpInternetGame = nullptr;
  EXPECT_EQ(setUps, 1);
  EXPECT_EQ(p.InternetGame, "N");
}

namespace {

class GameOptionsRepairTest : public GameOptionsTest {};

// Activation: the full load repairs a stored speed above 50 to 5, the scroll
// bars then repair what is beyond their range to 0; the volumes and the
// anthem box show the settings held in memory; a voice beyond the listed
// voices becomes the first.
TEST_F(GameOptionsRepairTest, ActivationRepairsTheStoredRanges) {
  GameSetup().NarratorVoices = {"Voice A", "Voice B"};
  // A setup file as the program's start leaves it, its markers set.
  league::LoadSetup();
  league::LoadSetupRecord();
  league::SaveSetupRecord();
  const struct {
    int pbpSpeed, videoPause, voice;
    int shownSpeed, shownPause, voiceIndex;
  } rows[] = {
      {50, 50, 1, 50, 50, 1},  // at the bounds
      {51, 51, 2, 5, 0, 0},    // one past them
      {60, 55, 0, 5, 0, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.pbpSpeed);
    league::SetupRecord& r = league::Settings().ProgramSetup;
    r.PbpSpeed = static_cast<decltype(r.PbpSpeed)>(row.pbpSpeed);
    r.VideoPause = static_cast<decltype(r.VideoPause)>(row.videoPause);
    r.NarratorVoice = static_cast<decltype(r.NarratorVoice)>(row.voice);
    r.SoundVolume = 77;
    league::SaveSetupRecord();
    r.SoundVolume = 33;  // changed in memory, not saved
    WithWindow([&](QVGAMEsetup& w) {
      EXPECT_EQ(static_cast<ui::ScrollBar*>(w.SettingControl("PBPscroll"))->Value(), row.shownSpeed);
      EXPECT_EQ(w.PlaySpeedLabel.Caption(), std::to_string(row.shownSpeed));
      EXPECT_EQ(static_cast<ui::ScrollBar*>(w.SettingControl("VideoPauseScroll"))->Value(), row.shownPause);
      EXPECT_EQ(static_cast<ui::ComboBox*>(w.SettingControl("VoiceList"))->ListIndex(), row.voiceIndex);
      EXPECT_EQ(static_cast<ui::ScrollBar*>(w.SettingControl("SoundVolScroll"))->Value(), 33);
    });
  }
}

// Activation in a game: the zoom frame is closed to a launcher that locks
// it and to an internet client; both team frames to an internet host or
// client; the neutral-ice box is shown, and closed once the game screen has
// been shown.
TEST_F(GameOptionsRepairTest, WhoMayZoomChangeCoachesOrTheNeutralIce) {
  auto& p = league::Program();
  p.GameInProgress = "Y";
  const struct {
    int zoomLocked;
    const char *host, *client, *shown;
    bool zoomFrame, teamFrames, neutralEnabled;
  } rows[] = {
      {0, "N", "N", "N", true, true, true},   {1, "N", "N", "N", false, true, true},
      {0, "N", "Y", "N", false, false, true}, {0, "Y", "N", "N", true, false, true},
      {0, "N", "N", "Y", true, true, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.zoomLocked) + row.host + row.client + row.shown);
    GameSetup().ZoomLocked = row.zoomLocked;
    p.InternetHost = row.host;
    p.InternetClient = row.client;
    p.GameScreenShown = row.shown;
    WithWindow([&](QVGAMEsetup& w) {
      EXPECT_EQ(w.Frame4.Enabled(), row.zoomFrame);
      EXPECT_TRUE(w.ZoomOption[2].Enabled());
      for (int side = 1; side <= 2; ++side) {
        EXPECT_TRUE(w.CoachFrame[side].Visible());
        EXPECT_EQ(w.CoachFrame[side].Enabled(), row.teamFrames);
      }
      EXPECT_TRUE(w.NeutralCheck.Visible());
      EXPECT_EQ(w.NeutralCheck.Enabled(), row.neutralEnabled);
    });
  }
  GameSetup().ZoomLocked = 0;
  p.InternetHost = p.InternetClient = "N";
}

// No speech voice installed: the voice list is empty with no entry
// selected, and Ok leaves the stored voice as it was.
TEST_F(GameOptionsRepairTest, WithoutVoicesOkKeepsTheStoredVoice) {
  GameSetup().NarratorVoices.clear();
  league::Settings().ProgramSetup.NarratorVoice = 2;
  league::SaveSetupRecord();
  WithWindow([&](QVGAMEsetup& w) {
    auto* voices = static_cast<ui::ComboBox*>(w.SettingControl("VoiceList"));
    EXPECT_EQ(voices->ListCount(), 0);
    EXPECT_EQ(voices->ListIndex(), -1);
    w.SaveGameSetupCommand.UserClick();
  });
  league::LoadSetupRecord();
  EXPECT_EQ(league::Settings().ProgramSetup.NarratorVoice, 2);
}

// With a local internet side set, neither side's coach can be changed.
TEST_F(GameOptionsRepairTest, ALocalInternetSideLocksTheCoachButtons) {
  league::Program().GameInProgress = "Y";
  for (int local : {0, 2}) {
    engine::ShownGame().LocalSlotB = local;
    WithWindow([&](QVGAMEsetup& w) {
      for (int side = 1; side <= 2; ++side) {
        EXPECT_EQ(w.HumanOption[side]->Enabled(), local == 0) << local;
        EXPECT_EQ(w.ComputerOption[side]->Enabled(), local == 0) << local;
      }
    });
  }
  engine::ShownGame().LocalSlotB = 0;
}

// The photo settings carry the same captions in both display groups; the
// lists a group's caption names show no label of their own.
TEST_F(GameOptionsRepairTest, CaptionsOfThePhotoAndFormatSettings) {
  WithWindow([&](QVGAMEsetup& w) {
    for (const char* box : {"GoaliePhotosCheck0", "GoaliePhotosCheck1"})
      EXPECT_EQ(static_cast<ui::CheckBox*>(w.SettingControl(box))->Caption(), "Goalie Photos") << box;
    const struct {
      const char* list;
      const char* label;  // empty: no label shown
    } lists[] = {
        {"SkaterPhotoList0", "Skater Photos"}, {"SkaterPhotoList1", "Skater Photos"},
        {"PhotoSizeList0", "Photo Size"},       {"PhotoSizeList1", "Photo Size"},
        {"BoxscoreTypeList", "Box Score Type"}, {"PbpFontSize", ""},
        {"ReportStyleList", ""},                {"BoxReportStyleList", ""},
    };
    for (const auto& l : lists) {
      const auto* label = static_cast<const ui::Label*>(w.FindControl(std::string(l.list) + "Label"));
      ASSERT_NE(label, nullptr) << l.list;
      EXPECT_EQ(label->Visible(), *l.label != '\0') << l.list;
      if (*l.label != '\0') EXPECT_EQ(label->Caption(), l.label) << l.list;
    }
  });
}

// Every setting sits in one group of the window, on that group's tab.
TEST_F(GameOptionsRepairTest, EverySettingSitsInItsGroup) {
  WithWindow([&](QVGAMEsetup& w) {
    std::map<std::string, int> seen;
    for (const SettingGroup& g : SettingGroups())
      for (const std::string& m : g.members)
        if (w.SettingControl(m) != nullptr) ++seen[m];
    for (const Setting& s : Settings()) EXPECT_EQ(seen[s.control], 1) << s.control;
    const struct {
      const char* control;
      const char* group;
      int tab;
    } places[] = {
        {"PBPscroll", "Play-By-Play", 0},
        {"FontBoldCheck", "Play-By-Play Font", 0},
        {"UseGenericPhotosCheck", "Misc", 0},
        {"PuckSizeList", "Puck Display", 0},
        {"DisplayUniformCheck", "Vertical Display Options", 0},
        {"VoiceList", "Microsoft Narrator", 1},
        {"VideoDelayListHuman", "Shot Video", 1},
        {"GoalMusicList", "Sound", 1},
        {"TurnoverIconCheck", "Horizontal Ice Chalkboard Options", 1},
        {"BoxScoreSortList", "Box Score Format", 2},
    };
    for (const auto& p : places) {
      const ui::Control* c = w.SettingControl(p.control);
      ASSERT_NE(c->Container(), nullptr) << p.control;
      ASSERT_EQ(c->Container()->Kind(), ui::ControlKind::Frame) << p.control;
      EXPECT_EQ(static_cast<const ui::Frame*>(c->Container())->Caption(), p.group) << p.control;
      const ui::Control* outer = c->Container();
      while (outer->Container() != &w.SSTab1) outer = outer->Container();
      EXPECT_EQ(outer->ContainerTab(), p.tab) << p.control;
    }
    EXPECT_EQ(w.PBPOption[1].Container()->Kind(), ui::ControlKind::Frame);
    EXPECT_EQ(static_cast<const ui::Frame*>(w.PBPOption[1].Container())->Caption(), "Play-By-Play Length");
  });
}

}  // namespace
