/*
 * Scales a season line by a percentage, and generates a line with ratings from a few attribute
 * levels, working only on a map from box name to text. Texts are read as numbers through BoxValue,
 * computed as doubles, rounded and written back with PlainNumber, so a form can fill the map and
 * take it back by name. CreateStats depends on its order: ice time comes first, the skater part
 * derives penalty minutes and fights from it, and the closing part reads those two back from the
 * map to make the penalty figures agree. No state is kept between calls.
 */
#include "players/windows/editors/player_editor_tools.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "players/windows/editors/player_editor_entries.h"

namespace players {

namespace {
// Halves go toward plus infinity: 2.5 gives 3, but -2.5 gives -2, where std::round would give -3.
double Round(double x) { return std::floor(x + 0.5); }
// A box absent from the map counts as 0, like one with empty text, so callers test for neither.
double Value(const BoxTexts& boxes, const std::string& box) {
  const auto it = boxes.find(box);
  return it == boxes.end() ? 0 : BoxValue(it->second);
}
constexpr const char* kTooMuch = "To much adjustment!";
// The smallest goal share the saves figure divides by: an era save
// percentage near 100 with a strong goalie would divide by zero or less.
constexpr double kLeastGoalShare = 0.01;
}  // namespace

std::string PlainNumber(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", v);
  return text;
}

// CreateStats walks this list too, so a name added here is both scaled by the projection and
// emptied by the generator.
const std::vector<std::string>& ProjectedBoxes() {
  static const std::vector<std::string> boxes = {"GPtext",
                                                 "GoalsText",
                                                 "AstText",
                                                 "PlusMinusText",
                                                 "PimText",
                                                 "TOItext",
                                                 "SHFTtext",
                                                 "TOIPPtext",
                                                 "TOIPKtext",
                                                 "SogText",
                                                 "PPGtext",
                                                 "SHGtext",
                                                 "PPAtext",
                                                 "SHAtext",
                                                 "FOWtext",
                                                 "FOLtext",
                                                 "GWGtext",
                                                 "MsStext",
                                                 "GvAtext",
                                                 "PenAttText",
                                                 "PenGoalstext",
                                                 "ENGtext",
                                                 "Hitstext",
                                                 "BkStext",
                                                 "TkAtext",
                                                 "gGAtext",
                                                 "gWtext",
                                                 "gLtext",
                                                 "gTtext",
                                                 "gOtText",
                                                 "gShutoutstext",
                                                 "gSavestext",
                                                 "gPenAtttext",
                                                 "gPenGtext",
                                                 "PenaltyMinorText",
                                                 "PenaltyMajorText",
                                                 "PenaltyMisconductText",
                                                 "PenaltyGameMisconductText",
                                                 "FightsText"};
  return boxes;
}

// Both refusals come before the loop, so boxes are never left half scaled. Each figure is rounded
// on its own: raising by 10 turns 82 games into 90 (90.2) but leaves 4 goals at 4 (4.4). An empty
// box comes back as "0".
std::string ProjectBoxes(BoxTexts& boxes, const std::string& percentText, bool raise) {
  const double p = BoxValue(percentText);
  // No lowering reaches 0; a negative percentage turns the buttons round.
  if (!raise && p > 99) return kTooMuch;
  const double f = raise ? 1 + p / 100 : 1 - p / 100;
  // The unrounded product is tested: 82 games raised by 100 give 164 and pass, 100 games give 200
  // and are refused.
  if (Value(boxes, "GPtext") * f > 199) return kTooMuch;
  for (const std::string& box : ProjectedBoxes()) boxes[box] = PlainNumber(std::floor(Value(boxes, box) * f + 0.5));
  return "";
}

BoxTexts CreateStats(const CreateStatsInput& in) {
  BoxTexts out;
  // Every projected box but games and time on ice, and the ratings, start empty.
  for (const std::string& box : ProjectedBoxes())
    if (box != "GPtext" && box != "TOItext") out[box] = "";
  for (const char* box : {"Offensetext", "Passingtext", "Faceofftext", "ShotIntext", "ShotOuttext", "Skatetext",
                          "PenShottext", "Durabilitytext", "Defensetext", "Blocktext", "Hittext", "ForceTOtext",
                          "PenaltyKilltext", "Goalietext"})
    out[box] = "";
  const int g = in.games, m = in.minutes;
  // Scoring, passing and defense become offsets of -3 to 3, so level 3 leaves the league rates
  // unchanged. The goalie level stays 0 to 6 because the shutouts scale with v / 3.
  const int s = in.scoring - 3, p = in.passing - 3, d = in.defense - 3, v = in.goalie;
  // The share of shots that score: a save percentage of 90 gives 0.1. The two rates below are per
  // 1000 minutes for one of five skaters: 3 goals a game give 30 shots a game and a shotRate of
  // 100.
  const double q = (100 - in.savePct) / 100;
  const double shotRate = (1000.0 / 60) * (in.goalsPerGame / q) / 5;
  const double assistRate = (1000.0 / 60) * (in.goalsPerGame * in.assistsPerGoal) / 5;
  const double t = Round(static_cast<double>(m) * g);
  out["GPtext"] = PlainNumber(g);
  out["TOItext"] = PlainNumber(t);

  const bool skater = in.positions[1] || in.positions[2] || in.positions[3] || in.positions[4];
  // The skater and goalie parts are not exclusive: a player with both kinds of position gets both
  // sets of boxes.
  if (skater) {
    // One forward position beside D is enough to select the forward formulas.
    const bool defence = in.positions[4] && !in.positions[1] && !in.positions[2] && !in.positions[3];
    out["PimText"] = PlainNumber(Round(t * (in.pim / 3.0) * in.pimPerGame / 60 / 5));
    static const int kFightFactor[] = {0, 1, 3, 6, 20};
    // With 0.6 fights a game and 1640 minutes, level 1 gives 2 fights (1.64) and level 4 gives 33
    // (32.8). The clamp keeps the index inside the table; the next two lines cap the result at 40
    // and give level 4 at least 15 beyond 800 minutes.
    double fights = Round(t * (in.fightsPerGame / 0.6 * kFightFactor[std::clamp(in.fighting, 0, 4)]) / 1000);
    fights = std::min(fights, 40.0);
    if (t > 800 && in.fighting == 4 && fights < 15) fights = 15;
    out["FightsText"] = PlainNumber(fights);
    // Ratings are summed in whole tenths and divided once, which avoids adding up rounding errors.
    // A forward runs from 3.2 (32 tenths) through 6.2 to 9.2 (92 tenths).
    const int offenceTenths = defence ? 35 + 4 * s + 2 * p : 62 + 6 * s + 4 * p;
    const int passingTenths = defence ? 45 + 10 * p : 55 + 10 * p;
    const int defenceTenths = defence ? 62 + 10 * d : 35 + 6 * d;
    const double offence = offenceTenths / 10.0, defenceRating = defenceTenths / 10.0;
    out["Offensetext"] = PlainNumber(offence);
    out["Passingtext"] = PlainNumber(passingTenths / 10.0);
    out["Defensetext"] = PlainNumber(defenceRating);
    // The ratings below build on the whole number, not on the tenths shown: 6.2 counts as 6,
    // giving a ShotIntext of 7 (6.6) and a ShotOuttext of 4 (3.96).
    double o = Round(offence);
    if (defence) o = std::max(o, 1.0);
    // Goals follow from the rounded shots. An average forward with q 0.1, shotRate 100 and 1640
    // minutes has 164 shots and a share of 0.12, so 20 goals (19.68).
    const double share = defence ? 0.53 * q + 0.01 * s : 1.2 * q + 0.007 * s;
    const double shots = Round(t / 1000 * shotRate * (1 + 0.1 * s));
    out["SogText"] = PlainNumber(shots);
    out["GoalsText"] = PlainNumber(Round(shots * share));
    out["AstText"] = PlainNumber(Round(t / 1000 * assistRate * (1 + 0.1 * p)));
    out["Faceofftext"] = PlainNumber(defence ? 0 : o);
    out["ShotIntext"] = PlainNumber(std::min(Round((defence ? 0.55 : 1.1) * o), 10.0));
    out["ShotOuttext"] = PlainNumber(std::min(Round((defence ? 1.1 : 0.66) * o), 10.0));
    out["Skatetext"] = PlainNumber(defence ? 0.75 * o : o);
    out["PenShottext"] = PlainNumber(o);
    out["PenaltyKilltext"] = "2";
    out["MsStext"] = "";
    out["ForceTOtext"] = PlainNumber(defenceRating + 0.5);
    out["Blocktext"] = PlainNumber(defenceRating + 0.5);
    // Floor keeps the range at 0 to 9: level 0 gives 0.2 and so 0, level 3 gives 5, level 6 gives
    // 9.8 and so 9.
    out["Hittext"] = PlainNumber(std::floor(1.6 * (in.hitting - 3) + 5));
  }
  if (in.positions[5]) {
    out["Goalietext"] = PlainNumber((65 + 8 * (v - 3)) / 10.0);
    const double against = Round(g * (in.goalsPerGame + 0.25 * (3 - v)));
    out["gGAtext"] = PlainNumber(against);
    // Nine tenths of the games are decided. Losses are what the rounded wins leave: 60 games at
    // level 6 give 43 wins (43.2) and 11 losses, with 6 ties.
    const double wins = Round(g * 0.9 * (0.5 + 0.1 * (v - 3)));
    out["gWtext"] = PlainNumber(wins);
    out["gLtext"] = PlainNumber(Round(0.9 * g - wins));
    out["gTtext"] = PlainNumber(Round(0.1 * g));
    out["gOtText"] = "0";
    out["gShutoutstext"] = PlainNumber(Round(g * (v / 3.0) * 0.06));
    out["gSavestext"] = PlainNumber(Round(against / std::max(q + 0.005 * (3 - v), kLeastGoalShare)));
  }
  static const int kSportsmanship[] = {10, 8, 5, 2, 0};
  const double sportsmanship =
      std::clamp(kSportsmanship[std::clamp(in.fighting, 0, 4)] + (in.pim - 3) / 2.0, 0.0, 10.0);
  out["Vadedetext"] = PlainNumber(std::floor(sportsmanship));
  // Reads the box back because the skater part may not have run; a goalie alone has an empty box
  // here and so 0 fights.
  const double fights = Value(out, "FightsText");
  const double majors = fights, misconducts = Round(0.12 * fights), gameMisconducts = Round(0.03 * fights);
  out["PenaltyMajorText"] = PlainNumber(majors);
  out["PenaltyMisconductText"] = PlainNumber(misconducts);
  out["PenaltyGameMisconductText"] = PlainNumber(gameMisconducts);
  // Minors fill the minutes that the longer penalties leave, never below 0. With 82 minutes and 2
  // fights that is (82 - 10) / 2 = 36.
  const double minors =
      Round(std::max((Value(out, "PimText") - 5 * majors - 10 * misconducts - 10 * gameMisconducts) / 2, 0.0));
  out["PenaltyMinorText"] = PlainNumber(minors);
  // Replaces the first estimate so that the total equals its parts. With 33 fights, 4 misconducts
  // and 1 game misconduct, an estimate of 82 becomes 215 with no minors.
  out["PimText"] = PlainNumber(2 * minors + 5 * majors + 10 * misconducts + 10 * gameMisconducts);
  for (const char* box : {"PenaltyMajorText", "PenaltyMisconductText", "PenaltyGameMisconductText", "FightsText"})
    if (Value(out, box) == 0) out[box] = "";
  // A season of 82 games gives the full 10 and 41 games give 5; longer ones stay at 10.
  out["Durabilitytext"] = PlainNumber(std::min(Round(g * 10.0 / 82), 10.0));
  return out;
}

}  // namespace players
