// What the game lines panel shows for a human coach: the players on the
// ice with their energy and the units the current strength draws from.
#include <string>

#include "engine/lineups/lineup_support.h"
#include "engine/lineups/lineups.h"
#include "engine/screen_port.h"
#include "league/labels.h"
#include "league/team_file.h"

using namespace std::string_view_literals;

namespace engine {

using namespace lineup;

namespace {

const char* const kUnitPlaceholder = "---------------------";
const char* const kEmptyName = "----------------";
const char* const kEmptyEnergy = "---";

std::string ListName(int side, int slot) { return Trim(Player(side, slot).ShortName.str()); }

std::string EnergyText(int side, int slot) { return TiredEnergyText(Game().Energy(side, slot)); }

void DrawGameLines(int s);

}  // namespace

// An energy of 79 or less gets a star, so 79 shows as "79*" and 80 as "80".
std::string TiredEnergyText(int energy) { return std::to_string(energy) + (energy <= 79 ? "*" : ""); }

void DisplayGameLines() {
  GameState& g = Game();
  auto& prog = league::Program();
  if (Computer(g.PuckSide) || g.NoDisplay == 1) return;
  CountAvailableSkaters();
  // At a faceoff the last character of IceState can name the side: an ending of '2' sets PuckSide
  // to '2' - '0' = 2. With another ending PuckSide stays as it was.
  if (AtFaceoff() && !g.IceState.empty()) {
    const char last = g.IceState.back();
    if (last == '1' || last == '2') g.PuckSide = last - '0';
  }
  const int s = g.PuckSide;
  prog.SideSlot = s;
  prog.CurrentTeam = TeamOf(s);
  SelectUnitsForSituation(s);
  // The faceoff step may have changed PuckSide since the first test, so the computer test is made
  // again. The units are selected for the side by then, whether or not a panel follows.
  if (Computer(s)) return;
  DrawGameLines(s);
}

void DisplayCoachedGameLinesAfterRun() {
  GameState& g = Game();
  DisplayGameLines();
  if (g.NoDisplay == 1 || (g.PuckSide != 1 && g.PuckSide != 2) || !Computer(g.PuckSide)) return;
  const int s = Other(g.PuckSide);
  if (Computer(s)) return;
  // The panel is drawn for a side not in possession: what the engine keeps
  // for the side in possession is put back afterwards.
  auto& prog = league::Program();
  // These values must be read before SideSlot and CurrentTeam are set and before DrawGameLines
  // runs, because DrawGameLines overwrites the unit group and the lock.
  const int sideSlot = prog.SideSlot, team = prog.CurrentTeam;
  const int first = g.UnitGroupFirst, last = g.UnitGroupLast, locked = g.LineChangesLocked;
  prog.SideSlot = s;
  prog.CurrentTeam = TeamOf(s);
  SelectUnitsForSituation(s);
  DrawGameLines(s);
  // The panel holds its own copies of the group range and the lock, so putting the engine's values
  // back does not change what was drawn.
  prog.SideSlot = sideSlot;
  prog.CurrentTeam = team;
  g.UnitGroupFirst = first;
  g.UnitGroupLast = last;
  g.LineChangesLocked = locked;
}

namespace {

void DrawGameLines(int s) {
  GameState& g = Game();
  EmptyUnusedIcePositions(s);
  GameLinesPanel& panel = g.LinesPanel;
  // Starts from a fresh panel, so a cell not written below cannot keep text from the previous
  // drawing.
  panel = GameLinesPanel{};
  const auto& team = league::Teams().LeagueTeams[TeamOf(s)];
  const std::string city = Trim(team.City.str());
  panel.FrameCaption = city + " Lines";
  panel.AutoLinesDuringPlay = g.SideSettingB(s);
  panel.AutoLinesAtFaceoffs = g.SideSettingC(s);
  panel.TextColour = team.HomeForeColor;
  panel.BackColour = team.HomeBackColor;
  for (int row = 1; row <= 3; ++row)
    for (int col = 1; col <= 11; ++col) panel.Forwards(row, col) = kUnitPlaceholder;
  for (int row = 0; row <= 1; ++row)
    for (int col = 1; col <= 9; ++col) panel.Defence(row, col) = kUnitPlaceholder;
  panel.Forwards(0, 1) = Trim(team.Abbrev.str()) + "   ";
  // Each unit takes two columns, name then energy. The line titles stand over the name columns 4,
  // 6, 8 and 10.
  for (int i = 0; i < 4; ++i) panel.Forwards(0, 4 + 2 * i) = " Line " + std::to_string(i + 1);

  const int own = g.SkatersOnIce(s), opp = g.SkatersOnIce(Other(s));
  const int formation = Formation(s);
  const bool threeOnThree = own == 3 && opp == 3;
  StrengthGroup(own, opp, 4, false, panel.GroupFirst, panel.GroupLast);
  g.UnitGroupFirst = panel.GroupFirst;
  g.UnitGroupLast = panel.GroupLast;
  const auto& abbrev = league::Labels().PositionAbbrev;

  auto onIceCells = [&](int k, std::string& name, std::string& energy) {
    const int p = g.OnIce(k, s);
    if (p == 0) {
      name = kEmptyName;
      energy = kEmptyEnergy;
      return;
    }
    // The star marks a player who was not in this position in PrevOnIce, while PlayFlagB is 1 and
    // the change belongs to this side.
    const bool incoming = p != g.PrevOnIce(k, s) && g.PlayFlagB == 1 && s == g.PendingChangeSide;
    name = (incoming ? "*" : "") + ListName(s, p);
    energy = EnergyText(s, p);
  };
  // Tells which forward positions the strength does not use, so their unit cells keep the dashes.
  // Three on three, formation 1 drops the centre and formation 2 the centre and right wing.
  // Otherwise three skaters keep just the centre, and four drop him.
  auto skipForward = [&](int k) {
    if (threeOnThree) return formation == 1 ? k == 2 : formation == 2 ? (k == 2 || k == 3) : false;
    if (own == 3) return k == 1 || k == 3;
    return own == 4 && k == 2;
  };

  for (int k = 1; k <= 3; ++k) {
    panel.Forwards(k, 0) = abbrev(k);
    onIceCells(k, panel.Forwards(k, 1), panel.Forwards(k, 2));
  }
  // The bound on col stops after four units, because the energy goes to col + 1 and column 11 is
  // the last one.
  for (int n = panel.GroupFirst, col = 4; n <= panel.GroupLast && col <= 10; ++n, col += 2)
    for (int k = 1; k <= 3; ++k) {
      const int p = g.LineChoiceB(k, s, n);
      if (skipForward(k) || p == 0) continue;
      panel.Forwards(k, col) = ListName(s, p);
      panel.Forwards(k, col + 1) = EnergyText(s, p);
    }
  for (int k = 4; k <= 5; ++k) {
    panel.Defence(k - 4, 0) = abbrev(k);
    onIceCells(k, panel.Defence(k - 4, 1), panel.Defence(k - 4, 2));
  }
  // Formation 1 plays one defenceman three on three, so the second defence row is emptied whatever
  // OnIce holds there.
  if (threeOnThree && formation == 1) {
    panel.Defence(1, 1) = kEmptyName;
    panel.Defence(1, 2) = kEmptyEnergy;
  }
  // A group starting at 1 shows pairs 1 to 3. Other groups show at most three and stop at their
  // end, so a group of 7 to 8 gives two. With three pairs the last energy lands in column 9, the
  // edge of the table.
  const int lastPair = panel.GroupFirst == 1 ? 3 : std::min(panel.GroupLast, panel.GroupFirst + 2);
  const int members = threeOnThree && formation == 1 ? 1 : 2;
  for (int n = panel.GroupFirst, col = 4; n <= lastPair; ++n, col += 2)
    for (int k = 1; k <= members; ++k) {
      const int p = g.LineChoiceA(k, s, n);
      if (p == 0) continue;
      panel.Defence(k - 1, col) = ListName(s, p);
      panel.Defence(k - 1, col + 1) = EnergyText(s, p);
    }
  for (int col = 0; col <= 11; ++col) panel.ForwardsHeader(col) = panel.Forwards(0, col);
  for (int i = 0; i < 3; ++i) panel.DefenceHeader(4 + 2 * i) = "Pair " + std::to_string(i + 1);

  const bool moving = g.IceState == "RUSH"sv || g.IceState == "OFFENSE-SHOOTER"sv || g.IceState == "SHOOTOUT"sv;
  g.LineChangesLocked = moving ? 1 : 0;
  panel.Locked = g.LineChangesLocked;
  if (moving) panel.FrameCaption = "Line Changes Locked";
  // Must come after the header row is copied from row 0, which would overwrite column 11.
  panel.ForwardsHeader(11) = "+  ";
  panel.DefenceHeader(9) = "+  ";
  Screen().ShowGameLines();
}

}  // namespace

}  // namespace engine
