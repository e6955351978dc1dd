// The two real-statistics tools of the player editor: the projection of a
// real season line to more or less playing time, and "Create Stats", which
// makes a real line and ratings from positions, games, minutes a game and
// seven attribute levels against the league averages of the base year.
// Both work on box texts only: nothing reaches the record before Save.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace players {

using BoxTexts = std::map<std::string, std::string>;

// The statistics boxes the projection changes, in its order.
const std::vector<std::string>& ProjectedBoxes();
// Lowers (raise false) or raises every projected box by the percentage
// text. "" when done, else the message and no box changed. The percentage
// must be 0..99 to lower and 0..100 to raise.
std::string ProjectBoxes(BoxTexts& boxes, const std::string& percentText, bool raise);

struct CreateStatsInput {
  bool positions[6] = {};  // 1 LW, 2 C, 3 RW, 4 D, 5 G
  int games = 0, minutes = 0;
  // Levels 0..6 ("Average---" .. "Average+++", 3 "Average"); fighting 0..4
  // ("Never" .. "Goon").
  int scoring = 3, passing = 3, defense = 3, pim = 3, fighting = 1, goalie = 3, hitting = 3;
  // The era row of the base year.
  double savePct = 0, goalsPerGame = 0, assistsPerGoal = 0, pimPerGame = 0, fightsPerGame = 0;
};
// The texts of every box the generator writes (the boxes it empties hold "").
BoxTexts CreateStats(const CreateStatsInput& in);
// A number as the generator writes it: 12, 6.5, 3.75.
std::string PlainNumber(double v);

}  // namespace players
