// The all-star teams and the MVP award standings, without a window: every
// player of the players file rated on his replay season, the best kept in
// rankings of 100 (all-stars by position slot: 1 LW, 2 C, 3 RW, 4 D, 6 G;
// slot 5 stays empty), and the report lines in full or short form. The
// opening screen and the all-star folder read the rankings.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "league/player_record.h"
#include "league/team_file.h"

namespace reports {

struct RankEntry {
  long Score = 0;
  std::string EntryText;
  int PlayerRecordNumber = 0;
  int TeamNumber = 0;
};
// Ranks 1..100 (entry 0 unused); an empty rank has score 0.
using Ranking = std::vector<RankEntry>;

struct AllStarTable {
  std::array<Ranking, 7> Slots;  // 1..6
};

// Players rated from a players file of that length: Int(length / 1500 + 0.9).
long AllStarRecordCount(std::uint64_t fileLength);

// The win percentage's factor of a skater's (goalie false) or an all-star
// goalie's score.
double TeamFactor(const league::TeamRecord* team, bool goalie);
// A player's all-star score and slot, and his MVP score; team may be null.
long AllStarScore(const league::PlayerRecord& p, const league::TeamRecord* team, int& slot);
long MvpScore(const league::PlayerRecord& p, const league::TeamRecord* team);
// Enters a candidate when it beats rank 100, then re-sorts (exchange sort).
void EnterRanking(Ranking& ranking, const RankEntry& candidate);

AllStarTable AllStarTeams();
Ranking LeagueMVP();
// "    All-Star Teams" with five teams (three when quick).
std::vector<std::string> AllStarLines(const AllStarTable& table, bool quick);
// "    MVP Award Standings" with 100 lines (ten when quick).
std::vector<std::string> MvpLines(const Ranking& ranking, bool quick);

// The menu commands: the report written and routed (kind "DATABASE").
void AllStarTeamsCommand();
void LeagueMVPCommand();

}  // namespace reports
