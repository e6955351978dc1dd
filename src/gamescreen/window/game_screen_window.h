// The game screen QvGamescreen, "Team vs Team": one game at a time watched
// and coached. The scoreboard, the rink with the player markers, the
// play-by-play rows, the play box with its play-call panels, the line-change
// panel, the tabbed lineup and statistics panel, the pop-ups, the chat panel,
// the media players and the menus. The other parts of the screen draw into
// these controls through GameScreenForm().
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "league/player_record.h"
#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace gamescreen {

// Design size of the window: the client area, and the outer height the load
// step's formulas take as the design height.
inline constexpr double kDesignClientWidth = 14730;
inline constexpr double kDesignClientHeight = 10800;
inline constexpr double kDesignHeight = 11685;
inline constexpr int kPbpRows = 25;        // PbpLabel 0..25
inline constexpr int kTickerLabels = 300;  // TickerLabel 0..300
inline constexpr int kPenaltyBoxRows = 20;
inline constexpr int kMarkers = 12;        // oLab 1..12

inline bool IsSide(int side) { return side == 1 || side == 2; }

// What the window takes from the main window: its icon and two pictures.
struct GameScreenHooks {
  std::string Icon;
  std::string LeaderPicture;  // the play-by-play panel's background
  std::string SkateImage;     // the team logo placeholder
  // Windows the screen opens over itself, by name ("QVROSTER", the
  // strategy and rules editors, reports): the main window's links. Unset
  // (tests without a main window): the pre-game roster step is skipped.
  std::function<void(const std::string& window)> OpenWindow;
  // Stands in for the quick-substitution window (tests); unset: the window.
  std::function<void()> QuickSub;
  // Opens the report text file by ReportKind (the report viewer).
  std::function<void()> ShowReport;
  // The league rules window, opened to be read only: rules changed in the
  // middle of a game would leave it inconsistent.
  std::function<void()> ShowRules;
};

// Shows a window of another part over the screen through the main window's
// links.
void OpenLinkedWindow(const std::string& window);
// Opens one of the manuals in the program folder with the desktop's viewer,
// or says it cannot be found (a file under 100 bytes counts as missing).
void OpenManual(const std::string& fileName);
GameScreenHooks& GameScreenLinks();

// A media player of the window. It sits off the window and sounds the file
// it is given; the sound itself goes through the platform layer.
class MediaPlayer {
 public:
  explicit MediaPlayer(std::string name) : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }
  double Left() const { return left_; }
  double Top() const { return top_; }
  void Move(double left, double top) {
    left_ = left;
    top_ = top;
  }
  // The file sounding (or to sound), "" for none.
  std::string URL;
  int Volume = 100;

 private:
  std::string name_;
  double left_ = 0, top_ = 0;
};

// The resize control: keeps the position and size of every control
// proportional to the client area. Each change of the client area scales the
// controls as they stand then, so what the screen's parts placed since stays
// placed; controls parked off the window, and those inside a container with a
// scale of its own (its inner units do not change with its size), are left.
class ProportionalResize {
 public:
  void Record(double clientWidth, double clientHeight, std::vector<const ui::Control*> ownScale);
  void Apply(ui::Form& form);

 private:
  bool InsideOwnScale(const ui::Control& c) const;
  std::vector<const ui::Control*> ownScale_;
  double clientWidth_ = 0, clientHeight_ = 0;
};

// The player a marker (1..12) stands for: side, on-ice position and roster
// slot (0: nobody). A pending change shows the players before it; in a
// shootout every skater marker shows the shooter and the goalie marker the
// defending side's goalie.
struct CardPlayer {
  int side = 0, position = 0, slot = 0;
};
CardPlayer PlayerOfMarker(int index);
// The player card's line of this game: goals, shots, assists, penalty
// minutes, hits, fights, blocks and giveaways; a goalie's goals allowed and
// saves, with his great saves when he has any.
std::string PlayerCardStats(const league::StatLine& s, int fights, bool goalie, int greatSaves = 0);
// The rating lines of a member on the lineup card (lines end in "\r").
std::string LineupCardRatings(const league::PlayerRecord& p, int energy, bool forward, bool hideRatings);
// A rating in tenths on the card: "Offense 8.5", "Offense 10+" above 100.
std::string RatingText(const char* what, int rating);
// Reads the report text file into the report lines from entry 1 for the box
// score pop-up; past 9999 lines each further one overwrites entry 9999.
// Returns the count of entries filled.
int ReadBoxPopupLines();

class QvGamescreen : public ui::Form {
 public:
  QvGamescreen();
  ~QvGamescreen() override;

  // --- Scoreboard strip.
  ui::PictureBox ScoreboardPicture{*this, "ScoreboardPicture"};
  ui::ControlArray<ui::Label> TeamLabel{ScoreboardPicture, "TeamLabel"};
  ui::ControlArray<ui::Image> TeamImage{ScoreboardPicture, "TeamImage"};
  ui::ControlArray<ui::Shape> TeamBorder{ScoreboardPicture, "TeamBorder"};
  ui::ControlArray<ui::Label> ShotsLabel{ScoreboardPicture, "ShotsLabel"};
  ui::ControlArray<ui::Label> PowerPlayLabel{ScoreboardPicture, "PowerPlayLabel"};
  ui::Label PeriodLabel{ScoreboardPicture, "PeriodLabel"};
  ui::Label ClockLabel{ScoreboardPicture, "ClockLabel"};
  ui::Label IceStatusLabel{ScoreboardPicture, "IceStatusLabel"};
  ui::Label IceQualityLabel{ScoreboardPicture, "IceQualityLabel"};
  ui::Label IntimidationLabel{ScoreboardPicture, "IntimidationLabel"};
  ui::Label PowerPlayShotsLabel{ScoreboardPicture, "PowerPlayShotsLabel"};
  ui::Shape ControlShape{ScoreboardPicture, "ControlShape"};
  ui::ControlArray<ui::Label> PenaltyBoxLabel{ScoreboardPicture, "PenaltyBoxLabel"};
  ui::ControlArray<ui::Image> PenaltyGuyImage{ScoreboardPicture, "PenaltyGuyImage"};

  // --- The rink.
  ui::PictureBox IcePicture{*this, "IcePicture"};
  ui::Image IceImage{IcePicture, "IceImage"};
  ui::ControlArray<ui::Shape> OlabShape{IcePicture, "OlabShape"};
  ui::ControlArray<ui::Image> OlabImage{IcePicture, "OlabImage"};
  ui::ControlArray<ui::Label> oLab{IcePicture, "oLab"};
  ui::Label oLabDummy{IcePicture, "oLabDummy"};
  ui::Shape PuckShape{IcePicture, "PuckShape"};
  ui::Shape GoalLamp{IcePicture, "GoalLamp"};
  ui::Shape RoundLampShape{IcePicture, "RoundLampShape"};
  ui::ControlArray<ui::Shape> BloodShape{IcePicture, "BloodShape"};
  ui::Label TurnoverIcon{IcePicture, "TurnoverIcon"};
  ui::Label LineChangePendingLabel{IcePicture, "LineChangePendingLabel"};
  ui::Image Image4{IcePicture, "Image4"};
  ui::PictureBox LightsOutPicture{IcePicture, "LightsOutPicture"};
  ui::CommandButton PauseCommand{IcePicture, "PauseCommand"};
  ui::PictureBox MouseOverPicture{IcePicture, "MouseOverPicture"};
  ui::Label MouseOverLabel{MouseOverPicture, "MouseOverLabel"};
  ui::Label MouseOverAbbrevLabel{MouseOverPicture, "MouseOverAbbrevLabel"};
  ui::Label MouseOverOffenseLabel{MouseOverPicture, "MouseOverOffenseLabel"};
  ui::Label MouseOverDefenseLabel{MouseOverPicture, "MouseOverDefenseLabel"};
  ui::Label MouseOverFaceoffLabel{MouseOverPicture, "MouseOverFaceoffLabel"};
  ui::Label MouseOverSportsmanshipLabel{MouseOverPicture, "MouseOverSportsmanshipLabel"};
  ui::Label MouseOverTodayLabel{MouseOverPicture, "MouseOverTodayLabel"};
  ui::Image MouseOverImage{MouseOverPicture, "MouseOverImage"};
  ui::Line MouseOverAccentLine{MouseOverPicture, "MouseOverAccentLine"};
  ui::PictureBox PlayerShootPicture{IcePicture, "PlayerShootPicture"};
  ui::Grid PlayerShootGrid{PlayerShootPicture, "PlayerShootGrid"};
  ui::Label PlayerShootLabel{PlayerShootPicture, "PlayerShootLabel"};
  ui::Label PlayerShootAbbrevLabel{PlayerShootPicture, "PlayerShootAbbrevLabel"};
  ui::Label PlayerShootRatingLabel{PlayerShootPicture, "PlayerShootRatingLabel"};
  ui::Label TeamPlayerShootLabel{PlayerShootPicture, "TeamPlayerShootLabel"};
  ui::Image PlayerShootImage{PlayerShootPicture, "PlayerShootImage"};

  // --- Play-by-play panel.
  ui::PictureBox PlayByPlayPicture{*this, "PlayByPlayPicture"};
  ui::Label PbpHeader{PlayByPlayPicture, "PbpHeader"};
  ui::Label ExtraPbpHeader{PlayByPlayPicture, "ExtraPbpHeader"};
  ui::ControlArray<ui::Label> PbpLabel{PlayByPlayPicture, "PbpLabel"};
  ui::ControlArray<ui::Label> PbpIconLabel{PlayByPlayPicture, "PbpIconLabel"};
  ui::Label PbpStatLabel{PlayByPlayPicture, "PbpStatLabel"};
  ui::Label PlayerReturnLabel{PlayByPlayPicture, "PlayerReturnLabel"};
  ui::CommandButton ClickToShootCommand{PlayByPlayPicture, "ClickToShootCommand"};
  ui::Frame ReplayFrame{PlayByPlayPicture, "ReplayFrame"};
  ui::ListBox ReplayList{ReplayFrame, "ReplayList"};
  ui::CommandButton HideReplayCommand{ReplayFrame, "HideReplayCommand"};
  ui::CommandButton Command4{PlayByPlayPicture, "Command4"};
  ui::CommandButton Command2{PlayByPlayPicture, "Command2"};

  // --- Play box: the play-call panels, stacked, and the command row.
  ui::PictureBox PlayBoxPicture{*this, "PlayBoxPicture"};
  ui::PictureBox ShooterPlayCallPicture{PlayBoxPicture, "ShooterPlayCallPicture"};
  ui::CommandButton ShootCommand{ShooterPlayCallPicture, "ShootCommand"};
  ui::CommandButton PenetrateCommand{ShooterPlayCallPicture, "PenetrateCommand"};
  ui::CommandButton PassCommand{ShooterPlayCallPicture, "PassCommand"};
  ui::CommandButton PassSafeCommand{ShooterPlayCallPicture, "PassSafeCommand"};
  ui::ControlArray<ui::Label> ShooterScoringLabel{ShooterPlayCallPicture, "ShooterScoringLabel"};
  ui::Image PlayerShootBoxImage{ShooterPlayCallPicture, "PlayerShootBoxImage"};
  ui::PictureBox RushPlayCallPicture{PlayBoxPicture, "RushPlayCallPicture"};
  ui::CommandButton RushCommand{RushPlayCallPicture, "RushCommand"};
  ui::CommandButton RushSetupCommand{RushPlayCallPicture, "RushSetupCommand"};
  ui::CommandButton RushClearCommand{RushPlayCallPicture, "RushClearCommand"};
  ui::Label RushLabel{RushPlayCallPicture, "RushLabel"};
  ui::Label RushPlayersLabel{RushPlayCallPicture, "RushPlayersLabel"};
  ui::Image RushImage{RushPlayCallPicture, "RushImage"};
  ui::PictureBox BalancedPlayCallPicture{PlayBoxPicture, "BalancedPlayCallPicture"};
  ui::ControlArray<ui::CommandButton> OffenseCommand{BalancedPlayCallPicture, "OffenseCommand"};
  ui::Label SelectHowToProceed{BalancedPlayCallPicture, "SelectHowToProceed"};
  ui::Label CoachLabel{BalancedPlayCallPicture, "CoachLabel"};
  ui::Image CoachImage{BalancedPlayCallPicture, "CoachImage"};
  ui::Image BalancedImage{BalancedPlayCallPicture, "BalancedImage"};
  ui::PictureBox OffensePlayCallPicture{PlayBoxPicture, "OffensePlayCallPicture"};
  ui::ListBox PlayCallList{OffensePlayCallPicture, "PlayCallList"};
  ui::CommandButton OffensePlayCallShootCommand{OffensePlayCallPicture, "OffensePlayCallShootCommand"};
  ui::CommandButton OffensePlayCallPassCommand{OffensePlayCallPicture, "OffensePlayCallPassCommand"};
  ui::CommandButton OffensePlayCallClearCommand{OffensePlayCallPicture, "OffensePlayCallClearCommand"};
  ui::CommandButton RetreatCommand{OffensePlayCallPicture, "RetreatCommand"};
  ui::CommandButton ContinueOffenseZoneCommand{OffensePlayCallPicture, "ContinueOffenseZoneCommand"};
  ui::Label OffenseZoneLabel{OffensePlayCallPicture, "OffenseZoneLabel"};
  ui::Image OffenseZoneImage{OffensePlayCallPicture, "OffenseZoneImage"};
  ui::Image OffenseZoneWrqImage{OffensePlayCallPicture, "OffenseZoneWrqImage"};
  ui::PictureBox PowerPlayPlayCallPicture{PlayBoxPicture, "PowerPlayPlayCallPicture"};
  ui::ControlArray<ui::CommandButton> PowerPlayCommand{PowerPlayPlayCallPicture, "PowerPlayCommand"};
  ui::Label PowerPlayCallLabel{PowerPlayPlayCallPicture, "PowerPlayCallLabel"};
  ui::Image PowerPlayImage{PowerPlayPlayCallPicture, "PowerPlayImage"};
  ui::PictureBox ShortHandPlayCallPicture{PlayBoxPicture, "ShortHandPlayCallPicture"};
  ui::ControlArray<ui::CommandButton> ShortHandCommand{ShortHandPlayCallPicture, "ShortHandCommand"};
  ui::Label ShorthandedLabel{ShortHandPlayCallPicture, "ShorthandedLabel"};
  ui::Image ShortHandImage{ShortHandPlayCallPicture, "ShortHandImage"};
  ui::PictureBox EmptyNetPlayCallPicture{PlayBoxPicture, "EmptyNetPlayCallPicture"};
  ui::CommandButton EmptyNetShootCommand{EmptyNetPlayCallPicture, "EmptyNetShootCommand"};
  ui::CommandButton EmptyNetAdvanceCommand{EmptyNetPlayCallPicture, "EmptyNetAdvanceCommand"};
  ui::CommandButton EmptyNetClearCommand{EmptyNetPlayCallPicture, "EmptyNetClearCommand"};
  ui::Label EmptyNetLabel{EmptyNetPlayCallPicture, "EmptyNetLabel"};
  ui::Image EmptyNetImage{EmptyNetPlayCallPicture, "EmptyNetImage"};
  ui::PictureBox PenaltyShotPlayCallPicture{PlayBoxPicture, "PenaltyShotPlayCallPicture"};
  ui::CommandButton PenaltyShotCommand{PenaltyShotPlayCallPicture, "PenaltyShotCommand"};
  ui::Label PenaltyShotLabel{PenaltyShotPlayCallPicture, "PenaltyShotLabel"};
  ui::Label PenaltyShotPlayerLabel{PenaltyShotPlayCallPicture, "PenaltyShotPlayerLabel"};
  ui::Image PenaltyShotImage{PenaltyShotPlayCallPicture, "PenaltyShotImage"};
  ui::PictureBox PenaltyShootoutContinuePicture{PlayBoxPicture, "PenaltyShootoutContinuePicture"};
  ui::CommandButton PenaltyShootoutContinueCommand{PenaltyShootoutContinuePicture, "PenaltyShootoutContinueCommand"};
  ui::Label PenaltyShootoutContinueLabel{PenaltyShootoutContinuePicture, "PenaltyShootoutContinueLabel"};
  ui::Label Label6{PenaltyShootoutContinuePicture, "Label6"};
  ui::PictureBox ShootOutPlayCallPicture{PlayBoxPicture, "ShootOutPlayCallPicture"};
  ui::CommandButton ShootOutCommand{ShootOutPlayCallPicture, "ShootOutCommand"};
  ui::ComboBox ShootOutList{ShootOutPlayCallPicture, "ShootOutList"};
  ui::Label ShootOutRoundLabel{ShootOutPlayCallPicture, "ShootOutRoundLabel"};
  ui::Image ShootOutImage{ShootOutPlayCallPicture, "ShootOutImage"};
  ui::PictureBox HidePicture{PlayBoxPicture, "HidePicture"};
  ui::ControlArray<ui::Label> HideTeamLabel{HidePicture, "HideTeamLabel"};
  ui::Image Image2{HidePicture, "Image2"};
  ui::Frame PlayCallFrame{PlayBoxPicture, "PlayCallFrame"};
  ui::CommandButton ContinueCommand{PlayCallFrame, "ContinueCommand"};
  ui::CommandButton TimeoutCommand{PlayCallFrame, "TimeoutCommand"};
  ui::CommandButton CPUCommand{PlayCallFrame, "CPUCommand"};
  ui::CommandButton StrategyCommand{PlayCallFrame, "StrategyCommand"};
  ui::CommandButton BoxCommand{PlayCallFrame, "BoxCommand"};
  ui::CommandButton SummaryCommand{PlayCallFrame, "SummaryCommand"};
  ui::CommandButton ReplayCommand{PlayCallFrame, "ReplayCommand"};
  ui::CommandButton SetupCommand{PlayCallFrame, "SetupCommand"};
  ui::Image LeagueLogoImage{PlayBoxPicture, "LeagueLogoImage"};
  ui::Image VantorImage{PlayBoxPicture, "VantorImage"};
  ui::Label PlayPotentialLabel{PlayBoxPicture, "PlayPotentialLabel"};

  // --- Line changes.
  ui::Frame LineChangeFrame{*this, "LineChangeFrame"};
  ui::Grid ForwardsGrid{LineChangeFrame, "ForwardsGrid"};
  ui::Grid DefensemenGrid{LineChangeFrame, "DefensemenGrid"};
  ui::Grid ForwardsGridHeader{LineChangeFrame, "ForwardsGridHeader"};
  ui::Grid DefensemenGridHeader{LineChangeFrame, "DefensemenGridHeader"};
  ui::ControlArray<ui::CheckBox> AutoLinesCheck{LineChangeFrame, "AutoLinesCheck"};
  ui::CommandButton RollLinesCommand{LineChangeFrame, "RollLinesCommand"};
  ui::CommandButton PullGoalieCommand{LineChangeFrame, "PullGoalieCommand"};
  ui::CommandButton CancelLineChangesCommand{LineChangeFrame, "CancelLineChangesCommand"};
  ui::Label LineChangeLabel{LineChangeFrame, "LineChangeLabel"};

  // --- The tabbed lineup and statistics panel.
  ui::TabControl LineupTab{*this, "LineupTab", 8};
  ui::ControlArray<ui::Grid> TeamGrid{LineupTab, "TeamGrid"};
  ui::ControlArray<ui::Grid> TeamRatingGrid{LineupTab, "TeamRatingGrid"};
  ui::ControlArray<ui::Grid> PenaltyBoxGrid{LineupTab, "PenaltyBoxGrid"};
  ui::Frame OffenseCoachFrame{LineupTab, "OffenseCoachFrame"};
  ui::ComboBox OffenseSystemList{OffenseCoachFrame, "OffenseSystemList"};
  ui::ScrollBar OffenseZoneScroll{OffenseCoachFrame, "OffenseZoneScroll"};
  ui::Label Label10{OffenseCoachFrame, "Label10"};
  ui::ControlArray<ui::Label> Label1{OffenseCoachFrame, "Label1"};
  ui::Frame DefenseCoachFrame{LineupTab, "DefenseCoachFrame"};
  ui::ScrollBar AggressivenessScroll{DefenseCoachFrame, "AggressivenessScroll"};
  ui::ScrollBar ForecheckScroll{DefenseCoachFrame, "ForecheckScroll"};
  ui::ScrollBar DefDepthScroll{DefenseCoachFrame, "DefDepthScroll"};
  ui::Label ForecheckLabel{DefenseCoachFrame, "ForecheckLabel"};
  ui::Label CoachTabStrengthLabel{DefenseCoachFrame, "CoachTabStrengthLabel"};
  ui::Label Label11{DefenseCoachFrame, "Label11"};
  ui::Frame Frame1{LineupTab, "Frame1"};
  ui::ControlArray<ui::ComboBox> ShadowOffenseList{Frame1, "ShadowOffenseList"};
  ui::ControlArray<ui::ComboBox> ShadowDefenseList{Frame1, "ShadowDefenseList"};
  ui::Label Label7{Frame1, "Label7"};
  ui::Label Label8{Frame1, "Label8"};
  ui::CheckBox ChangesApplyCheck{LineupTab, "ChangesApplyCheck"};
  ui::Frame TeamCompareFrame{LineupTab, "TeamCompareFrame"};
  ui::ControlArray<ui::Label> TeamOffenseLabel{TeamCompareFrame, "TeamOffenseLabel"};
  ui::ControlArray<ui::Label> TeamDefenseLabel{TeamCompareFrame, "TeamDefenseLabel"};
  ui::ControlArray<ui::Label> TeamCompareAbbrev{TeamCompareFrame, "TeamCompareAbbrev"};
  ui::Grid AnalGrid{LineupTab, "AnalGrid"};
  ui::PictureBox AnalNotAvailableForInteretPicture{LineupTab, "AnalNotAvailableForInteretPicture"};
  ui::Label Label2{AnalNotAvailableForInteretPicture, "Label2"};
  ui::Image Image3{AnalNotAvailableForInteretPicture, "Image3"};
  ui::Label Label12{LineupTab, "Label12"};
  ui::Image Image1{LineupTab, "Image1"};
  ui::ControlArray<ui::Grid> SkaterStatGrid{LineupTab, "SkaterStatGrid"};
  ui::PictureBox TickerPicture{LineupTab, "TickerPicture"};
  ui::ControlArray<ui::Label> TickerLabel{TickerPicture, "TickerLabel"};
  ui::ScrollBar TickerScroll{TickerPicture, "TickerScroll", false};
  ui::Label TickerNotAvailableLabel{LineupTab, "TickerNotAvailableLabel"};

  // --- Pre-game starting lineups.
  ui::PictureBox StartingLineupPicture{*this, "StartingLineupPicture"};
  ui::ControlArray<ui::Frame> StartingFrame{StartingLineupPicture, "StartingFrame"};
  ui::ControlArray<ui::Label> StartingTeamLabel{StartingLineupPicture, "StartingTeamLabel"};
  ui::ControlArray<ui::Label> StartingCoachLabel{StartingLineupPicture, "StartingCoachLabel"};
  ui::ControlArray<ui::Image> StartingTeamImage{StartingLineupPicture, "StartingTeamImage"};
  ui::ControlArray<ui::Image> UniformImage{StartingLineupPicture, "UniformImage"};
  ui::ControlArray<ui::Image> StartingImage{StartingLineupPicture, "StartingImage"};
  ui::ControlArray<ui::Label> StartingPlayerLabel{StartingLineupPicture, "StartingPlayerLabel"};
  ui::ControlArray<ui::Label> StartingPlayerText{StartingLineupPicture, "StartingPlayerText"};
  ui::CommandButton HideStartingLineupCommand{StartingLineupPicture, "HideStartingLineupCommand"};

  // --- Pop-up of a line over the line-change grids.
  ui::PictureBox LineupMouseOverPicture{*this, "LineupMouseOverPicture"};
  ui::Grid LineupMouseOverGrid{LineupMouseOverPicture, "LineupMouseOverGrid"};
  ui::ControlArray<ui::Label> LineupMouseOverPlayerLabel{LineupMouseOverPicture, "LineupMouseOverPlayerLabel"};
  ui::ControlArray<ui::Label> LineupMouseOverRatingLabel{LineupMouseOverPicture, "LineupMouseOverRatingLabel"};
  ui::ControlArray<ui::Label> LineupMouseOverAbbrevLabel{LineupMouseOverPicture, "LineupMouseOverAbbrevLabel"};
  ui::ControlArray<ui::Image> LineupMouseOverPlayerImage{LineupMouseOverPicture, "LineupMouseOverPlayerImage"};
  ui::Label MouseOverTeamLineupLabel{LineupMouseOverPicture, "MouseOverTeamLineupLabel"};
  ui::Label XLineupMouseOverLabel{LineupMouseOverPicture, "XLineupMouseOverLabel"};

  // --- Live box score pop-up and power-play statistics box.
  ui::PictureBox MouseOverBoxPicture{*this, "MouseOverBoxPicture"};
  ui::PictureBox PowerPlayStatPicture{*this, "PowerPlayStatPicture"};
  ui::ControlArray<ui::Label> PowerPlayStatPictureLabel{PowerPlayStatPicture, "PowerPlayStatPictureLabel"};

  // --- Choice of an extra line or pair.
  ui::Frame ExtraForwardLineFrame{*this, "ExtraForwardLineFrame"};
  ui::ListBox ExtraForwardLineList{ExtraForwardLineFrame, "ExtraForwardLineList"};
  ui::Label xLabel1{ExtraForwardLineFrame, "xLabel1"};
  ui::Label Label3{ExtraForwardLineFrame, "Label3"};
  ui::Frame ExtraDefensePairFrame{*this, "ExtraDefensePairFrame"};
  ui::ListBox ExtraDefensePairList{ExtraDefensePairFrame, "ExtraDefensePairList"};
  ui::Label XLabel2{ExtraDefensePairFrame, "XLabel2"};
  ui::Label Label4{ExtraDefensePairFrame, "Label4"};
  ui::Label Label5{ExtraDefensePairFrame, "Label5"};

  // --- Chat of an internet game.
  ui::PictureBox ChatFrame{*this, "ChatFrame"};
  ui::ListBox ChatList{ChatFrame, "ChatList"};
  ui::TextBox ChatSendText{ChatFrame, "ChatSendText"};
  ui::CommandButton SendCommand{ChatFrame, "SendCommand"};
  ui::CommandButton ClearCommand{ChatFrame, "ClearCommand"};
  ui::CommandButton HideCommand{ChatFrame, "HideCommand"};

  // --- Penalty-call picture.
  ui::PictureBox PenaltyCalledPicture{*this, "PenaltyCalledPicture"};
  ui::Image VevudaRefImage{PenaltyCalledPicture, "VevudaRefImage"};

  // --- Top level.
  ui::Label PlayCallLabel{*this, "PlayCallLabel"};
  ui::ListBox KeyPressList{*this, "KeyPressList"};
  ui::CommandButton AltLCommand{*this, "AltLCommand"};
  ui::Timer KeyPressTimer{*this, "KeyPressTimer"};
  ui::Timer PlateTimer{*this, "PlateTimer"};
  // The pause window of a watched computer game: "Pause" shows for a moment
  // between plays, then the game goes on.
  ui::Timer PauseWindowTimer{*this, "PauseWindowTimer"};
  ui::ControlArray<ui::Grid> HorTeamGrid{*this, "HorTeamGrid"};
  ui::ControlArray<ui::Image> HorTeamImage{*this, "HorTeamImage"};
  ui::ControlArray<ui::Image> HiddenUniformImage{*this, "HiddenUniformImage"};
  ui::ControlArray<ui::Image> HorOlabImage{*this, "HorOlabImage"};
  ui::Image SpectatorImage{*this, "SpectatorImage"};
  ui::Grid ShootOutGrid{*this, "ShootOutGrid"};
  MediaPlayer AnthemPlayer{"AnthemPlayer"};
  MediaPlayer CrowdPlayer{"CrowdPlayer"};
  MediaPlayer ActionPlayer{"ActionPlayer"};
  ProportionalResize ReSize1;
  bool ResizesItsControls() const override { return true; }

  // --- Menus.
  ui::Menu RosterMenu{*this, "RosterMenu"};
  ui::Menu VisitorMenu{RosterMenu, "VisitorMenu"};
  ui::Menu HomeMenu{RosterMenu, "HomeMenu"};
  ui::Menu OptionsMenu{*this, "OptionsMenu"};
  ui::ControlArray<ui::Menu> OptionMenu{OptionsMenu, "OptionMenu"};
  ui::Menu MainZoomMenu{OptionsMenu, "MainZoomMenu"};
  ui::ControlArray<ui::Menu> ZoomMenu{MainZoomMenu, "ZoomMenu"};
  ui::Menu REPORTSMENU{*this, "REPORTSMENU"};
  ui::Menu BoxMenu{REPORTSMENU, "BoxMenu"};
  ui::Menu PLAYBYPLAYMENU{REPORTSMENU, "PLAYBYPLAYMENU"};
  ui::Menu SummaryMenu{REPORTSMENU, "SummaryMenu"};
  ui::Menu INTERNETMENU{*this, "INTERNETMENU"};
  ui::Menu ChatMenu{INTERNETMENU, "ChatMenu"};
  ui::Menu DisconnectMenu{INTERNETMENU, "DisconnectMenu"};
  ui::Menu InternetResetGameScreenMenu{INTERNETMENU, "InternetResetGameScreenMenu"};
  ui::Menu HelpMenu{*this, "HelpMenu"};
  ui::Menu ManualMenu{HelpMenu, "ManualMenu"};
  ui::Menu StrategyGuideMenu{HelpMenu, "StrategyGuideMenu"};

  // --- Public methods: the entry points the keyboard, the computer coach
  // and the host call as well as the buttons (they run the step without the
  // button guards).
  void ContinueRoutine();
  void BoxScoreView();
  void CPUcommandCalled();
  void EmptyNetAdvanceCommandCalled();
  void EmptyNetClearCommandCalled();
  void EmptyNetShootCommandCalled();
  void PenaltyShotCommandClicked();
  void OffenseCalledRetreat();
  void PowerPlayCommandCalled();
  void OffenseCommandClicked();
  void ShootoutCommandClicked();
  void ShortHandCommandCalled();
  void OffensePlayCallClearCommandCalled();
  void OffensePlayCallShootCommandCalled();
  void PassCommandCalled();
  void PassSafeCommandCalled();
  void PenetrateCalled();
  void PlayCallListChosen();
  void RushClearCalled();
  void RushCommandClicked();
  void OffenseCalledPass();
  void ShootCalled();
  void TimeoutCalled();
  void DisplayStartingLineupPicture();

  // --- Handlers.
  void Form_Click();
  void Form_MouseMove();
  void ContinueCommand_Click();
  void ContinueOffenseZoneCommand_Click();
  void CPUCommand_Click();
  void EmptyNetShootCommand_Click();
  void EmptyNetAdvanceCommand_Click();
  void EmptyNetClearCommand_Click();
  void RetreatCommand_Click();
  void PenaltyShotCommand_Click();
  void PenaltyShootoutContinueCommand_Click();
  void ShootOutCommand_Click();
  void ShootOutList_Click();
  void PowerPlayCommand_Click(int index);
  void ShortHandCommand_Click(int index);
  void OffenseCommand_Click(int index);
  void ShootCommand_Click();
  void PenetrateCommand_Click();
  void PassCommand_Click();
  void PassSafeCommand_Click();
  void RushCommand_Click();
  void RushSetupCommand_Click();
  void RushClearCommand_Click();
  void OffensePlayCallShootCommand_Click();
  void OffensePlayCallPassCommand_Click();
  void OffensePlayCallClearCommand_Click();
  void PlayCallList_DblClick();
  void TimeoutCommand_Click();
  void PullGoalieCommand_Click();
  void RollLinesCommand_Click();
  void oLab_Click(int index);
  void PauseCommand_Click();
  void HideStartingLineupCommand_Click();
  void SetupCommand_Click();
  void KeyPressTimer_Timer();
  void KeyPressList_KeyPress(int& keyAscii);
  void ClickToShootCommand_Click();
  void ClearCommand_Click();

  // Line changes.
  void ForwardsGrid_Click();
  void DefensemenGrid_Click();
  void ForwardsGridHeader_Click();
  void DefensemenGridHeader_Click();
  void CancelLineChangesCommand_Click();
  void AutoLinesCheck_Click(int index);
  void ChangesApplyCheck_Click();
  void ExtraForwardLineList_DblClick();
  void ExtraDefensePairList_DblClick();
  void LineupTab_Click();

  // The coach tab.
  void AggressivenessScroll_Change();
  void DefDepthScroll_Change();
  void ForecheckScroll_Change();
  void OffenseSystemList_Click();
  void OffenseZoneScroll_Change();
  void ShadowOffenseList_Click(int k);
  void ShadowDefenseList_Click(int k);

  // Menus and auxiliary commands.
  void HomeMenu_Click();
  void VisitorMenu_Click();
  void OptionMenu_Click(int index);
  void ZoomMenu_Click(int index);
  void BoxMenu_Click();
  void PLAYBYPLAYMENU_Click();
  void SummaryMenu_Click();
  void ChatMenu_Click();
  void InternetResetGameScreenMenu_Click();
  void ManualMenu_Click();
  void StrategyGuideMenu_Click();
  void BoxCommand_Click();
  void StrategyCommand_Click();
  void SummaryCommand_Click();
  void ReplayCommand_Click();
  void HideReplayCommand_Click();
  void HideCommand_Click();
  void xLabel1_Click();
  void PlateTimer_Timer();
  void PauseWindowTimer_Timer();
  void TickerScroll_Change();

  // Chat, and the windows of a side from the scoreboard and lineup grids.
  void SendCommand_Click();
  void TeamLabel_Click(int side);
  void TeamGrid_Click(int side);

  // Pop-ups.
  void DisplayPlayerMouseOver(const CardPlayer& player, double x, double y);
  void DisplayMouseOverBox();
  void oLab_MouseMove(int index);
  void OlabImage_MouseMove(int index);
  void HorOlabImage_MouseMove(int index);
  void ClockLabel_MouseMove();
  void ScoreboardPicture_MouseMove();
  // A mouse button pressed on the rink: the right one pops up the Options menu.
  void Rink_MouseDown(int button);
  void DisplayLineupMouseOverPicture(bool forwards, int column);
  void GridHeader_MouseMove(bool forwards, double x);

  // Draws the play box the engine left for the side to decide
  // (Game().Panel) and the line-change panel (Game().LinesPanel).
  void ShowPlayBox();
  void ShowLinesPanel();
  void ShowPotentialLine();
  void ShowPendingLineChange();

  // Guards of the play-call buttons: the other computer's turn in an
  // internet game, and a watched computer game running (PauseCommand shown).
  bool TurnGuard() const;
  bool PauseGuard() const;
  // Hands the offence commands' captions to the engine before a call.
  void KeepOffenseCaptions();

  // --- The window's own additions.
  // The text of the live box score pop-up.
  ui::Label MouseOverBoxText{MouseOverBoxPicture, "MouseOverBoxText"};

  // True once the load step completed; a window whose load failed never shows.
  bool LoadComplete() const { return loadComplete_; }
  // What went wrong in the last load, "" when it completed.
  const std::string& LoadFailure() const { return loadFailure_; }

  // An internet client's game whose host has gone: the game ends here, the
  // screen closes and nothing of the game is kept.
  void EndClientGame();
  // Host: the other computer has left and this computer's coach takes its
  // side; on that side's turn the coach decides at once.
  void ComputerTakesSide(int side);

  // --- redraw sections: what the end of the redraw needs of the window.
  // The keyboard goes to the play commands' key list when a command may be given.
  void FocusPlayList();
  // A refused command's message; the keys go back to the play-call list,
  // which the box took the focus from.
  void Refuse(const std::string& prompt, int buttons = 0, const std::string& title = "");  // 0: OK only

 protected:
  void Form_Load() override;
  void Form_Resize() override;
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Unload(int& cancel) override;

 private:
  // Runs one step of the game for a command, then shows the next decision.
  // A command that arrives while another still runs is refused.
  void RunStep(const std::function<void()>& step);
  // The engine's game ends with the closed window: at once, or, when the
  // window closed mid-play, once the engine's step has returned.
  void ResetClosedGame();
  void FinishClosedGame();
  bool ActivateOnce();
  bool PregameCeremony();
  void ChangeLines(bool header, bool forwards);
  void AfterLineChange(bool cancel);
  bool IcingAllows();
  bool LineChangeAllowed();
  void ToggleExtraList(int which);
  void ChooseExtraUnit(bool forwards);
  void ShowQuickSub();
  void PlaceCard(const ui::Control& marker, const CardPlayer& c, double bottomMargin);
  void OpenSideStrategy(int side);
  void WireHandlers();
  void WireLinkHandlers();
  void LoadRunTimeControls();
  bool loadComplete_ = false;
  std::string loadFailure_;
};

// The one game screen, made on first use and anew after it was closed.
QvGamescreen& GameScreenForm();
// Whether the game screen exists now (drawing code asks before reaching it).
bool GameScreenExists();
// Loads the game screen; false (after telling the user) when its load
// failed, and the window then is not shown.
bool LoadGameScreen();
// The forecheck label: "Forecheck: 1-2" for 4 of the regular 1..7 scale,
// "Forecheck: 2" for 3 of the penalty-kill 1..3 scale.
std::string ForecheckCaption(int value, bool penaltyKill);
// Drops the game screen (a new program state, or a test).
void ResetGameScreen();
// Makes a window owned elsewhere (the screenshot tool's) the game screen
// while it lives; nullptr goes back to the one made on first use.
void UseGameScreen(QvGamescreen* form);
// The game launchers' entry: shows the game screen modally.
void ShowGameScreen();

}  // namespace gamescreen
