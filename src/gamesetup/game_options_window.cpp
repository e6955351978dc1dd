/*
 * Runs the modal preferences window, where a static table of settings ties each control to one
 * field of the setup record. The constructor makes a control for every table row, and a second
 * table of groups then places them on three tabs. Each activation reloads the record and copies it
 * into the controls in stages, because some values have to be shown before the reloads and others
 * only after them. Ok copies the controls back, saves the record and sets up the game state for
 * zooming, internet play and the start command. A few bars, lists and the puck colours write to
 * the record as soon as they change.
 */
#include "gamesetup/game_options_window.h"

#include <filesystem>
#include <type_traits>

#include "engine/game_state.h"
#include "engine/state_screen.h"
#include "gamesetup/gamesetup_state.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/team_file.h"
#include "ui/form_scaling.h"
#include "ui/host.h"

namespace gamesetup {

using league::SetupRecord;

// Expands to two arguments, a getter and a setter, which fill two neighbouring members of a
// Setting row. The setter casts the int back to the field's own type. The reference has to be
// stripped from decltype because an array element such as GoaliePhotos[0] yields a reference type.
#define FIELD(f)                                                                    \
  [](const SetupRecord& r) { return static_cast<int>(r.f); },                       \
      [](SetupRecord& r, int v) { r.f = static_cast<std::remove_cvref_t<decltype(r.f)>>(v); }

namespace {

std::vector<std::string> Numbers(int from, int to) {
  std::vector<std::string> out;
  for (int n = from; n <= to; ++n) out.push_back(std::to_string(n));
  return out;
}

// The list index equals the length in seconds: entry 0 is "None", entry 1 is "1 second" and entry
// 120 is "120 seconds". The stored value depends on this order.
std::vector<std::string> GoalMusicEntries() {
  std::vector<std::string> out{"None", "1 second"};
  for (int n = 2; n <= 120; ++n) out.push_back(std::to_string(n) + " seconds");
  return out;
}

// Two entries come before the timed ones, so from index 2 on the delay is (index - 1) tenths of a
// second. Index 2 is 0.1, index 10 is 0.9 and index 11 is the full second.
std::vector<std::string> VideoDelayEntries() {
  std::vector<std::string> out{"None", "Click To Shoot"};
  for (int d = 1; d <= 9; ++d) out.push_back(" 0." + std::to_string(d) + " seconds");
  out.push_back("  1 second");
  return out;
}

// Shared by the two report lists, so that the same index names the same mode in both.
const std::vector<std::string> kReportModes{"Traditional", "Document", "Html"};

}  // namespace

// The table is built on the first call and never changes, so pointers to its rows stay valid for
// the handlers that keep them. Row order matters: settingControls_ holds one control per row in
// this same order, and the fill and save loops pair the two by index.
const std::vector<Setting>& Settings() {
  using S = Setting;
  // After the getter and setter, a row gives whether a change is written at once, a scroll bar's
  // maximum, a list's entries, and the offset between list index and stored value. Only
  // PuckSizeList has an offset: index 0 stands for the stored value 1.
  static const std::vector<Setting> table = {
      {S::Scroll, "PBPscroll", "Play-By-Play Speed", FIELD(PbpSpeed), true, 50, {}, 0},
      {S::Scroll, "PBPdelayscroll", "Pause Between Plays", FIELD(PbpPause), true, 30, {}, 0},
      {S::Check, "IndicateScoringChangesCheck", "Indicate Scoring Chance (SC)", FIELD(IndicateScoringChanges), false, 0, {}, 0},
      {S::Check, "SportsmanshipInFightsCheck", "Sportsmanship Rating In Fights", FIELD(SportsmanshipInFights), false, 0, {}, 0},
      {S::Check, "ComputerCheck", "View Computer vs Computer Plays", FIELD(InstantPlay), false, 0, {}, 0},
      {S::Check, "TeamColorCheck", "Team Color Play-By-Play", FIELD(TeamColorsOnPbp), false, 0, {}, 0},
      {S::Check, "ScrollingPbpCheck", "Scrolling Play-By-Play", FIELD(ScrollingPbp), false, 0, {}, 0},
      {S::Check, "FontBoldCheck", "Bold", FIELD(PbpFontBold), false, 0, {}, 0},
      {S::List, "PbpFontSize", "", FIELD(PbpFontSize), false, 0,
       {"Very Small", "Small", "Medium", "Large", "Very Large"}, 0},
      {S::Check, "AutomaticallyDisplayBoxAfterGameDoneCheck", "Automatically Display Box After Game", FIELD(AutoShowBox), false, 0, {}, 0},
      {S::Check, "PenaltyBoxPlayerImagesCheck", "Penalty Box Player Images", FIELD(PenaltyBoxPlayerImages), false, 0, {}, 0},
      {S::Check, "DisplayGoalieRatingCheck", "Display Goalie Game Rating In Box Score", FIELD(DisplayGoalieRating), false, 0, {}, 0},
      {S::Check, "DisplayPeriodRecapsCheck", "Display Period Recaps", FIELD(DisplayPeriodRecaps), false, 0, {}, 0},
      {S::Check, "DisplayPregameLineupsCheck", "Display Pre-Game Lineups", FIELD(DisplayPregameLineups), false, 0, {}, 0},
      {S::Check, "GoalCelebrationCheck", "Goal Celebration Displays", FIELD(GoalCelebration), false, 0, {}, 0},
      {S::Check, "TurnoverIconCheck", "Turnover Icon", FIELD(TurnoverIcon), false, 0, {}, 0},
      {S::Check, "FaceoffDisplaysCheck", "Faceoff Displays", FIELD(FaceoffDisplays), false, 0, {}, 0},
      {S::Check, "FightDisplayCheck", "Fight Displays", FIELD(FightDisplay), false, 0, {}, 0},
      {S::Check, "PenaltyGuysLeavingIceCheck", "Penalized Players Leaving The Ice", FIELD(PenaltyGuysLeavingIce), false, 0, {}, 0},
      {S::List, "ScreenLayoutList", "Rink Display", FIELD(VerticalRink), false, 0, {"Horizontal", "Vertical"}, 0},
      {S::Check, "GoaliePhotosCheck0", "Goalie Photos", FIELD(GoaliePhotos[0]), false, 0, {}, 0},
      {S::Check, "GoaliePhotosCheck1", "Goalie Photos", FIELD(GoaliePhotos[1]), false, 0, {}, 0},
      {S::List, "SkaterPhotoList0", "Skater Photos", FIELD(SkaterPhotos[0]), false, 0, {"None", "Puck Handler", "All Key Skaters"}, 0},
      {S::List, "SkaterPhotoList1", "Skater Photos", FIELD(SkaterPhotos[1]), false, 0, {"None", "Puck Handler", "All Key Skaters"}, 0},
      {S::List, "PhotoSizeList0", "Photo Size", FIELD(PhotoSize[0]), false, 0, {"Small", "Medium", "Large"}, 0},
      {S::List, "PhotoSizeList1", "Photo Size", FIELD(PhotoSize[1]), false, 0, {"Small", "Medium", "Large"}, 0},
      {S::Check, "NarratorMasterCheck", "Narrator", FIELD(NarratorOn), false, 0, {}, 0},
      {S::Check, "NarratorScoringCheck", "Scoring", FIELD(NarratorScoring), false, 0, {}, 0},
      {S::Check, "NarratorFoulsCheck", "Penalties", FIELD(NarratorFouls), false, 0, {}, 0},
      {S::Check, "NarratorMiscCheck", "Misc", FIELD(NarratorMisc), false, 0, {}, 0},
      {S::Check, "NarratorFullPbpCheck", "Full PBP", FIELD(NarratorFullPbp), false, 0, {}, 0},
      {S::Check, "NarratorQuarterScoresCheck", "Period Scores", FIELD(NarratorPeriodScores), false, 0, {}, 0},
      {S::Check, "NarratorStartingLineupsCheck", "Starting Lineups", FIELD(NarratorStartingLineups), false, 0, {}, 0},
      {S::List, "VoiceList", "Voice", FIELD(NarratorVoice), false, 0, {}, 0},
      {S::Scroll, "NarratorScroll", "Voice Speed", FIELD(NarratorSpeed), false, 20, {}, 0},
      {S::Scroll, "NarratorVolScroll", "Narrator Vol", FIELD(NarratorVolume), false, 100, {}, 0},
      {S::Check, "DisplayShotVideoCheck", "Display Shot Video", FIELD(DisplayShotVideo), false, 0, {}, 0},
      {S::List, "VideoDelayListHuman", "Human Coached", FIELD(VideoDelayHuman), false, 0, VideoDelayEntries(), 0},
      {S::List, "VideoDelayListComputer", "Computer Coached", FIELD(VideoDelayComputer), false, 0, VideoDelayEntries(), 0},
      {S::Scroll, "ShotSpeedScroll", "Fast        <Puck Speed>        Slow", FIELD(PuckSpeed), true, 30, {}, 0},
      {S::Scroll, "VideoPauseScroll", "Short     <Pause After Video>     Long", FIELD(VideoPause), true, 50, {}, 0},
      {S::Check, "SoundCheck", "Sound - All Sounds", FIELD(SoundOn), false, 0, {}, 0},
      {S::Check, "GoalSoundEffectsOnlyCheck", "Sound  - Home Goals Only", FIELD(GoalSoundEffectsOnly), false, 0, {}, 0},
      {S::Check, "MuteWhistleSoundEffectCheck", "Mute Whistle Sound Effect", FIELD(MuteWhistle), false, 0, {}, 0},
      {S::Check, "AnthemsCheck", "National Anthem", FIELD(Anthems), false, 0, {}, 0},
      {S::Scroll, "SoundVolScroll", "Sound Vol", FIELD(SoundVolume), false, 100, {}, 0},
      {S::Scroll, "GoalMusicVolScroll", "Goal Music Vol", FIELD(GoalMusicVolume), false, 100, {}, 0},
      {S::List, "GoalMusicList", "Home Goal Music Length", FIELD(GoalMusic), false, 0, GoalMusicEntries(), 0},
      {S::List, "PuckSizeList", "Puck Size", FIELD(PuckSize), true, 0, Numbers(1, 10), 1},
      {S::Check, "DisplayBorderPhotosCheck", "Display Border Photos", FIELD(DisplayBorderPhotos), false, 0, {}, 0},
      {S::List, "HorizontalPlayerLabelsList", "Player Labels", FIELD(HorizontalPlayerLabels), false, 0,
       {"Rating", "Initials", "Uniform", "Position", "Name"}, 0},
      {S::Check, "DisplayUniformCheck", "Display Uniform Numbers (If Available)", FIELD(DisplayUniform), false, 0, {}, 0},
      {S::Check, "FixedPlayerDisplayLocationsCheck", "Lock Player Display Locations", FIELD(FixedPlayerDisplayLocations), false, 0, {}, 0},
      {S::Check, "UseGenericPhotosCheck", "Display Generic Photo If Player Photo Not Available", FIELD(UseGenericPhotos), false, 0, {}, 0},
      {S::Check, "DisplayUniformInsteadOfPhotoCheck", "Display Uniform Instead Of Photo", FIELD(DisplayUniformInsteadOfPhoto), false, 0, {}, 0},
      {S::List, "ReportStyleList", "", FIELD(ReportOutputMode), true, 0, kReportModes, 0},
      {S::List, "BoxReportStyleList", "", FIELD(BoxOutputMode), true, 0, kReportModes, 0},
      {S::List, "BoxscoreTypeList", "Box Score Type", FIELD(BoxScoreType), false, 0, {"Basic", "Expanded"}, 0},
      {S::List, "BoxScoreSortList", "Box Score Sort", FIELD(BoxScoreSort), false, 0, {"Position + TOI", "TOI"}, 0},
  };
  return table;
}

#undef FIELD

// ZoomTargetPassed parses these texts by position, and the chosen text itself becomes
// PendingAction. A new entry must therefore start with the period digit, or with "End " and then
// the digit, and a timed one must have its minutes after " - ".
const std::vector<std::string>& ZoomTargets() {
  static const std::vector<std::string> targets = {
      "1st Period - 10 Minutes", "1st Period - 5 Minutes", "1st Period - 2 Minutes", "End 1st Period",
      "2nd Period - 10 Minutes", "2nd Period - 5 Minutes", "2nd Period - 2 Minutes", "End 2nd Period",
      "3rd Period - 10 Minutes", "3rd Period - 5 Minutes", "3rd Period - 2 Minutes", "3rd Period - 1 Minute",
      "End 3rd Period"};
  return targets;
}

// Tells whether a running game is already beyond a target, with the clock counting down within a
// period. For "2nd Period - 5 Minutes", period 1 is not past it, period 2 is past it once fewer
// than 300 seconds remain, and period 3 is past it at any clock value.
bool ZoomTargetPassed(const std::string& target, int period, int clockSeconds) {
  const bool end = target.rfind("End ", 0) == 0;
  // The period digit is the first character, or the fifth when the text starts with "End ".
  const int p = (end ? target[4] : target[0]) - '0';
  if (period > p) return true;
  // The end of a period is passed only when a later period has begun, which the test above has
  // already ruled out.
  if (end) return false;
  const int minutes = std::stoi(target.substr(target.find(" - ") + 3));
  // A later period has returned true already, so the first half holds only when the game is in the
  // target's own period.
  return period > p - 1 && clockSeconds < minutes * 60;
}

// Maps the stored puck size to the width of the sample circle: 5 gives 0.5 * 330 + 60 = 225 and 10
// gives 390.
int PuckSampleSize(int size) { return static_cast<int>(size / 10.0 * 330 + 60); }

// Each group gives a caption, tab, left, top, width and members. A member starting with "=" is a
// line of plain text, one starting with "@" places another group inside this one, and "PBPOption"
// and "PuckCommands" stand for controls that have no Settings row. Anything else must be a control
// name from Settings(). Tab -1 marks a group reached only through "@", and a null caption means
// the members get no frame.
const std::vector<SettingGroup>& SettingGroups() {
  static const std::vector<SettingGroup> groups = {
      {"Play-By-Play", 0, 120, 420, 3240,
       {"PBPscroll", "=Fast.................................................Slow", "PBPdelayscroll",
        "IndicateScoringChangesCheck", "SportsmanshipInFightsCheck", "ComputerCheck", "TeamColorCheck",
        "ScrollingPbpCheck", "@Play-By-Play Length", "@Play-By-Play Font"}},
      {"Play-By-Play Length", -1, 0, 0, 0, {"PBPOption"}},
      {"Play-By-Play Font", -1, 0, 0, 0, {"FontBoldCheck", "PbpFontSize"}},
      {"Misc", 0, 3480, 420, 4560,
       {"AutomaticallyDisplayBoxAfterGameDoneCheck", "PenaltyBoxPlayerImagesCheck", "DisplayGoalieRatingCheck",
        "FixedPlayerDisplayLocationsCheck", "UseGenericPhotosCheck", "DisplayUniformInsteadOfPhotoCheck",
        "DisplayPeriodRecapsCheck", "DisplayPregameLineupsCheck"}},
      {"Puck Display", 0, 3480, 3660, 4560, {"PuckCommands", "PuckSizeList"}},
      {nullptr, 0, 3480, 5220, 4560, {"ScreenLayoutList"}},
      {"Horizontal Display Options", 0, 8160, 420, 3600,
       {"GoaliePhotosCheck0", "SkaterPhotoList0", "PhotoSizeList0", "DisplayBorderPhotosCheck",
        "HorizontalPlayerLabelsList"}},
      {"Vertical Display Options", 0, 8160, 3480, 3600,
       {"GoaliePhotosCheck1", "SkaterPhotoList1", "PhotoSizeList1", "DisplayUniformCheck"}},
      {"Microsoft Narrator", 1, 120, 420, 5400,
       {"NarratorMasterCheck", "NarratorScoringCheck", "NarratorFoulsCheck", "NarratorMiscCheck",
        "NarratorFullPbpCheck", "NarratorQuarterScoresCheck", "NarratorStartingLineupsCheck", "VoiceList",
        "NarratorScroll", "=Fast                            Slow", "NarratorVolScroll"}},
      {"Horizontal Ice Chalkboard Options", 1, 120, 5520, 5400,
       {"GoalCelebrationCheck", "TurnoverIconCheck", "FaceoffDisplaysCheck", "FightDisplayCheck",
        "PenaltyGuysLeavingIceCheck"}},
      {"Shot Video", 1, 5640, 420, 5400,
       {"DisplayShotVideoCheck", "=Delay Before Viewing Shot", "VideoDelayListHuman", "VideoDelayListComputer",
        "ShotSpeedScroll", "VideoPauseScroll"}},
      {"Sound", 1, 5640, 3840, 5400,
       {"SoundCheck", "GoalSoundEffectsOnlyCheck", "MuteWhistleSoundEffectCheck", "AnthemsCheck", "SoundVolScroll",
        "GoalMusicVolScroll", "GoalMusicList"}},
      {"Report Format", 2, 120, 420, 5400, {"ReportStyleList"}},
      {"Box Score Format", 2, 120, 1560, 5400, {"BoxReportStyleList", "BoxscoreTypeList", "BoxScoreSortList"}},
  };
  return groups;
}

// Makes every control once. Lists stay empty until Form_Load, and values are filled in by
// Form_Activate.
QVGAMEsetup::QVGAMEsetup() : Form("QVGAMEsetup") {
  SetCaption("Vantor Zareze Preferences");
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 16800, 9300);
  SSTab1.Move(120, 120, 11880, 8160);
  SSTab1.SetTabCaption(0, "Game Setup");
  SSTab1.SetTabCaption(1, "Graphics and Sound");
  SSTab1.SetTabCaption(2, "Reports");

  // Every setting's control, then the groups put them in their places.
  for (const Setting& s : Settings()) {
    std::unique_ptr<ui::Control> control;
    if (s.kind == Setting::Check) {
      auto box = std::make_unique<ui::CheckBox>(SSTab1, s.control);
      box->SetCaption(s.caption);
      control = std::move(box);
    } else {
      // Check boxes carry their own caption, while lists and bars get a separate label. Its name
      // is the control's name plus "Label", which is how LayOutGroup finds it again.
      auto label = std::make_unique<ui::Label>(SSTab1, std::string(s.control) + "Label");
      label->SetCaption(s.caption);
      settingLabels_.push_back(std::move(label));
      if (s.kind == Setting::List) {
        auto list = std::make_unique<ui::ComboBox>(SSTab1, s.control);
        list->SetStyle(2);
        control = std::move(list);
      } else {
        auto bar = std::make_unique<ui::ScrollBar>(SSTab1, s.control, true);
        bar->SetMax(s.maximum);
        control = std::move(bar);
      }
    }
    // Exactly one control is added per row whatever its kind, which keeps the indexes of
    // settingControls_ and Settings() in step.
    settingControls_.push_back(std::move(control));
  }
  // The button indexes 1 and 2 are also the values stored in PbpOption.
  ui::OptionButton& shortPbp = PBPOption.Add(1);
  shortPbp.SetCaption("Short ");
  ui::OptionButton& longPbp = PBPOption.Add(2);
  longPbp.SetCaption("Long");
  PuckBackgroundCommand.SetCaption("Background");
  PuckBorderCommand.SetCaption("Border");
  PuckShape.SetShapeType(3);  // circle
  PuckShape.SetFillStyle(0);
  // Groups with tab -1 are skipped here, as the group that names them with "@" places them. This
  // has to follow the loop above, since layout looks controls up by name.
  for (const SettingGroup& g : SettingGroups())
    if (g.tab >= 0) LayOutGroup(g, &SSTab1, g.tab, g.left, g.top, g.width);
  // The handlers that act at once.
  struct Immediate {
    // Pairs a scroll bar with the label that shows its current number.
    const char* bar;
    ui::Label* label;
  };
  for (const Immediate& im : {Immediate{"PBPscroll", &PlaySpeedLabel}, Immediate{"PBPdelayscroll", &PbpPauseLabel},
                              Immediate{"ShotSpeedScroll", &PuckSpeedLabel},
                              Immediate{"VideoPauseScroll", &VideoPauseLabel}}) {
    auto* bar = static_cast<ui::ScrollBar*>(SettingControl(im.bar));
    const Setting* s = nullptr;
    for (const Setting& t : Settings())
      if (std::string(t.control) == im.bar) s = &t;
    // The label pointer is copied into the closure because the list that im refers to is gone once
    // the loop ends. The row pointer can be kept because the table is static.
    bar->Change = [bar, s, label = im.label] {
      // Writes to the record in memory straight away, which is why the save loop skips these bars.
      s->set(league::Settings().ProgramSetup, bar->Value());
      label->SetCaption(std::to_string(bar->Value()));
    };
  }
  auto* puckSize = static_cast<ui::ComboBox*>(SettingControl("PuckSizeList"));
  puckSize->Click = [this, puckSize] {
    if (puckSize->ListIndex() < 0) return;
    // The + 1 matches the offset of 1 in this list's Settings row. The record must be updated
    // before DrawPuck, which takes the size from it.
    league::Settings().ProgramSetup.PuckSize = static_cast<league::Byte>(puckSize->ListIndex() + 1);
    DrawPuck();
  };
  auto* report = static_cast<ui::ComboBox*>(SettingControl("ReportStyleList"));
  report->Click = [report] {
    if (report->ListIndex() >= 0) league::Settings().ProgramSetup.ReportOutputMode = static_cast<league::Byte>(report->ListIndex());
  };
  auto* box = static_cast<ui::ComboBox*>(SettingControl("BoxReportStyleList"));
  box->Click = [box] {
    if (box->ListIndex() >= 0) league::Settings().ProgramSetup.BoxOutputMode = static_cast<league::Byte>(box->ListIndex());
  };
  // The argument tells the shared handler which of the two boxes was used.
  SettingControl("SoundCheck")->MouseUp = [this](int, int, double, double) { SoundBox_MouseUp(true); };
  SettingControl("GoalSoundEffectsOnlyCheck")->MouseUp = [this](int, int, double, double) { SoundBox_MouseUp(false); };
  SettingControl("NarratorMasterCheck")->SetToolTipText(" Master Switch For All Narrator Options ");
  SettingControl("NarratorMiscCheck")->SetToolTipText(" Timeouts, possessions, etc. ");
  SettingControl("NarratorFullPbpCheck")->SetToolTipText(" Full Play-By-Play ");
  SettingControl("FixedPlayerDisplayLocationsCheck")->SetToolTipText(" Lock Player Display Locations Into Standard Positions ");
  SettingControl("UseGenericPhotosCheck")->SetToolTipText(" Use Generic Player Photos If Player Photo Was Not Assigned");
  SettingControl("DisplayBorderPhotosCheck")->SetToolTipText(" Display Player Photos On The Edge Of The Rink ");
  SettingControl("GoalMusicList")->SetToolTipText(" Duration Of Goal Music. ");
  PuckBackgroundCommand.Click = [this] { PuckColourCommand_Click(false); };
  PuckBorderCommand.Click = [this] { PuckColourCommand_Click(true); };

  // Per-game controls.
  TeamLabel.resize(3);
  // Sides are numbered 1 and 2, so three slots are made and slot 0 stays empty.
  HumanOption.resize(3);
  ComputerOption.resize(3);
  for (int side = 1; side <= 2; ++side) {
    ui::Frame& f = CoachFrame.Add(side);
    f.SetCaption(side == 1 ? "Visitors" : "Home");
    // The second frame sits 1380 lower than the first, at top 1500, directly below the visitors'
    // frame.
    f.Move(12120, 120 + (side - 1) * 1380, 4440, 1260);
    TeamLabel[side] = std::make_unique<ui::Label>(f, "TeamLabel");
    TeamLabel[side]->Move(120, 300, 4200, 300);
    TeamLabel[side]->SetAlignment(ui::vbCenter);
    TeamLabel[side]->SetFontBold(true);
    HumanOption[side] = std::make_unique<ui::OptionButton>(f, "HumanOption");
    HumanOption[side]->SetCaption("Human");
    HumanOption[side]->Move(360, 780, 1500, 300);
    ComputerOption[side] = std::make_unique<ui::OptionButton>(f, "ComputerOption");
    ComputerOption[side]->SetCaption("Computer");
    ComputerOption[side]->Move(2280, 780, 1800, 300);
  }
  NeutralCheck.SetCaption("Play This Game On Neutral Ice");
  NeutralCheck.Move(12120, 2880, 4440, 300);
  // Once the user clicks the box, the tick counts as the user's own, and the next activation will
  // not take it away as a leftover from the schedule.
  NeutralCheck.Click = [this] { neutralTickedBySchedule_ = false; };
  Frame4.SetCaption("Zoom");
  Frame4.Move(12120, 3300, 4440, 4200);
  ZoomOption.Add(1).SetCaption("No");
  ZoomOption.Add(2).SetCaption("Yes");
  ZoomOption[1].Move(360, 300, 1200, 300);
  ZoomOption[2].Move(1800, 300, 1200, 300);
  ZoomOption.On(&ui::OptionButton::Click, [this](int i) { ZoomOption_Click(i); });
  ZoomList.Move(120, 720, 4200, 3360);
  ZoomList.Click = [this] { ZoomList_Click(); };
  SaveGameSetupCommand.SetCaption("&Ok");
  SaveGameSetupCommand.SetDefault(true);
  SaveGameSetupCommand.Move(13800, 7740, 1560, 420);
  SaveGameSetupCommand.Click = [this] { SaveGameSetupCommand_Click(); };
  GameFolderLabel.Move(120, 8400, 11880, 255);
}

// Places a group's members in rows from the top down and returns the height used, so an enclosing
// group knows where its next row starts. A captioned group gets its own frame, and positions
// inside it are relative to that frame. A group must not contain itself through "@", directly or
// otherwise, as the recursion has no other end.
double QVGAMEsetup::LayOutGroup(const SettingGroup& group, ui::Control* in, int tab, double left, double top,
                                double width) {
  constexpr double kRowGap = 45, kCheck = 300, kLabel = 255, kInside = 120;
  ui::Control* holder = in;
  double x = left, y = top, w = width;
  ui::Frame* frame = nullptr;
  if (group.caption != nullptr) {
    auto f = std::make_unique<ui::Frame>(*in, std::string("Group") + std::to_string(groupFrames_.size()));
    f->SetCaption(group.caption);
    // A tab number is passed only for direct children of the tab control; anything inside a frame
    // gets -1.
    f->SetContainer(in, in == &SSTab1 ? tab : -1);
    frame = f.get();
    groupFrames_.push_back(std::move(f));
    holder = frame;
    // Inside a frame the rows start again at its own origin, below the caption, with a margin of
    // kInside on both sides.
    x = kInside;
    y = 270;
    w = width - 2 * kInside;
  }
  // Moves a control to the current holder before positioning it. The setting controls were all
  // created on SSTab1, so without this step those in a frame would stay outside it.
  auto put = [&](ui::Control& c, double cl, double ct, double cw, double ch) {
    c.SetContainer(holder, holder == &SSTab1 ? tab : -1);
    c.Move(cl, ct, cw, ch);
  };
  auto labelOf = [&](const std::string& control) -> ui::Label* {
    for (const auto& l : settingLabels_)
      if (l->Name() == control + "Label") return l.get();
    return nullptr;
  };
  // Only the four bars with an immediate handler have a number beside them; for other bars this
  // returns null and no value is placed.
  auto valueLabelOf = [&](const std::string& bar) -> ui::Label* {
    if (bar == "PBPscroll") return &PlaySpeedLabel;
    if (bar == "PBPdelayscroll") return &PbpPauseLabel;
    if (bar == "ShotSpeedScroll") return &PuckSpeedLabel;
    if (bar == "VideoPauseScroll") return &VideoPauseLabel;
    return nullptr;
  };
  for (const std::string& m : group.members) {
    if (m[0] == '=') {
      // The vector grows with each text line, so its size gives a new name each time. These names
      // do not end in "Label", so labelOf cannot mistake them for a setting's label.
      auto line = std::make_unique<ui::Label>(SSTab1, "GroupText" + std::to_string(settingLabels_.size()));
      line->SetCaption(m.substr(1));
      put(*line, x, y, w, kLabel);
      settingLabels_.push_back(std::move(line));
      y += kLabel + kRowGap;
    } else if (m[0] == '@') {
      // The nested group is placed at the current row with the full inner width, and the height it
      // returns moves y past it.
      for (const SettingGroup& inner : SettingGroups())
        if (inner.caption != nullptr && m.substr(1) == inner.caption)
          y += LayOutGroup(inner, holder, tab, x, y, w) + kRowGap;
    } else if (m == "PBPOption") {
      put(PBPOption[1], x + 120, y, w / 2 - 120, kCheck);
      put(PBPOption[2], x + w / 2, y, w / 2 - 120, kCheck);
      y += kCheck + kRowGap;
    } else if (m == "PuckCommands") {
      put(PuckBackgroundCommand, x, y, 1500, 375);
      put(PuckBorderCommand, x + 1620, y, 1500, 375);
      put(PuckShape, x + 3300, y, 225, 225);
      y += 420 + kRowGap;
    } else {
      ui::Control* c = SettingControl(m);
      // The row is looked up for its kind and caption, and both it and the control are used below
      // without a null check, so the member name has to match a Settings row exactly.
      const Setting* s = nullptr;
      for (const Setting& t : Settings())
        if (m == t.control) s = &t;
      if (s->kind == Setting::Check) {
        put(*c, x, y, w, kCheck);
        y += kCheck + kRowGap;
        continue;
      }
      // A list its group's caption names has no label of its own.
      if (s->kind == Setting::List && s->caption[0] == '\0') {
        // The label was made with an empty caption, so it is hidden and takes no row space.
        // PbpFontSize and the two report style lists take this path.
        labelOf(m)->SetVisible(false);
        put(*c, x, y, std::min(w, 3000.0), 315);
        y += 315 + kRowGap;
        continue;
      }
      put(*labelOf(m), x, y, w, kLabel);
      if (s->kind == Setting::List) {
        put(*c, x, y + 270, std::min(w, 3000.0), 315);
      } else {
        // The bar stops 720 short of the right edge and the number takes the last 600, which
        // leaves a gap of 120 between them.
        put(*c, x, y + 285, w - 720, 255);
        if (ui::Label* value = valueLabelOf(m)) put(*value, x + w - 600, y + 285, 600, 255);
      }
      y += 600 + kRowGap;
    }
  }
  // y already includes the gap after the last row, so a frame swaps that gap for its bottom
  // margin. "Report Format" holds one list: 270 + 315 + 45 = 630, and 630 + 120 - 45 gives a
  // height of 705. Without a frame the trailing gap stays in the result.
  const double height = frame != nullptr ? y + kInside - kRowGap : y - top;
  if (frame != nullptr) frame->Move(left, top, width, height);
  return height;
}

// Finds a setting's control by exact name and returns null when none matches. The window still
// owns the control.
ui::Control* QVGAMEsetup::SettingControl(const std::string& name) const {
  for (const auto& c : settingControls_)
    if (c->Name() == name) return c.get();
  return nullptr;
}

// Fills the lists, which has to happen before any FillFromSetup, since that checks stored values
// against each list's entry count.
void QVGAMEsetup::Form_Load() {
  ui::FitToScreenHeight(*this, 0.75);
  for (std::size_t i = 0; i < Settings().size(); ++i) {
    const Setting& s = Settings()[i];
    if (s.kind != Setting::List) continue;
    auto* list = static_cast<ui::ComboBox*>(settingControls_[i].get());
    list->Clear();
    // The voices are the speech engine's, listed at start-up.
    const bool voices = std::string(s.control) == "VoiceList";
    // VoiceList has no entries in the table, so its texts come from NarratorVoices. The stored
    // voice is an index into that list.
    for (const std::string& e : voices ? GameSetup().NarratorVoices : s.entries) list->AddItem(e);
  }
  SSTab1.SetTab(0);
}

void QVGAMEsetup::DrawPuck() {
  const league::SetupRecord& r = league::Settings().ProgramSetup;
  // The clamp affects only the drawing; a size outside 1 to 10 stays in the record as it is.
  const int size = PuckSampleSize(std::clamp<int>(r.PuckSize, 1, 10));
  PuckShape.SetFillColor(r.PuckBackColor);
  PuckShape.SetBackColor(r.PuckBackColor);
  PuckShape.SetBorderColor(r.PuckBorderColor);
  // Left and top are kept, so the circle grows to the right and downwards from where LayOutGroup
  // put it.
  PuckShape.Move(PuckShape.Left(), PuckShape.Top(), size, size);
}

namespace {

// The controls activation fills after the second reload, and the scroll
// bars it fills last with their range repairs.
bool SecondGroup(const std::string& c) {
  return c == "ComputerCheck" || c == "TeamColorCheck" || c == "FontBoldCheck" || c == "DisplayGoalieRatingCheck";
}
bool RepairedScroll(const std::string& c) {
  return c == "PBPscroll" || c == "PBPdelayscroll" || c == "ShotSpeedScroll" || c == "VideoPauseScroll";
}
// Shown as held in memory before the reloads.
bool FromMemory(const std::string& c) {
  return c == "NarratorVolScroll" || c == "SoundVolScroll" || c == "GoalMusicVolScroll" || c == "AnthemsCheck";
}

}  // namespace

// Copies one stage of the settings from the record into the controls. Second and Scrolls take the
// names listed in their helpers, and First takes the rest except the FromMemory ones, which
// Form_Activate shows itself. A new setting therefore falls into First unless a helper names it.
void QVGAMEsetup::FillFromSetup(Fill part) {
  league::SetupRecord& r = league::Settings().ProgramSetup;
  // The repair is made in the record itself, so the box shows ticked and Ok keeps the 1. Without
  // it the box would show clear, since only 1 counts as ticked.
  if (part == Fill::Second && r.TeamColorsOnPbp > 1) r.TeamColorsOnPbp = 1;
  // Without these repairs the clamp further down would show the nearest limit instead: a PbpSpeed
  // of 60 would appear as 50 rather than 0.
  if (part == Fill::Scrolls) {
    // Out-of-range speeds and pauses are put to 0 before their bars take them.
    if (r.PbpSpeed < 0 || r.PbpSpeed > 50) r.PbpSpeed = 0;
    if (r.PbpPause < 0 || r.PbpPause > 30) r.PbpPause = 0;
    if (r.PuckSpeed > 30) r.PuckSpeed = 0;
    if (r.VideoPause > 50) r.VideoPause = 0;
  }
  if (part == Fill::First) {
    auto* voices = static_cast<ui::ComboBox*>(SettingControl("VoiceList"));
    // A voice index beyond the list falls back to the first voice. With no voices the limit is -1,
    // so even 0 is set to 0 again and no entry gets selected.
    if (r.NarratorVoice > voices->ListCount() - 1) r.NarratorVoice = 0;
  }
  for (std::size_t i = 0; i < Settings().size(); ++i) {
    const Setting& s = Settings()[i];
    const std::string name = s.control;
    const bool wanted = part == Fill::Second    ? SecondGroup(name)
                        : part == Fill::Scrolls ? RepairedScroll(name)
                                                : !SecondGroup(name) && !RepairedScroll(name) && !FromMemory(name);
    if (!wanted) continue;
    ui::Control* c = settingControls_[i].get();
    const int v = s.get(r);
    switch (s.kind) {
      case Setting::Check:
        static_cast<ui::CheckBox*>(c)->SetValue(v == 1 ? 1 : 0);
        break;
      case Setting::List: {
        auto* list = static_cast<ui::ComboBox*>(c);
        // Turns the stored value into a list index; a PuckSize of 4 selects index 3, the entry
        // "4".
        const int index = v - s.offset;
        // A value outside the list shows no entry.
        if (index >= 0 && index < list->ListCount()) list->SetListIndex(index);
        break;
      }
      case Setting::Scroll: {
        auto* bar = static_cast<ui::ScrollBar*>(c);
        bar->SetValue(std::clamp(v, 0, s.maximum));
        // Runs the handler by hand so that the number beside the bar is brought up to date even
        // when the bar already stood at this value.
        if (bar->Change) bar->Change();
        break;
      }
    }
  }
  if (part == Fill::First) DrawPuck();
  if (part == Fill::Second) {
    // Any stored value other than 1 or 2 leaves both buttons as they were.
    if (r.PbpOption == 1) PBPOption[1].SetValue(true);
    if (r.PbpOption == 2) PBPOption[2].SetValue(true);
  }
}

// Runs the stages in a fixed order: values held in memory, first reload, First, the game's neutral
// site, the full load, Second, zoom and teams, and the scroll bars last. Moving a stage across a
// reload changes which values it shows.
void QVGAMEsetup::Form_Activate() {
  auto& p = league::Program();
  GameSetupState& gs = GameSetup();
  engine::GameState& g = engine::Game();
  {
    // These volumes and the anthem box are shown from the record before the reloads below can
    // replace it. No later stage fills them again, so Ok writes back what was put here or what the
    // user changed since.
    const league::SetupRecord& held = league::Settings().ProgramSetup;
    for (std::size_t i = 0; i < Settings().size(); ++i) {
      const Setting& s = Settings()[i];
      if (!FromMemory(s.control)) continue;
      if (s.kind == Setting::Check)
        static_cast<ui::CheckBox*>(settingControls_[i].get())->SetValue(s.get(held) == 1 ? 1 : 0);
      else
        static_cast<ui::ScrollBar*>(settingControls_[i].get())->SetValue(std::clamp(s.get(held), 0, s.maximum));
    }
  }
  GameFolderLabel.SetCaption("Game Folder: " + p.ProgramFolder);
  g.GameStopFlag = "N";
  engine::ShownGame().NoRinkPictures = 0;
  league::LoadSetupRecord();
  // The rules are needed just below for AllGamesNeutralIce, which is read only while a game is in
  // progress.
  if (p.GameInProgress == "Y") league::LoadRules();
  FillFromSetup(Fill::First);
  const bool inGame = p.GameInProgress == "Y";
  NeutralCheck.SetVisible(inGame);
  for (int side = 1; side <= 2; ++side) CoachFrame[side].SetVisible(inGame);
  ZoomOption[1].SetEnabled(inGame);
  ZoomOption[2].SetEnabled(inGame);
  ZoomList.SetEnabled(inGame);
  if (inGame) {
    // Takes away a tick that came from an earlier game's schedule, so that it does not carry over
    // to this game. A tick the user made stays.
    if (neutralTickedBySchedule_) NeutralCheck.SetValue(0);
    neutralTickedBySchedule_ = false;
    g.NeutralIce = NeutralCheck.Value() == 1 ? "Y" : "N";
    if (league::Rules().AllGamesNeutralIce == 1) {
      NeutralCheck.SetValue(1);
      g.NeutralIce = "Y";
    }
    // Schedule entries count from 1, so 0 means there is no entry to look up.
    const int game = p.SelectedGame;
    // The box shows the scheduled neutral site, so that Ok keeps it.
    if (game > 0 && game <= league::ScheduleTables().ScheduleCount &&
        league::ScheduleTables().Schedule[game].NeutralIce == 1) {
      // The flag is set only when the schedule adds the tick, so a box that was already ticked is
      // not cleared next time. It is set after SetValue, so a Click raised by that call could not
      // reset it.
      if (NeutralCheck.Value() != 1) {
        NeutralCheck.SetValue(1);
        neutralTickedBySchedule_ = true;
      }
      g.NeutralIce = "Y";
    }
    // Once the game screen is shown the site can no longer be changed here.
    NeutralCheck.SetEnabled(p.GameScreenShown != "Y");
  }
  g.PendingAction = "NONE";
  // The full load: its range repairs, the rules, the record written back.
  // Then the options' own markers again: a file never saved with them would
  // otherwise take the choices made here with their markers unset, and the
  // next reload would put those choices back to their defaults.
  league::LoadSetup();
  league::LoadSetupRecord();
  SetMousePointer(ui::vbDefault);
  FillFromSetup(Fill::Second);
  // Zoom goes back to "No" on each activation. The handler is also called directly, so that the
  // action and the list are reset even if setting the button raises no click.
  ZoomOption[1].SetValue(true);
  ZoomOption_Click(1);
  Frame4.SetEnabled(!(gs.ZoomLocked == 1 || p.InternetClient == "Y"));
  for (int side = 1; side <= 2; ++side) {
    const int team = p.GameTeam[static_cast<std::size_t>(side)];
    // A side without a valid team number keeps its label as it was, and the team table is not
    // indexed.
    if (league::IsTeamNumber(team)) {
      const league::TeamRecord& t = league::Teams().LeagueTeams[team];
      TeamLabel[side]->SetCaption(league::Trim(t.City.str()));
      TeamLabel[side]->SetBackColor(t.HomeBackColor);
      TeamLabel[side]->SetForeColor(t.HomeForeColor);
    }
    // Only "C" means computer; any other value selects the human button.
    if (p.SideControl[static_cast<std::size_t>(side)] == "C")
      ComputerOption[side]->SetValue(true);
    else
      HumanOption[side]->SetValue(true);
    CoachFrame[side].SetEnabled(!(p.InternetHost == "Y" || p.InternetClient == "Y"));
  }
  // The bars' handlers write back into the record, so this comes after both reloads; a later
  // reload would undo the range repairs.
  FillFromSetup(Fill::Scrolls);
  ZoomList.Clear();
  for (const std::string& t : ZoomTargets()) ZoomList.AddItem(t);
  ZoomList.SetEnabled(false);
  // A local internet side is set: who coaches which side is settled.
  const bool localSide = engine::ShownGame().LocalSlotB != 0;
  for (int side = 1; side <= 2; ++side) {
    HumanOption[side]->SetEnabled(!localSide);
    ComputerOption[side]->SetEnabled(!localSide);
  }
}

// Choosing "Yes" only opens the list. PendingAction stays "NONE" until a target is picked, so Ok
// without a pick does not zoom.
void QVGAMEsetup::ZoomOption_Click(int index) {
  if (index == 1) {
    engine::Game().PendingAction = "NONE";
    ZoomList.SetEnabled(false);
  } else {
    ZoomList.SetEnabled(true);
  }
}

void QVGAMEsetup::ZoomList_Click() {
  if (ZoomList.ListIndex() < 0) return;
  engine::GameState& g = engine::Game();
  g.PendingAction = ZoomList.List(ZoomList.ListIndex());
  // The check applies only once the game screen is shown. Before that the period and clock do not
  // belong to a game being played here, so every target is accepted.
  if (league::Program().GameScreenShown == "Y" && ZoomTargetPassed(g.PendingAction, g.Period, g.ClockSeconds)) {
    ui::MsgBox("Invalid Zoom Choice!", ui::vbOKOnly, "Invalid Zoom Choice!");
    g.PendingAction = "NONE";
  }
}

void QVGAMEsetup::PuckColourCommand_Click(bool border) {
  league::SetupRecord& r = league::Settings().ProgramSetup;
  // Works on a local copy, and the record takes the colour only when the dialog returns true, so
  // cancelling leaves it unchanged.
  long colour = border ? r.PuckBorderColor : r.PuckBackColor;
  CommonDialog1.SetColor(colour);
  if (ui::TheHost().ChooseColour(colour)) (border ? r.PuckBorderColor : r.PuckBackColor) = static_cast<league::Long>(colour);
  DrawPuck();
}

// Keeps the two sound boxes from being ticked together: ticking one clears the other. Unticking
// clears nothing, so both can be off.
void QVGAMEsetup::SoundBox_MouseUp(bool allSounds) {
  auto* all = static_cast<ui::CheckBox*>(SettingControl("SoundCheck"));
  auto* home = static_cast<ui::CheckBox*>(SettingControl("GoalSoundEffectsOnlyCheck"));
  if (allSounds && all->Value() == 1) home->SetValue(0);
  if (!allSounds && home->Value() == 1) all->SetValue(0);
}

// Carries out Ok in an order that matters: the controls go into the record first, then the sides,
// since the new game, the NoDisplay flag and the save all come after them. The start command is
// worked out last, once an internet game has been agreed.
void QVGAMEsetup::SaveGameSetupCommand_Click() {
  auto& p = league::Program();
  engine::GameState& g = engine::Game();
  GameSetupState& gs = GameSetup();
  league::SetupRecord& r = league::Settings().ProgramSetup;
  p.NewsStale = "Y";
  r.PbpOption = static_cast<league::Byte>(PBPOption[1].Value() ? 1 : 2);
  // With a zoom waiting, the screen callbacks run while PendingAction reads "NONE", and the target
  // is put back afterwards.
  if (g.PendingAction != "NONE") {
    SetMousePointer(ui::vbHourglass);
    const std::string pending = g.PendingAction;
    g.PendingAction = "NONE";
    if (gs.RefreshGameScreen) gs.RefreshGameScreen();
    if (gs.FillTeamLineupGrid) gs.FillTeamLineupGrid();
    g.PendingAction = pending;
    for (int side = 1; side <= 2; ++side) {
      if (g.SkatersOnIce[side] == 0) g.SkatersOnIce[side] = 5;  // the engine's name for the coach's setting
      g.SideSettingB[side] = 1;
      g.SideSettingC[side] = 1;
    }
  }
  for (std::size_t i = 0; i < Settings().size(); ++i) {
    const Setting& s = Settings()[i];
    // The Change handlers have already stored these bars. Lists marked as immediate are still
    // written below, which stores the same value again.
    if (s.atOnce && s.kind == Setting::Scroll) continue;
    ui::Control* c = settingControls_[i].get();
    switch (s.kind) {
      case Setting::Check:
        s.set(r, static_cast<ui::CheckBox*>(c)->Value() == 1 ? 1 : 0);
        break;
      case Setting::List: {
        const int index = static_cast<ui::ComboBox*>(c)->ListIndex();
        // With nothing selected the stored value is left alone. This matters for a value outside
        // the list, which FillFromSetup could not show.
        if (index >= 0) s.set(r, index + s.offset);
        break;
      }
      case Setting::Scroll:
        s.set(r, static_cast<ui::ScrollBar*>(c)->Value());
        break;
    }
  }
  for (int side = 1; side <= 2; ++side)
    p.SideControl[static_cast<std::size_t>(side)] = ComputerOption[side]->Value() ? "C" : "H";
  // Only a game in progress that has not reached the game screen is set up anew; one already on
  // screen keeps its state.
  if (p.GameInProgress == "Y" && p.GameScreenShown != "Y" && gs.InitNewGame) {
    // The new game keeps the zoom target just chosen for it.
    const std::string pending = g.PendingAction;
    gs.InitNewGame();
    g.PendingAction = pending;
  }
  // Display is turned off only when both sides are computer-run, InstantPlay is 0 and no zoom is
  // waiting. One human side or a chosen target is enough to keep it on.
  g.NoDisplay = p.SideControl[1] == "C" && p.SideControl[2] == "C" && r.InstantPlay == 0 && g.PendingAction == "NONE" ? 1 : 0;
  // The record is saved before the internet step, so the preferences are kept even if that step is
  // cancelled.
  league::SaveSetup();
  // An internet game starts once the client has it, on the side chosen for
  // it; a cancelled choice keeps the window open, all above done.
  if (p.InternetHost == "Y" && (p.GameScreenShown != "Y" || p.InternetGame == "Y") && gs.SetUpInternetGame &&
      !gs.SetUpInternetGame()) {
    ui::Beep();
    return;
  }
  // The game takes its site from the box, which is why Form_Activate ticks the box for a scheduled
  // neutral game instead of only setting the state.
  g.NeutralIce = NeutralCheck.Value() == 1 ? "Y" : "N";
  league::LoadRules();
  // The game screen's start command: offered for a watched computer game
  // and for a zoom-ahead; a game in progress with a human side waits for a call.
  const bool watchedComputerGame = p.SideControl[1] == "C" && p.SideControl[2] == "C" && r.InstantPlay == 1;
  // The same button reads "Continue" when the game screen is already up and "Start" otherwise.
  auto offerStart = [&] {
    g.PauseVisible = 1;
    g.PauseCaption = p.GameScreenShown == "Y" ? "Continue" : "Start";
    g.PauseGreen = 1;
  };
  if (p.GameInProgress == "Y") {
    // Hidden first and offered again only for a watched game or a zoom, so an earlier offer does
    // not linger for a game with a human side.
    g.PauseVisible = 0;
    if (watchedComputerGame || g.PendingAction != "NONE") offerStart();
  }
  // Covers a watched pairing when no game is in progress; otherwise it repeats the offer just
  // made, to the same effect.
  if (watchedComputerGame) offerStart();
  if (p.GameInProgress == "Y") {
    g.SavedSideControl[1] = p.SideControl[1];
    g.SavedSideControl[2] = p.SideControl[2];
  }
  // The window is hidden rather than destroyed, so the neutral tick and the note of who made it
  // last until the next activation.
  Hide();
}

namespace {
// Holds the single window in a function static, made when first asked for and shared by the four
// functions below.
ui::FormSlot<QVGAMEsetup>& Slot() {
  static ui::FormSlot<QVGAMEsetup> slot;
  return slot;
}
}  // namespace

QVGAMEsetup& GameOptionsWindow() { return Slot()(); }
// Exists is tested first, so asking whether the window is shown does not reach for a window that
// is not there.
bool GameOptionsWindowShown() { return Slot().Exists() && GameOptionsWindow().Visible(); }
void ResetGameOptionsWindow() { Slot().Reset(); }
void ShowGameOptions() { GameOptionsWindow().Show(ui::vbModal); }

}  // namespace gamesetup
