/*
 * Redraws the whole game screen from the engine's game state. RefreshGameScreen is the way in: its
 * checks come first, then menus, layout, team labels, the situation, the play-call panel and the
 * scoreboard, and last the rink view and the shooter panels. An on-ice-only redraw skips
 * everything between the menus and the rink view. The steps share View().DisplayState, which
 * PeriodStartAndSituation sets, so whatever reads it must run after that step. The redraw also
 * writes to the game state (energy, side with the puck, manpower, shootout round), so it is more
 * than a painter. The other functions make captions, find media files and load the rink picture.
 */
#include "gamescreen/presentation/formations.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/game_state.h"
#include "engine/incidents/incidents.h"
#include "engine/lineups/lineups.h"
#include "engine/playbox/display_decisions.h"
#include "engine/state_screen.h"
#include "gamescreen/media_files.h"
#include "gamescreen/window/game_screen_window.h"
#include "gamescreen/panels/panels.h"
#include "gamescreen/presentation/play_panel_texts.h"
#include "gamescreen/redraw/redraw.h"
#include "gamescreen/redraw/vacant_positions.h"
#include "gamescreen/redraw/redraw_sections.h"
#include "gamescreen/video/rink_animations.h"
#include "gamescreen/redraw/screen_geometry.h"
#include "gamescreen/video/sound_effects.h"
#include "gamescreen/view_state.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/rules_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "teams/team_slots.h"
#include "ui/number_text.h"

namespace gamescreen {

namespace {

using league::Trim;

const league::SetupRecord& Setup() { return league::Settings().ProgramSetup; }

// Null for a side other than 1 or 2 and for a team number outside the league's range, so callers
// must test the result before they use it.
const league::TeamRecord* TeamOf(int side) {
  if (side != 1 && side != 2) return nullptr;
  const int team = league::Program().GameTeam[static_cast<std::size_t>(side)];
  return league::IsTeamNumber(team) ? &league::Teams().LeagueTeams[team] : nullptr;
}

std::string CityOf(int side) {
  const league::TeamRecord* t = TeamOf(side);
  return t != nullptr ? Trim(t->City.str()) : "";
}

// Season, city and record, as "2023-24 City(10-5-2-1)": wins, losses, ties, overtime losses. The
// record is left out in a game of type "E" and before the team has a result. A side without a team
// gives an empty string.
std::string TitlePart(int side) {
  const league::TeamRecord* t = TeamOf(side);
  if (t == nullptr) return "";
  const int year = t->SeasonYear;
  char years[32];
  // The second year keeps two digits across a century: 1999 gives (1999 + 1) % 100 = 0, printed as
  // "1999-00".
  std::snprintf(years, sizeof years, "%d-%02d", year, (year + 1) % 100);
  std::string text = std::string(years) + " " + Trim(t->City.str());
  const int games = t->Wins + t->Losses + t->Ties + t->OvertimeLosses;
  if (league::Program().GameType != "E" && games >= 1)
    text += "(" + std::to_string(t->Wins) + "-" + std::to_string(t->Losses) + "-" + std::to_string(t->Ties) + "-" +
            std::to_string(t->OvertimeLosses) + ")";
  return text;
}

void ShowMenus(QvGamescreen& f) {
  const league::SetupRecord& s = Setup();
  const league::ProgramState& p = league::Program();
  const engine::GameState& g = engine::Game();
  f.AnalGrid.SetVisible(false);
  f.LineChangeFrame.SetVisible(true);
  f.LineupTab.SetVisible(true);
  // The caption names the orientation a click would switch to, not the one in use.
  f.OptionMenu[0].SetCaption(s.VerticalRink == 0 ? "Switch To Vertical Rink" : "Switch To Horizontal Rink");
  f.OptionMenu[1].SetChecked(s.DisplayShotVideo != 0);
  f.OptionMenu[2].SetChecked(s.SoundOn != 0);
  f.OptionMenu[3].SetChecked(s.NarratorOn != 0);
  f.OptionMenu[6].SetEnabled(p.InternetHost != "Y" && p.InternetClient != "Y");
  for (int item = 0; item <= 12; ++item) f.ZoomMenu[item].SetEnabled(ZoomItemEnabled(item, g.Period, g.ClockSeconds));
  View().NameLabelMode = s.HorizontalPlayerLabels == 4 ? 1 : 0;
}

// The photo folder ends in a separator, both sides' uniforms, and the puck
// carrier's on-ice position when the play left none.
void ShowFolderUniformsAndCarrier() {
  league::ProgramState& p = league::Program();
  engine::GameState& g = engine::Game();
  EndPhotoFolderWithSeparator();
  for (int side = 1; side <= 2; ++side) ShowGameUniforms(side);
  p.SideSlot = 3;
  // Zero means no position is known. The carrier is looked for among the six on-ice places of the
  // side with the puck; if he is in none of them, PlayStep stays 0.
  if (g.PlayStep == 0 && IsSide(g.PuckSide))
    for (int position = 1; position <= 6; ++position)
      if (g.OnIce(position, g.PuckSide) == g.ShooterSlot) g.PlayStep = position;
}

// The play box's logos, the analysis picture, the league logo and the
// penalty-called picture.
void ShowPanelPictures(QvGamescreen& f) {
  ui::Image& fans = f.SpectatorImage;
  // The picture keeps its 2873 to 925 proportions, so its width follows from its height, and it
  // needs that width before it can be centred on the line-change frame.
  fans.SetWidth(fans.Height() * 2873 / 925);
  fans.Move(f.LineChangeFrame.Left() + f.LineChangeFrame.Width() / 2 - fans.Width() / 2,
            f.LineChangeFrame.Top() + (f.LineChangeFrame.Height() - fans.Height()) / 2);
  f.Image1.SetVisible(f.LineupTab.Tab() == 3);
  // Logos are four fifths of the potential line's width and 0.285 of their own width high: a label
  // 2000 wide gives a logo of 1600 by 456. VantorImage is sized first because the league logo is
  // centred on it and Image2 and Image3 copy its width.
  const double logoWidth = f.PlayPotentialLabel.Width() * 0.8;
  f.VantorImage.SetWidth(logoWidth);
  f.VantorImage.SetHeight(logoWidth * 0.285);
  f.VantorImage.SetLeft(f.PlayBoxPicture.Width() / 2 - logoWidth / 2);
  f.LeagueLogoImage.SetWidth(f.LeagueLogoImage.Height());
  f.LeagueLogoImage.SetLeft(f.VantorImage.Left() + f.VantorImage.Width() / 2 - f.LeagueLogoImage.Width() / 2);
  ShowGameLeagueLogo();
  f.OffenseZoneWrqImage.SetWidth(logoWidth);
  f.OffenseZoneWrqImage.SetHeight(logoWidth * 0.285);
  f.OffenseZoneWrqImage.SetLeft(f.PlayBoxPicture.Width() / 2 - logoWidth / 2);
  f.Image2.SetWidth(f.VantorImage.Width());
  f.Image2.SetHeight(f.Image2.Width() * 0.285);
  f.Image2.SetLeft(f.HidePicture.Width() / 2 - f.Image2.Width() / 2);
  f.Image3.SetWidth(f.VantorImage.Width());
  f.Image3.SetHeight(f.Image3.Width() * 0.285);
  f.Image3.SetLeft(f.AnalNotAvailableForInteretPicture.Width() / 2 - f.Image3.Width() / 2);
  f.PenaltyCalledPicture.SetWidth(f.PenaltyCalledPicture.Height() * 0.5);
  f.VevudaRefImage.Move(0, 0, f.PenaltyCalledPicture.Width() + 10, f.PenaltyCalledPicture.Height() + 5);
}

// At the start of a period every player is rested; then the skaters are
// counted again, the situation kept for the end of the redraw, the manpower
// rebuilt, the faceoff's side given the puck and the coach panel shown.
void PeriodStartAndSituation() {
  engine::GameState& g = engine::Game();
  ViewState& v = View();
  // The clock counts down, so a full clock marks the start of a period: with 20-minute periods
  // that is 1200 seconds. Each full redraw made while the clock still stands there rests the
  // players again.
  if (g.PlayCall == "ENDPERIOD" || g.ClockSeconds == league::Rules().PeriodMinutes * 60) {
    const auto& rested = teams::Weights().SideByteTableA;
    for (int side = 1; side <= 2; ++side)
      for (int slot = 1; slot <= 50; ++slot) {
        // The two tables are indexed the opposite way round: energy by side then slot, the rested
        // values by slot then side.
        g.Energy(side, slot) = rested(slot, side);
        g.ShiftSeconds(side, slot) = 0;
      }
    if (g.NoDisplay == 0) engine::DisplayGameLines();
  }
  LoadRinkPicture();
  engine::CountAvailableSkaters();
  // Saved before the faceoff below may hand the puck to the other side, so SavedPuckSide holds the
  // side as it was when the redraw began.
  v.SavedPuckSide = g.PuckSide;
  v.SavedIceState = g.IceState;
  v.DisplayState = g.IceState;
  // Side 1's count comes first: five skaters against four reads "5-4". It uses the counts just
  // refreshed by CountAvailableSkaters.
  g.Manpower = std::to_string(g.SkatersOnIce[1]) + "-" + std::to_string(g.SkatersOnIce[2]);
  if (v.DisplayState.rfind("FACEOFF", 0) == 0) {
    // The last character of the state names the side: "FACEOFF-DEFENSE-1-2" gives the puck to side
    // 2. A state without a closing 1 or 2, such as "FACEOFF-CENTER", leaves the puck where it is.
    const char last = v.DisplayState.back();
    if (last == '1' || last == '2') g.PuckSide = last - '0';
  }
  ShowCoachSettings();
}

void ShowTeamLabels(QvGamescreen& f) {
  const engine::GameState& g = engine::Game();
  for (int side = 1; side <= 2; ++side) {
    ui::Label& l = f.TeamLabel[side];
    l.SetCaption(" " + CityOf(side) + " " + std::to_string(g.Goals[side]) + " ");
    f.TeamImage[side].SetWidth(f.TeamImage[side].Height());
  }
  // Side 1 is laid out from the left edge inwards and side 2 from the right edge inwards, with
  // gaps of 45. Each picture must be placed before its label, since the label's position is
  // measured from it.
  f.TeamImage[1].SetLeft(45);
  f.TeamLabel[1].SetLeft(f.TeamImage[1].Left() + f.TeamImage[1].Width() + 45);
  f.TeamImage[2].SetLeft(f.ScoreboardPicture.Width() - f.TeamImage[2].Width() - 45);
  f.TeamLabel[2].SetLeft(f.TeamImage[2].Left() - f.TeamLabel[2].Width() - 45);
  for (int side = 1; side <= 2; ++side) {
    f.TeamBorder[side].SetLeft(f.TeamLabel[side].Left());
    f.TeamBorder[side].SetWidth(f.TeamLabel[side].Width());
  }
}

// Each name fitted to its caption, its border following; the places the
// labels were given above keep their left edges.
void FitTeamLabels(QvGamescreen& f) {
  const engine::GameState& g = engine::Game();
  for (int side = 1; side <= 2; ++side) {
    ui::Label& l = f.TeamLabel[side];
    // Auto-size is on only while the caption is set, so the label takes the width of its text
    // once. Later caption changes then leave the width, and the border that copies it, alone.
    l.SetAutoSize(true);
    l.SetCaption(" " + CityOf(side) + " " + std::to_string(g.Goals[side]) + " ");
    l.SetAutoSize(false);
    f.TeamBorder[side].SetLeft(l.Left());
    f.TeamBorder[side].SetWidth(l.Width());
  }
}

void ShowIntimidationAndTitle(QvGamescreen& f) {
  engine::GameState& g = engine::Game();
  // A balance closer to zero than 0.1 is set to zero in the game state itself, not just on the
  // screen: 0.07 becomes 0, while 0.1 stays.
  if (g.PlayBalance > -0.1 && g.PlayBalance < 0.1) g.PlayBalance = 0;
  const double balance = g.PlayBalance;
  ui::Label& mark = f.IntimidationLabel;
  mark.SetCaption(IntimidationText(balance));
  if (balance == 0) {
    mark.SetVisible(false);
  } else {
    // A positive balance puts the mark on side 2, a negative one on side 1. The mark overlaps the
    // inner end of the name by a twentieth of its width: a mark 400 wide covers 20 of the label
    // and reaches 380 towards the middle.
    const int side = balance > 0 ? 2 : 1;
    const double left = side == 1 ? f.TeamLabel[1].Left() + f.TeamLabel[1].Width() - 0.05 * mark.Width()
                                   : f.TeamLabel[2].Left() - 0.95 * mark.Width();
    mark.SetToolTipText(" " + CityOf(side) + " is being intimidated! ");
    mark.Move(std::round(left), std::round(f.TeamLabel[1].Top()));
    mark.SetVisible(true);
  }
  // The hidden panel's labels copy the finished captions, so the team labels must be filled before
  // this runs.
  for (int side = 1; side <= 2; ++side) f.HideTeamLabel[side].SetCaption(f.TeamLabel[side].Caption());
  f.SetCaption(GameScreenTitle());
  for (int side = 1; side <= 2; ++side) ShowGameTeamLogo(side);
}

// The markers for the orientation, then the players on the ice.
void PlaceMarkers() {
  if (Setup().VerticalRink == 1)
    PlaceMarkersVertical();
  else
    PlaceMarkersHorizontal();
  RefreshIcePlayers();
}

// The play-call panel of the situation: the shootout's round and grid, the
// panel by the situation and the skaters each side may have, the offence
// commands' captions and their stacking, the team pictures.
void ShowPlayCallPanel(QvGamescreen& f) {
  engine::GameState& g = engine::Game();
  const std::string& state = View().DisplayState;
  // An index that is always 1 or 2, since it picks from the label and picture arrays below; a puck
  // side other than 2 counts as side 1.
  const int puck = g.PuckSide == 2 ? 2 : 1;
  if (state.rfind("FACEOFF", 0) == 0 || state == "RUSH") f.PlayPotentialLabel.SetVisible(false);
  const bool shootout = state == "SHOOTOUT", penaltyShot = state == "PENALTY-SHOT";
  if (!shootout) {
    f.ShootOutGrid.SetVisible(false);
    // WatchedComputerGame is the play box's flag of a watched computer game.
    if (g.WatchedComputerGame == 0) f.LineChangeFrame.SetVisible(true);
    if (g.WatchedComputerGame == 1) f.LineChangeFrame.SetVisible(false);
  } else {
    f.LineChangeFrame.SetVisible(false);
  }
  if (shootout || penaltyShot) {
    // The round is raised to at least 1 in the game state, so a shootout or penalty shot not yet
    // counted is shown as round 1.
    g.ShootoutRound = std::max(g.ShootoutRound, 1);
    const int round = g.ShootoutRound;
    f.ShootOutRoundLabel.SetCaption("Shootout\rRound: " + std::to_string(round));
    f.ShootOutRoundLabel.SetBackColor(f.TeamLabel[puck].BackColor());
    f.ShootOutRoundLabel.SetForeColor(f.TeamLabel[puck].ForeColor());
    f.PlayPotentialLabel.SetVisible(false);
    if (shootout) f.ShootOutGrid.SetVisible(true);
    f.ShootOutImage.SetPicture(f.TeamImage[puck].Picture());
    f.ShootOutImage.SetWidth(f.ShootOutImage.Height());
    ShowPenaltyShotPanel();
  }
  f.EmptyNetImage.SetPicture(f.TeamImage[puck].Picture());

  // All three are hidden first, so at most one of them shows afterwards. A shootout, a penalty
  // shot and a set-up shot or zone attack show none of them.
  for (ui::PictureBox* panel : {&f.BalancedPlayCallPicture, &f.PowerPlayPlayCallPicture, &f.ShortHandPlayCallPicture})
    panel->SetVisible(false);
  const bool setUp = state == "OFFENSE-SHOOTER" || state == "OFFENSE-ZONE";
  if (!penaltyShot) f.PenaltyShotPlayCallPicture.SetVisible(false);
  if (penaltyShot || shootout || setUp) f.RushPlayCallPicture.SetVisible(false);
  if (penaltyShot || setUp) f.ShootOutPlayCallPicture.SetVisible(false);
  if (shootout) f.ShootOutPlayCallPicture.SetVisible(true);
  if (!shootout && !penaltyShot && !setUp) {
    league::ProgramState& p = league::Program();
    p.SideSlot = g.PuckSide;
    engine::CountAvailableSkaters();
    // Read only after the recount above. Five against four opens the power-play panel, four
    // against five the short-handed one, and equal numbers the balanced one.
    const int own = g.SkatersOnIce[puck], opp = g.SkatersOnIce[puck == 1 ? 2 : 1];
    if (own > opp) {
      f.PowerPlayPlayCallPicture.SetVisible(true);
      f.PowerPlayCommand[1].SetCaption("1-Power Play");
      f.PowerPlayCommand[2].SetVisible(true);
    } else if (own < opp) {
      f.ShortHandPlayCallPicture.SetVisible(true);
    } else {
      for (int i = 1; i <= 4; ++i) {
        f.OffenseCommand[i].SetCaption(OffenseCaption(i, g.IceState, puck));
        // In the neutral zone the first command has an empty caption, so the button is hidden
        // rather than shown blank.
        if (i == 1) f.OffenseCommand[1].SetVisible(g.IceState != "NEUTRAL-ZONE");
      }
      f.BalancedPlayCallPicture.SetVisible(true);
    }
    if (p.SideSlot == 0) p.SideSlot = 1;
    const int side = p.SideSlot == 2 ? 2 : 1;
    for (ui::Image* i : {&f.BalancedImage, &f.PowerPlayImage, &f.ShortHandImage, &f.OffenseZoneImage}) {
      i->SetPicture(f.TeamImage[side].Picture());
      i->SetWidth(i->Height());
    }
  }
  // A hidden command takes no room: the visible ones stack from the top of
  // the team picture, 75 twips apart.
  double top = f.BalancedImage.Top();
  // With the picture's top at 100 and buttons 300 high, four visible commands stand at 100, 475,
  // 850 and 1225. If the first is hidden, the second moves up to 100.
  for (int i = 1; i <= 4; ++i) {
    ui::CommandButton& b = f.OffenseCommand[i];
    if (!b.Visible()) continue;
    b.SetTop(top);
    top += b.Height() + 75;
  }
  // Keeps the place where the next command would go: the bottom of the last visible one plus the
  // gap, or the picture's top when none is visible.
  View().RinkY = std::lround(top);
}

}  // namespace

std::string OffenseCaption(int button, const std::string& iceState, int puckSide) {
  if (iceState == "NEUTRAL-ZONE") {
    // Captions here run one behind the button index: button 2 reads "1-Dump and Chase". Button 1
    // has no text, which is why it is hidden in this zone.
    static const char* neutral[] = {"", "", "1-Dump and Chase", "2-Skate or Pass", "3-Clear"};
    return button >= 1 && button <= 4 ? neutral[button] : "";
  }
  static const char* plain[] = {"", "1-Balanced", "2-Aggressive", "3-Safe", "4-Clear"};
  static const char* draws[] = {"", "1-Normal", "2-Draw Back", "3-Draw Forward", "4-Clear"};
  if (button < 1 || button > 4) return "";
  // In "FACEOFF-DEFENSE-1-2" the digit at index 16 is the zone's side and the one at index 18 the
  // other side in the test, hence the minimum length of 19. For puck side 2 this state gives the
  // draw calls; for puck side 1 it gives the plain ones.
  if (iceState.rfind("FACEOFF-DEFENSE-", 0) == 0 && iceState.size() >= 19) {
    const int zone = iceState[16] - '0', changing = iceState[18] - '0';
    if ((zone == 1 || zone == 2) && zone != puckSide && changing == puckSide) return draws[button];
  }
  return plain[button];
}

std::string MediaFile(const std::string& folder, const std::string& name) {
  // An empty result covers a name that is not a plain file name, a file that isn't there and a
  // file of zero length, so callers have one failure value to handle. The error-code forms of the
  // file checks keep a missing file from throwing.
  if (!league::IsPlainFileName(name)) return "";
  const std::filesystem::path path = league::ResolvePlainName(league::ToPath(folder), name);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec) || std::filesystem::file_size(path, ec) == 0) return "";
  return path.string();
}

void LoadRinkPicture() {
  engine::GameState& g = engine::Game();
  // NoRinkPictures is set at the end, once a team's own rink file has been dealt with, and from
  // then on this function returns here. A change of orientation therefore needs the flag cleared
  // before the other rink can load.
  if (g.NoDisplay == 1 || engine::ShownGame().NoRinkPictures == 1 || league::Program().GameInProgress != "Y") return;
  if (!GameScreenExists()) return;
  ui::Image& ice = GameScreenForm().IceImage;
  // The default rink, shipped into the rink folder; a team's own rink
  // replaces it below.
  if (Setup().VerticalRink == 0)
    ice.SetPicture(MediaFile(league::Program().RinkFolder, "VZ Rink-h.bmp"));
  else if (Setup().VerticalRink == 1)
    ice.SetPicture(MediaFile(league::Program().RinkFolder, "VZ Rink.bmp"));
  const league::TeamRecord* home = TeamOf(2);
  if (home == nullptr) return;
  // Each orientation has its own file in the team record.
  const std::string name = Trim(Setup().VerticalRink == 0 ? home->RinkFile.str() : home->VerticalRinkFile.str());
  // The last four characters are compared in capitals, so ".jpg" and ".JPG" both pass. A ".jpeg"
  // name is matched as "JPEG", because its dot falls outside the four.
  std::string tail = name.size() >= 4 ? name.substr(name.size() - 4) : "";
  for (char& c : tail) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (tail != ".JPG" && tail != "JPEG" && tail != ".BMP") return;
  // Names shorter than seven characters, ending included, keep the default rink.
  if (name.size() >= 7) {
    const std::string file = MediaFile(league::Program().RinkFolder, name);
    // A file that holds no picture leaves the default rink.
    std::string picture;
    try {
      picture = ui::LoadPicture(file);
    } catch (const std::exception&) {
      picture.clear();
    }
    if (!picture.empty()) ice.SetPicture(picture);
  }
  engine::ShownGame().NoRinkPictures = 1;
}

std::string GameScreenTitle() {
  std::string title = "Vantor Zareze      " + TitlePart(1) + " vs " + TitlePart(2);
  if (const league::TeamRecord* home = TeamOf(2)) {
    const std::string arena = Trim(home->ArenaName.str());
    if (!arena.empty()) title += " @ " + arena;
  }
  if (league::Program().PlayoffGame == "Y") title += "            *** Playoff Game ***";
  return title;
}

// The sign is dropped, since the side the mark stands on already shows it. One decimal is kept
// without a leading zero or a trailing one: -0.5 gives ".5", 1.3 gives "1.3" and 2.0 gives "2.".
std::string IntimidationText(double playBalance) {
  std::string text = ui::FormatFixed(std::fabs(playBalance), 1);
  if (text.rfind("0.", 0) == 0) text.erase(0, 1);
  if (text.size() >= 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.pop_back();
  return text;
}

// Each period has four items, starting at 0, 4 and 8, and the third has a fifth, item 12. Items of
// past periods are off and those of later periods on; from period 4 on, all are enabled. In period
// 2 with 400 seconds left, items 0 to 3 are off, item 4 is off because it needs 600, and item 5 is
// on because it needs 300.
bool ZoomItemEnabled(int item, int period, int clockSeconds) {
  if (period >= 4) return true;
  const int p = std::max(period, 1);
  const int first = (p - 1) * 4;
  if (item < first) return false;
  if (item >= first + (p == 3 ? 5 : 4)) return true;
  const int offset = item - first;
  static const int below[] = {600, 300, 120, 60};
  // The period's last item has no clock limit. It must be settled before the table is read,
  // because in the third period its offset is 4, one past the table's end.
  const bool endItem = offset == (p == 3 ? 4 : 3);
  if (endItem) return true;
  return clockSeconds >= below[offset];
}

std::string PeriodText(int period, int regulationPeriods, const std::string& displayState) {
  // Tested before the period number, so a shootout reads "S" even when its period lies past
  // regulation. With three regulation periods, period 4 otherwise reads "OT".
  if (displayState == "SHOOTOUT") return "S";
  if (period > regulationPeriods) return "OT";
  return std::to_string(period);
}

bool GameClockShows(int noDisplay, const std::string& pendingAction, const std::string& gameScreenShown) {
  if (noDisplay == 1) return false;
  // A pending action holds the clock back only once the game screen has been shown; before that,
  // the clock shows whatever is pending. A game without display never gets this far.
  return pendingAction == "NONE" || gameScreenShown != "Y";
}

void ShowGameClock() {
  const engine::GameState& g = engine::Game();
  if (!GameClockShows(g.NoDisplay, g.PendingAction, league::Program().GameScreenShown)) return;
  // A side whose road colours are one colour plays in its home colours.
  for (int side = 1; side <= 2; ++side) {
    const int team = league::Program().GameTeam[static_cast<std::size_t>(side)];
    if (!league::IsTeamNumber(team)) continue;
    league::TeamRecord& t = league::Teams().LeagueTeams[team];
    // The colours are changed in the loaded team record itself, so code that reads the road
    // colours afterwards gets the home colours too.
    if (t.RoadForeColor == t.RoadBackColor) {
      t.RoadForeColor = t.HomeForeColor;
      t.RoadBackColor = t.HomeBackColor;
    }
  }
  // The period's clock as text only: the clock labels keep what the redraw
  // (or the game's end) put there.
  league::Program().MessageText = PbpClockText(g.ClockSeconds, g.ClockTenths, "");
  if (GameScreenExists() && GameScreenForm().Visible()) GameScreenForm().ScoreboardPicture.Refresh();
}

void ShowClockLabels() {
  if (!GameScreenExists()) return;
  const engine::GameState& g = engine::Game();
  QvGamescreen& f = GameScreenForm();
  // The display state goes into the text here, whereas ShowGameClock passes none, so the labels
  // can read differently from MessageText.
  const std::string text = PbpClockText(g.ClockSeconds, g.ClockTenths, View().DisplayState);
  f.ClockLabel.SetCaption(text);
  f.ExtraPbpHeader.SetCaption(text);
}

void ShowScoreboard() {
  const engine::GameState& g = engine::Game();
  QvGamescreen& f = GameScreenForm();
  f.PeriodLabel.SetCaption(PeriodText(g.Period, league::Rules().RegulationPeriods, View().DisplayState));
  ShowGameClock();
  ShowClockLabels();
  for (int side = 1; side <= 2; ++side) f.ShotsLabel[side].SetCaption("Shots: " + std::to_string(g.ShotsOnGoal[side]));
  // Under the names: the visitors' shots from the name's left edge, the
  // home shots ending where the home name ends.
  f.ShotsLabel[1].SetLeft(f.TeamLabel[1].Left());
  f.ShotsLabel[2].SetLeft(f.TeamImage[2].Left() - f.ShotsLabel[2].Width() - 45);
  // The game's manpower word (a pulled goalie's extra skater counted), red
  // while the sides' skater counts differ.
  f.IceStatusLabel.SetCaption(g.Manpower);
  f.IceStatusLabel.SetForeColor(g.SkatersOnIce[1] != g.SkatersOnIce[2] ? 0xFF : 0xFFFFFF);
}

namespace {

// The faceoffs that have a layout of their own; a faceoff after a fight in
// the attacking zone keeps the markers where they stood.
bool FaceoffLayoutState(const std::string& state) {
  // Matched as whole strings: a faceoff state that is not in the list gets no layout of its own,
  // even though it starts with "FACEOFF".
  static const char* const kStates[] = {"FACEOFF-CENTER", "FACEOFF-CENTER-1", "FACEOFF-CENTER-2",
                                        "FACEOFF-NEUTRAL-1-1", "FACEOFF-NEUTRAL-1-2", "FACEOFF-NEUTRAL-2-1",
                                        "FACEOFF-NEUTRAL-2-2", "FACEOFF-DEFENSE-1-1", "FACEOFF-DEFENSE-1-2",
                                        "FACEOFF-DEFENSE-2-1", "FACEOFF-DEFENSE-2-2"};
  for (const char* s : kStates)
    if (state == s) return true;
  return false;
}

}  // namespace

void RefreshRinkView() {
  engine::GameState& g = engine::Game();
  QvGamescreen& f = GameScreenForm();
  ViewState& v = View();
  const std::string& state = v.DisplayState;
  const bool vertical = Setup().VerticalRink == 1;
  // Marker sizes are passed on as shares of the picture, so a picture of no size counts as 1 to
  // avoid dividing by zero.
  const double iceW = std::max(1.0, f.IcePicture.Width()), iceH = std::max(1.0, f.IcePicture.Height());
  if (state == "RUSH") {
    PlaceRushFormation(vertical, f.oLab[1].Width() / iceW);
    // Without a side in possession the banner stays as it was, but shows.
    const int puck = g.PuckSide;
    if (puck == 1 || puck == 2) {
      f.TurnoverIcon.SetForeColor(f.TeamLabel[puck].ForeColor());
      f.TurnoverIcon.SetBackColor(f.TeamLabel[puck].BackColor());
      f.TurnoverIcon.SetCaption(puck == 1 ? " RUSH > " : " < RUSH ");
      // The banner starts half a marker behind the centre and runs the way the side attacks. With
      // a picture 1000 wide, a marker of 100 and a banner of 300, side 1's spans 450 to 750 and
      // side 2's 250 to 550.
      const double left = puck == 1 ? iceW / 2 - f.oLab[1].Width() / 2
                                    : iceW / 2 - f.TurnoverIcon.Width() + f.oLab[1].Width() / 2;
      f.TurnoverIcon.Move(left, iceH / 2 - f.TurnoverIcon.Height() / 2);
    }
    f.TurnoverIcon.SetVisible(true);
    for (int k = 1; k <= kMarkers; ++k) f.OlabShape[k].SetVisible(false);
  } else if (FaceoffLayoutState(state)) {
    FaceoffMetrics m;
    m.w = f.oLab[1].Width() / iceW;
    m.h = f.oLab[1].Height() / iceH;
    m.PictureTop = f.IceImage.Top();
    // The visible part of the rink picture as a share of its full height; the fixed value stands
    // in while the image has no height to divide by.
    m.ViewOverPicture = f.IceImage.Height() > 0 ? iceH / f.IceImage.Height() : 0.602;
    // The takers of the lines now on the ice (a change at the faceoff box
    // brings others); the draw itself picks them again.
    engine::PickFaceoffTakers();
    PlaceFaceoffDisplay(state, m);
    for (int k = 1; k <= kMarkers; ++k) f.OlabShape[k].SetVisible(false);
  }
  // The saved display of zone play: a set-up shot takes one afresh at every
  // redraw, the zones only while none stands.
  engine::ForgetIceDisplayOfAnotherSituation();
  const bool zone = state == "OFFENSE-ZONE" || state == "DEFENSE-ZONE" || state == "NEUTRAL-ZONE";
  if (state == "OFFENSE-SHOOTER" || (zone && g.GameWordA == 0)) engine::FindIceDisplay();
  ShowSituationPictures(f);
  SetVacantPositions();
  PlaceMarkers();
}

void ShowFinalTeamLabels() {
  if (!GameScreenExists()) return;
  QvGamescreen& f = GameScreenForm();
  FitTeamLabels(f);
  for (int side = 1; side <= 2; ++side) f.HideTeamLabel[side].SetCaption(f.TeamLabel[side].Caption());
}

void RefreshGameScreen() {
  engine::GameState& g = engine::Game();
  league::ProgramState& p = league::Program();
  if (p.GameInProgress != "Y" || g.NoDisplay == 1) return;
  // Cleared before the later tests read it, so a pending action does not hold up the redraw on an
  // internet client.
  if (p.InternetClient == "Y") g.PendingAction = "NONE";
  if (g.IceState == "CONTINUE-BOX") return;
  if (p.GameTeam[1] > 288 || p.GameTeam[2] > 288) return;
  // If either side is unset, both are reset to 1 and 2, so the pair never names the same side
  // twice through this repair.
  if (g.PuckSide == 0 || g.OtherSide == 0) {
    g.PuckSide = 1;
    g.OtherSide = 2;
  }
  if (!GameScreenExists()) return;
  QvGamescreen& f = GameScreenForm();
  if (!f.Visible()) return;
  ShowMenus(f);
  // An on-ice-only redraw leaves DisplayState as the last full redraw set it, and the rink view
  // below draws from that.
  const bool onIceOnly = engine::ShownGame().PlayFlagC == 1;
  if (!onIceOnly) {
    // With the league's ticker off the Ticker tab is left as it stands.
    if (league::Rules().GameScoreTicker == 1) ShowScoreTicker();
    // A pending action stops the redraw here once the screen has been shown; the menus and the
    // ticker are already up to date by then.
    if (p.InternetClient != "Y" && g.PendingAction != "NONE" && p.GameScreenShown == "Y") return;
    ShowFolderUniformsAndCarrier();
    LayOutScreen(f);
    ShowPanelPictures(f);
    ShowTeamLabels(f);
    // Placed ahead of the panel, scoreboard and rink steps because it sets the display state, the
    // manpower and the faceoff's puck side that they read.
    PeriodStartAndSituation();
    if (g.IceState.rfind("FACEOFF", 0) == 0 && (f.PbpStatLabel.BackColor() == 255)) f.PbpStatLabel.SetVisible(false);
    f.PlayerShootImage.SetWidth(f.PlayerShootImage.Height());
    FitTeamLabels(f);
    // Only the goalies' markers, 6 and 12, can stay visible for a lone shooter's attempt; each
    // shape then follows its marker.
    if (g.IceState == "SHOOTOUT" || g.IceState == "PENALTY-SHOT")
      for (int k = 1; k <= kMarkers; ++k) {
        if (k != 6 && k != 12) f.oLab[k].SetVisible(false);
        f.OlabShape[k].SetVisible(f.oLab[k].Visible());
      }
    // Needs the fitted labels: the mark is placed from the name's final width, and the hidden
    // panel copies its caption.
    ShowIntimidationAndTitle(f);
    ShowPlayCallPanel(f);
    ShowSpecialTeamsAndPrompts(f, ShowPowerPlayIndicators(f));
    ShowScoreboard();
    ScrollRinkAndColourTeams(f);
  }
  // Runs for both kinds of redraw. The shooter and carrier steps come after it, once the markers
  // have been placed.
  RefreshRinkView();
  ShowShooterPanel(f);
  ShowPuckCarrierAndShooter(f);
  RefreshPanelsAndFrames(f);
  FinishRedraw(f);
}

}  // namespace gamescreen
