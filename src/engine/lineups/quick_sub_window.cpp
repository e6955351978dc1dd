/*
 * Lets a coach put one player into the ice position held in QuickSubPosition. Each activation, and
 * each click on the goalie box, rebuilds the list of eligible players, with slots_ giving the
 * roster slot behind every row; a double-click writes that slot into OnIce and has the line change
 * detected. The window works on the live game state: the goalie box changes PlaySideTable at once,
 * before anybody is chosen. Cancelling therefore has to write the saved flag and goalie back,
 * while OK only checks that the man in position 6 agrees with the box.
 */
#include "engine/lineups/quick_sub_window.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/lineups/lineup_support.h"
#include "engine/lineups/lineups.h"
#include "engine/state_screen.h"
#include "league/labels.h"
#include "league/team_file.h"
#include "ui/host.h"
#include "ui/number_text.h"
#include "ui/window_looks.h"

using namespace std::string_view_literals;

namespace engine {

using namespace lineup;

namespace {

// Pads or cuts to exactly width characters, so the columns line up in the list's fixed-width font;
// a longer name loses its end.
std::string Fit(std::string s, std::size_t width) {
  s.resize(width, ' ');
  return s;
}

// A rating shown in tenths ("7.5"), or " 10+" above 100.
std::string Tenths(int rating, const char* over = " 10+") {
  // A rating of exactly 100 still goes through the division; the text in over starts at 101.
  if (rating > 100) return over;
  return ui::FormatFixed(rating / 10.0, 1);
}

int Side() { return league::Program().SideSlot; }

bool PlaysAt(const league::PlayerRecord& p, int position, bool pulled) {
  // Any skater is accepted at positions 1..5, so a forward can be listed for defence; how well he
  // fits is left to SortKey.
  if (position <= 5) return IsForward(p) || PlaysDefence(p);
  return pulled ? IsForward(p) : PlaysGoal(p);
}

long SortKey(const league::PlayerRecord& p, int position, bool pulled) {
  if (position <= 3) {
    // The bonuses outweigh the ratings in steps. For centre, a centre rated 70 gets 10000 + 70 +
    // 1000 + 10000 = 21070 and a left wing rated 85 gets 20185, while a pure defenceman rated 95
    // stays at 10095.
    long key = 10000 + p.OffenseRating;
    const int neighbour = position == 1 ? 3 : 1;  // LW: right wing, C and RW: left wing
    if (Plays(p, position))
      key += 1000;
    else if (Plays(p, neighbour))
      key += 100;
    if (!PlaysDefence(p)) key += 10000;
    return key;
  }
  if (position <= 5) return 1000 + p.DefenseRating + (PlaysDefence(p) ? 10000 : 0);
  return pulled ? 10000 + p.OffenseRating : 1000 + p.GoalieRating;
}

}  // namespace

std::string QuickSubRow(int side, int slot, int position, bool goaliePulled) {
  const auto& p = Player(side, slot);
  std::string where;
  if (position == 6 && !goaliePulled) {
    where = "G";
  } else {
    static const char* const kFlags[] = {"", "LW", " C", " RW", " D"};
    const int lastFlag = position == 6 ? 3 : 4;
    // The flag texts carry their own leading blanks, so a centre who also plays right wing gives "
    // C RW" and loses the first blank below. "LW C RW" fills the seven columns exactly. For the
    // extra attacker the defence flag is left out.
    for (int f = 1; f <= lastFlag; ++f)
      if (Plays(p, f)) where += kFlags[f];
    where.erase(0, where.find_first_not_of(' ') == std::string::npos ? where.size() : where.find_first_not_of(' '));
    where = Fit(where, 7);
  }
  char energy[8];
  std::snprintf(energy, sizeof energy, "%3d", Game().Energy(side, slot));
  std::string row = where + " " + Fit(Trim(p.FirstName.str()) + " " + Trim(p.LastName.str()), 20) + " " + energy + "  ";
  if (league::Rules().HideRealStats == 1) return row;
  if (position == 6 && !goaliePulled) return row + "Goalie: " + Tenths(p.GoalieRating, "10+");
  row += " Off: " + Tenths(p.OffenseRating) + "   Def: " + Tenths(p.DefenseRating);
  if (position <= 5) row += "   FO: " + (p.FaceoffRating > 100 ? std::string(" 10+") : std::to_string(p.FaceoffRating));
  return row;
}

QVQUICKSUB::QVQUICKSUB() : Form("QVQUICKSUB") {
  SetCaption("Quick Sub");
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 8400, 5700);
  TeamImage.Move(120, 120, 960, 960);
  TeamImage.SetStretch(true);
  TeamLabel.Move(1200, 120, 6960, 360);
  TeamLabel.SetFontBold(true);
  SubLabel.Move(1200, 600, 6960, 300);
  SubLabel.SetCaption("  Double-click to enter a sub.  ");
  PlayerList.Move(120, 1200, 8040, 3240);
  PlayerList.SetFontName("Courier New");
  PullGoalieCheck.SetCaption("Pull Goalie");
  PullGoalieCheck.Move(120, 4560, 1800, 300);
  OKCommand.SetCaption("Ok");
  OKCommand.Move(5640, 4560, 1200, 420);
  Command1.SetCaption("Cancel");
  Command1.SetCancel(true);
  Command1.Move(6960, 4560, 1200, 420);
  // The handlers capture this, so the form has to stay at the same address while its controls can
  // fire.
  PlayerList.DblClick = [this] { PlayerList_DblClick(); };
  OKCommand.Click = [this] { OKCommand_Click(); };
  Command1.Click = [this] { Command1_Click(); };
  PullGoalieCheck.Click = [this] { PullGoalieCheck_Click(); };
  PullGoalieCheck.MouseUp = [this](int, int, double, double) { PullGoalieCheck_MouseUp(); };
}

// The main window's background picture.
void QVQUICKSUB::Form_Load() { ui::TakeBackground(*this); }

void QVQUICKSUB::Form_Activate() {
  GameState& g = Game();
  ShownGame().PlayFlagC = 1;
  DisplayLogo();
  const auto& team = league::Teams().LeagueTeams[league::Program().CurrentTeam];
  TeamLabel.SetCaption(Trim(team.City.str()));
  TeamLabel.SetForeColor(team.HomeForeColor);
  TeamLabel.SetBackColor(team.HomeBackColor);
  SubLabel.SetForeColor(TeamLabel.ForeColor());
  SubLabel.SetBackColor(TeamLabel.BackColor());
  PullGoalieCheck.SetVisible(false);
  if (ShownGame().QuickSubPosition == 6) {
    PullGoalieCheck.SetVisible(true);
    // Must come before DisplaySubs, which copies the box back into PlaySideTable for position 6: a
    // box left over from an earlier showing would otherwise change the live flag.
    PullGoalieCheck.SetValue(g.PlaySideTable(Side()) == 1 ? 1 : 0);
  }
  PullGoalieCheck.SetEnabled(true);
  PlayerList.SetEnabled(true);
  DisplaySubs();
}

void QVQUICKSUB::DisplaySubs() {
  GameState& g = Game();
  const int side = Side();
  const int position = ShownGame().QuickSubPosition;
  if ((side != 1 && side != 2) || position < 1 || position > 6) return;
  if (position == 6) g.PlaySideTable(side) = PullGoalieCheck.Value() == 1 ? 1 : 0;
  PlayerList.SetEnabled(true);
  // Read for every position, but it only matters at 6: the filter, the sort key and the row text
  // ignore it for skaters.
  const bool pulled = g.PlaySideTable(side) == 1;
  const std::string abbrev = league::Labels().PositionAbbrev(position);
  const int occupant = g.OnIce(position, side);
  std::string caption, label;
  if (occupant > 0) {
    const auto& p = Player(side, occupant);
    const std::string name = Trim(p.FirstName.str()) + " " + Trim(p.LastName.str());
    caption = "Sub for " + abbrev + " " + name;
    label = " Double-click to sub for " + abbrev + " " + name + " ";
  } else {
    caption = "Sub at " + abbrev;
    label = " Double-click to sub at " + abbrev;
    if (position == 6 && pulled) caption = "Select Extra Attacker";
  }
  if (position == 6 && pulled) label = "Select Extra Attacker";
  SetCaption(caption);
  SubLabel.SetCaption("  " + label + "  ");

  slots_.clear();
  keys_.clear();
  const int team = league::Program().CurrentTeam;
  for (int r = 1; r <= 50; ++r) {
    const auto& p = Player(side, r);
    // CurrentTeam has to be the team playing on this side, or the TeamCode test drops its players.
    // AtPosition looks at all six places, so nobody already on the ice, the man being replaced
    // included, can be chosen and stand in two places.
    if (p.TeamCode != team || teams::Slots().Scratched(side, r) != 0 || p.InactiveFlag == 99 ||
        g.PenaltySeconds(side, r) != 0 || g.MisconductSeconds(side, r) != 0 || g.InjuryState(side, r) != 0 ||
        g.StoppageWait(side, r) != 0 || g.GameMisconduct(side, r) != 0 || !PlaysAt(p, position, pulled) ||
        AtPosition(side, r))
      continue;
    slots_.push_back(r);
    keys_.push_back(SortKey(p, position, pulled));
  }
  const std::size_t n = slots_.size();
  // Sorts by falling key. Both vectors are swapped together so that each slot keeps its key;
  // players with equal keys may leave roster order.
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i; j < n; ++j)
      if (keys_[i] < keys_[j]) {
        std::swap(keys_[i], keys_[j]);
        std::swap(slots_[i], slots_[j]);
      }
  PlayerList.Clear();
  // Rows go in by the order of slots_, because the double-click uses the row number as an index
  // into it.
  for (int slot : slots_) PlayerList.AddItem(QuickSubRow(side, slot, position, pulled));
}

void QVQUICKSUB::DisplayLogo() {
  TeamImage.SetWidth(TeamImage.Height());
  // Hidden and emptied first, so that each early return below leaves no logo from a team shown
  // before.
  TeamImage.SetVisible(false);
  TeamImage.SetPicture("");
  const auto& team = league::Teams().LeagueTeams[league::Program().CurrentTeam];
  const std::string name = Trim(team.LogoFile.str());
  // A shorter name would make size() - 4 wrap around and substr throw.
  if (name.size() < 4) return;
  std::string ext = name.substr(name.size() - 4);
  for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // The last four characters of a .jpeg name are "JPEG", which is why that entry has no dot.
  if (ext != ".BMP"sv && ext != ".JPG"sv && ext != "JPEG"sv && ext != ".GIF"sv) return;
  // The logo is only ever shown as a picture: a name that leads elsewhere
  // at worst shows another picture or none.
  const std::filesystem::path file = league::ToPath(league::Program().LogoFolder + name);
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  // A missing file sets ec rather than throwing; one of ten bytes or less is treated as no
  // picture.
  if (ec || size <= 10) return;
  try {
    TeamImage.SetPicture(ui::LoadPicture(file.string()));
    TeamImage.SetVisible(true);
  } catch (const std::exception&) {
    TeamImage.SetVisible(false);
  }
}

void QVQUICKSUB::PlayerList_DblClick() {
  const int index = PlayerList.ListIndex();
  // A double-click with no row selected does nothing.
  if (index < 0 || index >= static_cast<int>(slots_.size())) return;
  GameState& g = Game();
  // PlaySideTable needs no change here, since DisplaySubs has already set it from the box for
  // position 6.
  g.OnIce(ShownGame().QuickSubPosition, Side()) = slots_[static_cast<std::size_t>(index)];
  DetectLineChange();
  if (g.NoDisplay == 0) DisplayGameLines();
  Hide();
}

void QVQUICKSUB::OKCommand_Click() {
  GameState& g = Game();
  const int side = Side();
  if (ShownGame().QuickSubPosition == 6) {
    // Judges the man now in position 6, not a selected row. Ticking the box changes the flag but
    // leaves the goalie there, so OK is refused until a double-click puts a forward in.
    const bool goalieIn = PlaysGoal(Player(side, g.OnIce(6, side)));
    const char* message = nullptr;
    if (PullGoalieCheck.Value() == 1 && goalieIn) message = "You Must Select An Extra Attacker!";
    if (PullGoalieCheck.Value() != 1 && !goalieIn) message = "You Must Select A Goalie!";
    if (message) {
      ui::MsgBox(message, ui::vbOKOnly, message);
      return;
    }
  }
  Hide();
}

void QVQUICKSUB::Command1_Click() {
  GameState& g = Game();
  const int side = Side();
  // Both values are restored whatever position was being filled, so they must have been saved for
  // a skater's change too.
  g.PlaySideTable(side) = ShownGame().QuickSubSavedEmptyNet(side);
  g.OnIce(6, side) = ShownGame().QuickSubSavedGoalie(side);
  Hide();
}

// The box changes who is eligible as well as the order, from goalies by GoalieRating to forwards
// by OffenseRating, so the whole list is rebuilt.
void QVQUICKSUB::PullGoalieCheck_Click() { DisplaySubs(); }

void QVQUICKSUB::PullGoalieCheck_MouseUp() {
  Game().PlaySideTable(Side()) = PullGoalieCheck.Value() == 1 ? 1 : 0;
  PlayerList.SetEnabled(true);
}

}  // namespace engine
