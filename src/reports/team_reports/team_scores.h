// A team's games for the team reports, without a window: one fixed-width
// line per played game of "SCORES" (date, opponent, result, score, record
// after the game, playoff mark and six pairs of team figures), then one per
// unplayed scheduled game, and the record and coach texts.
#pragma once

#include <string>
#include <vector>

#include "league/schedule_file.h"
#include "league/team_file.h"

namespace reports {

extern const char* const TeamScoresHeading;

struct TeamScores {
  std::vector<std::string> Lines;  // played games first, then unplayed
  std::vector<int> PlayedRecords;  // results record number of each played line
  std::string RecordText;          // "Record: W-L-T-OL"
  std::string CoachText;
};

// Time of attack as the games list writes it: 754 -> "12:34", 65 -> "1:05",
// 45 -> "45", 0 -> "00".
std::string TimeOfAttackText(long seconds);

// The three-letter month and day of a game ("Sep 5 "); a month index out of
// 1..12 gives blanks for the name rather than another table's text.
std::string GameDateText(const league::GameRecord& g, bool scheduleRecord);

// One played game's 99-character line for team; empty when the team did not
// play in it or a side is not a team.
std::string PlayedGameLine(const league::GameRecord& g, int team);

// Every game of team from the results and schedule tables in memory.
TeamScores TeamGameScores(int team, const league::ScheduleState& tables);

}  // namespace reports
