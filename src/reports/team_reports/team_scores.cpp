/*
 * Turns the results and schedule tables into the text of one team's games. TeamGameScores walks
 * the results first and the schedule second, takes each played line from PlayedGameLine, then adds
 * the record and coach from the team table. PlayedGameLine appends its columns left to right under
 * TeamScoresHeading, so a changed width shifts everything after it. The tables are read as they
 * stand in memory, so they have to be loaded before the call.
 */
#include "reports/team_reports/team_scores.h"

#include "league/program_state.h"
#include "league/season_date.h"
#include "postgame/text_lines.h"

namespace reports {

const char* const TeamScoresHeading =
    " Date                    Result         Record      SOG     PIM      PP     PK      TOA       FOW";

namespace {

using postgame::Left;
using postgame::Right;

// The first number is right-aligned and the second left-aligned, so the hyphens line up down the
// list: 7 and 12 at width 3 give "  7-12 ".
std::string Pair(long a, long b, int w) { return Right(std::to_string(a), w) + "-" + Left(std::to_string(b), w); }

std::string CityOf(int team) {
  if (!league::IsTeamNumber(team)) return std::string(20, ' ');
  return league::Teams().LeagueTeams[team].City.str();
}

bool IsLeagueTeam(int team) { return team >= 1 && team <= 288; }

}  // namespace

std::string TimeOfAttackText(long seconds) {
  const long m = seconds / 60;
  const long s = seconds - 60 * m;
  std::string text = m >= 1 ? std::to_string(m) + ":" : "";
  if (s == 0) return text + "00";
  if (s < 10) return text + "0" + std::to_string(s);
  return text + std::to_string(s);
}

std::string GameDateText(const league::GameRecord& g, bool scheduleRecord) {
  int m = g.Month;
  if (scheduleRecord || g.MonthFormat == league::CalendarMonthFormat) {
    // Turns a calendar month into a season index that starts at September: 9 becomes 1, 12 becomes
    // 4, 1 becomes 5 and 8 becomes 12.
    m = g.Month <= 8 ? g.Month + 4 : g.Month - 8;
  } else if (m > 12) {
    m -= 12;
  }
  const std::string name = league::SeasonMonthName(m);
  return Left(name, 3) + " " + Left(std::to_string(g.Day) + "  ", 2);
}

std::string PlayedGameLine(const league::GameRecord& g, int team) {
  if (!IsLeagueTeam(g.Team[1]) || !IsLeagueTeam(g.Team[2])) return "";
  if (g.Team[1] != team && g.Team[2] != team) return "";
  // Side 1 is the visitor, which is why it gets the "@" below; 3 - us gives the other side.
  const int us = g.Team[2] == team ? 2 : 1;
  const int them = 3 - us;
  std::string line = GameDateText(g, false);
  line += us == 1 ? " @" : "  ";
  line += Left(league::RTrim(CityOf(g.Team[them])), 15);
  line += " ";
  // Only a loss turns into "OL" when Decision is 1 or more; an overtime win stays " W" and shows
  // "(ot)" after the score.
  if (g.Goals[us] > g.Goals[them]) line += " W";
  else if (g.Goals[us] < g.Goals[them]) line += g.Decision >= 1 ? "OL" : " L";
  else line += " T";
  line += Right(std::to_string(g.Goals[us]), 2) + "-" + Left(std::to_string(g.Goals[them]), 2);
  line += " ";
  line += g.Decision == 1 ? "(ot)" : g.Decision == 2 ? "(so)" : "    ";
  line += Right(league::Trim(g.StandingText[us].str()), 10);
  line += g.PlayoffFlag.str() == "Y" ? " P*" : "   ";
  line += " " + Pair(g.ShotsOnGoal[us], g.ShotsOnGoal[them], 3);
  line += " " + Pair(g.PenaltyMinutes[us], g.PenaltyMinutes[them], 3);
  line += " " + Pair(g.PowerPlayGoals[us], g.PowerPlayChances[us], 3);
  line += Pair(g.PowerPlayGoalsAgainst[us], g.TimesShorthanded[us], 3);
  line += Right(TimeOfAttackText(g.TimeOfAttack[us]), 5) + "-" + Left(TimeOfAttackText(g.TimeOfAttack[them]), 5);
  line += " " + Pair(g.FaceoffsWon[us], g.FaceoffsWon[them], 3);
  return line;
}

TeamScores TeamGameScores(int team, const league::ScheduleState& tables) {
  TeamScores out;
  // The range test ends the loop at the table's last record should the count be larger than the
  // table.
  for (int i = 1; i <= tables.PlayedGamesCount && league::GameTable::InRange(i); ++i) {
    std::string line = PlayedGameLine(tables.PlayedGames[i], team);
    if (line.empty()) continue;
    out.Lines.push_back(std::move(line));
    // Stays in step with the front of Lines: entry n here belongs to line n, which is how a
    // double-clicked row finds its game.
    out.PlayedRecords.push_back(i);
  }
  for (int i = 1; i <= tables.ScheduleCount && league::GameTable::InRange(i); ++i) {
    const league::GameRecord& g = tables.Schedule[i];
    if (g.Status.str() != "U" || (g.Team[1] != team && g.Team[2] != team)) continue;
    out.Lines.push_back(GameDateText(g, true) + (g.Team[1] == team ? " @" + CityOf(g.Team[2]) : "  " + CityOf(g.Team[1])));
  }
  if (league::IsTeamNumber(team)) {
    const league::TeamRecord& r = league::Teams().LeagueTeams[team];
    out.RecordText = "Record: " + std::to_string(r.Wins) + "-" + std::to_string(r.Losses) + "-" + std::to_string(r.Ties) +
                     "-" + std::to_string(r.OvertimeLosses);
    out.CoachText = league::RTrim(r.CoachName.str());
  }
  return out;
}

}  // namespace reports
