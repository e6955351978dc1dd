/*
 * Builds the text rows of the extra unit lists: a unit's label, then each position with its
 * player's name and energy, read afresh from the unit tables on every call and padded so the
 * columns line up.
 */
#include "gamescreen/window/line_slots.h"

#include "engine/game_state.h"
#include "league/labels.h"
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
  // Numbering restarts in each band, so slot 9 gives " PP-3"; a slot outside 1 to 21 gets an empty
  // label.
  for (const Band& b : kBands)
    if (n >= b.first && n <= b.last) return b.label + std::to_string(n - b.first + 1);
  return "";
}

std::string ExtraUnitRow(int n, bool forwards, int side) {
  const engine::GameState& g = engine::Game();
  static const char* const kForwardAbbrev[] = {"", "LW", "C", "RW"};
  static const char* const kDefenceMarks[] = {"", " LD", " RD"};
  std::string text = " " + ExtraUnitLabel(n) + "  ";
  const int positions = forwards ? 3 : 2;
  for (int k = 1; k <= positions; ++k) {
    if (forwards) {
      const std::string& abbrev = league::Labels().PositionAbbrev[k];
      text += Last("  " + (abbrev.empty() ? std::string(kForwardAbbrev[k]) : abbrev), 2);
    } else {
      text += kDefenceMarks[k];
    }
    const bool sideOk = side == 1 || side == 2;
    // A side other than 1 or 2 becomes slot 0, which skips the table lookups and shows the
    // position as empty.
    const int slot = !sideOk ? 0 : forwards ? g.LineChoiceB(k, side, n) : g.LineChoiceA(k, side, n);
    if (slot > 0 && slot <= 50) {
      std::string name = league::RTrim(teams::SlotPlayer(side, slot).ShortName.str());
      name = name.size() > 11 ? name.substr(0, 11) : name + std::string(11 - name.size(), ' ');
      text += "  " + name + " " + Last("    " + std::to_string(g.Energy(side, slot)), 3) + " ";
    } else {
      // Fifteen dashes equal the 11-character name, a space and the 3-character energy, so an
      // empty position keeps the next one aligned.
      text += "  " + std::string(15, '-') + " ";
    }
  }
  return text;
}

}  // namespace gamescreen
