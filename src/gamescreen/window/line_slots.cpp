#include "gamescreen/window/line_slots.h"

#include "engine/game_state.h"
#include "gamescreen/window/display_units.h"
#include "league/record.h"
#include "teams/team_slots.h"

namespace gamescreen {

namespace {

std::string Last(const std::string& s, std::size_t n) { return s.size() <= n ? s : s.substr(s.size() - n); }

}  // namespace

std::string ExtraUnitLabel(int n) {
  struct Band {
    int first, last;
    const char* label;
  };
  static const Band kBands[] = {{1, 6, " EV-"}, {7, 10, " PP-"}, {11, 14, " PK-"},
                                {15, 16, "3PK-"}, {17, 19, "4PP-"}, {20, 21, "4EV-"}};
  for (const Band& b : kBands)
    if (n >= b.first && n <= b.last) return b.label + std::to_string(n - b.first + 1);
  return "";
}

std::string ExtraUnitRow(int n, bool forwards, int side) { return ExtraUnitRow(n, forwards, side, UnitsAsPicked(side)); }

std::string ExtraUnitRow(int n, bool forwards, int side, const DisplayUnits& units) {
  const engine::GameState& g = engine::Game();
  static const char* const kForwardMarks[] = {"", "LW", " C", "RW"};
  static const char* const kDefenceMarks[] = {"", " LD", " RD"};
  std::string text = " " + ExtraUnitLabel(n) + "  ";
  const int positions = forwards ? 3 : 2;
  for (int k = 1; k <= positions; ++k) {
    text += forwards ? kForwardMarks[k] : kDefenceMarks[k];
    const int slot = !units.Forwards.InRange(k, n) ? 0 : forwards ? units.Forwards(k, n) : units.Defence(k, n);
    if (slot > 0 && slot <= 50) {
      std::string name = league::RTrim(teams::SlotPlayer(side, slot).ShortName.str());
      name = name.size() > 11 ? name.substr(0, 11) : name + std::string(11 - name.size(), ' ');
      text += "  " + name + " " + Last("    " + std::to_string(g.Energy(side, slot)), 3) + " ";
    } else {
      text += "  " + std::string(15, '-') + " ";
    }
  }
  return text;
}

}  // namespace gamescreen
