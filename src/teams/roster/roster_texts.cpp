/*
 * Turns player facts and season figures into the short texts of the roster window's cells and
 * labels. The functions keep no state: each works from its arguments alone, and figures without a
 * basis come out as dashes, blanks or zero rather than dividing by zero. Status texts are built by
 * tests in rising order of priority, where a later match overwrites an earlier one. The pace,
 * percentage and history functions do their arithmetic first and leave the rounding of decimals to
 * shared formatters.
 */
#include "teams/roster/roster_texts.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "league/season_date.h"

namespace teams {

namespace {

const std::string kNoFigure(24, '-');

std::string Num(long long v) { return std::to_string(v); }

// The code both the status cell and the prefix start from (Dressed .. Su-n
// and the in-game injury words).
std::string StatusCode(const PlayerStatusFacts& f) {
  // The last matching test wins, so the order is the priority: during a game "Out" beats "Inj",
  // which beats a suspension. RosterStatusText runs its own set of these tests, so a new status
  // has to be added in both places.
  std::string code;
  if (f.dressed == 1) {
    code = "NA";
    if (f.dressedB == 1 && f.injuryMonth == 0 && f.suspension == 0 && f.injuryState == 0 && f.todayUnavailable)
      code = "IA";
  }
  if (f.inactive == 99) code = "IA";
  if (f.penaltyFlagF == 1) code = "EJ";
  if (f.injuryMonth != 0) code = "Inj";
  if (f.suspension != 0) code = "Su-" + Num(f.suspension);
  if (f.gameOn && f.injuryState >= 1) code = "Inj";
  if (f.gameOn && f.injuryState == 99) code = "Out";
  return code;
}

}  // namespace

std::string EstimatedToiText(int minutes, bool defenceman) { return EstimatedToiRange(minutes, defenceman ? 28 : 25); }

// Two minutes either side of the estimate, never below 0 at the low end. With cap 25, 15 gives
// "13-17", 23 gives "21-25", 24 gives "22-25+" and 25 gives "25+".
std::string EstimatedToiRange(int minutes, int cap) {
  const int lo = minutes - 2 < 0 ? 0 : minutes - 2;
  const int hi = minutes + 2;
  if (minutes >= cap) return Num(cap) + "+";
  if (hi > cap) return Num(lo) + "-" + Num(cap) + "+";
  return Num(lo) + "-" + Num(hi);
}

std::string EstimatedToiCell(int minutes, bool defenceman, bool notAvailable) {
  // A player who is not available gets a blank cell only when the low end would be 0: 2 minutes is
  // blank, 3 still shows "1-5".
  if (notAvailable && minutes - 2 <= 0) return "";
  return EstimatedToiText(minutes, defenceman);
}

std::string UsageMoveToiCell(int minutes, bool notAvailable) {
  if (notAvailable && minutes - 2 <= 0) return "";
  // One cap of 30 for forwards and defencemen alike, unlike EstimatedToiText.
  return EstimatedToiRange(minutes, 30);
}

std::string DepthChartText(const league::PlayerRecord& p) {
  struct Chart {
    league::Byte league::PlayerRecord::*field;
    const char* label;
  };
  // Pairs each depth field with its label; the order here is the order of the printed lines.
  static constexpr Chart kCharts[] = {
      {&league::PlayerRecord::DepthLW, "LW #"},
      {&league::PlayerRecord::DepthC, "C #"},
      {&league::PlayerRecord::DepthRW, "RW #"},
      {&league::PlayerRecord::DepthDef, "Def #"},
      {&league::PlayerRecord::DepthPowerPlayLW, "PP LW #"},
      {&league::PlayerRecord::DepthPowerPlayC, "PP C #"},
      {&league::PlayerRecord::DepthPowerPlayRW, "PP RW #"},
      {&league::PlayerRecord::DepthPowerPlayDef, "PP Def #"},
      {&league::PlayerRecord::DepthPenaltyKillLW, "PK LW #"},
      {&league::PlayerRecord::DepthPenaltyKillC, "PK C #"},
      {&league::PlayerRecord::DepthPenaltyKillRW, "PK RW #"},
  };
  std::string text;
  for (const Chart& c : kCharts) {
    // Depth runs downward from 10 for first choice, so 10 prints "#1" and 8 prints "#3"; 0 means
    // not on that chart.
    const int byte = p.*c.field;
    if (byte != 0) text += std::string(c.label) + Num(11 - byte) + "\r";
  }
  // The extra-attacker order runs 15 (first choice) down; 0 is none.
  const int xa = p.ExtraAttackerRank;
  // The extra "\r" in front sets this line apart from the charts above.
  if (xa >= 1 && xa <= 15) text += "\rXA #" + Num(16 - xa) + "\r";
  if (p.DepthGoalie != 0) text += "Goalie #" + Num(11 - p.DepthGoalie) + "\r";
  return text;
}

std::string PenaltyTimeText(int seconds, bool misconductRunning) {
  const int minutes = seconds / 60;
  const int rest = seconds - 60 * minutes;
  std::string text = minutes == 0 ? "" : Num(minutes) + ":";
  text += rest == 0 ? "00" : rest <= 9 ? "0" + Num(rest) : Num(rest);
  // Two characters mean there was no minutes part, so 45 seconds become ":45" while 125 are
  // already "2:05". This has to be tested before the "+" is added, which would change the length.
  if (text.size() == 2) text = ":" + text;
  if (misconductRunning) text += "+";
  return text;
}

// As in StatusCode, later tests overwrite earlier ones, but an injury outside a game shows its
// stored month and day instead of "Inj".
std::string RosterStatusText(const PlayerStatusFacts& f) {
  std::string text;
  if (f.dressed == 1) {
    text = "   NA";
    if (f.gameOn && f.dressedB == 1 && f.injuryMonth == 0 && f.suspension == 0 && f.injuryState == 0 &&
        f.todayUnavailable)
      text = "    IA";
  }
  if (f.inactive == 99) text = "    IA";
  if (f.penaltyFlagF == 1) text = " EJ";
  if (f.injuryMonth != 0) text = Num(league::CalendarMonthOf(f.injuryMonth)) + "/" + Num(f.injuryDay);
  if (f.suspension != 0) text = "Su-" + Num(f.suspension);
  if (f.gameOn && f.injuryState >= 1) text = "Inj";
  if (f.gameOn && f.injuryState == 99) text = "Out";
  // Energy is shown only when no status has been set, and only below 100.
  if (text.empty() && f.energy < 100) text = "  " + Num(f.energy) + "%";
  // Outside a game this date replaces even an injury or suspension. Month 1 with day 1 counts as
  // no date.
  if (!f.gameOn && f.notYetMonth != 0 && !(f.notYetMonth == 1 && f.notYetDay == 1))
    text = Num(league::CalendarMonthOf(f.notYetMonth)) + "/" + Num(f.notYetDay);
  // The running penalty replaces any injury or suspension text during a game, and a game
  // misconduct in turn replaces the clock.
  if (f.gameOn && f.penaltySeconds >= 1) text = PenaltyTimeText(f.penaltySeconds, f.misconductSeconds >= 1);
  if (f.gameOn && f.gameMisconduct == 1) text = "Misc";
  return text;
}

std::string RosterStatusPrefix(const PlayerStatusFacts& f) {
  std::string code = StatusCode(f);
  if (code.empty()) return "";
  for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The code is in lower case with a dash after it, as in "inj-" or "su-3-"; a player without a
  // status gets no prefix at all.
  return code + "-";
}

// Flags count from 0 here (LW, C, RW, D, G), whereas PositionsText reads the record's flags from
// 1.
std::string RosterPositionText(const int flags[5]) {
  static const char* const kForward[] = {"LW", "C", "RW"};
  std::string text;
  for (int k = 0; k < 3; ++k)
    if (flags[k] == 1) text += std::string(" ") + kForward[k];
  if (flags[0] == 1 && flags[1] == 1 && flags[2] == 1) text = "F";
  if (flags[3] == 1) text += " D";
  if (flags[4] == 1) text += " G";
  const std::size_t b = text.find_first_not_of(' ');
  return b == std::string::npos ? "" : text.substr(b, text.find_last_not_of(' ') - b + 1);
}

std::string ProductionText(long seconds, int points) {
  if (points < 1 || seconds < 1) return kNoFigure;
  // Seconds of ice time per point: 1000 seconds and 3 points give 333.3, printed "5:33". Both
  // parts are rounded down, so the seconds cannot reach 60.
  const double q = static_cast<double>(seconds) / points;
  const long minutes = static_cast<long>(std::floor(q / 60));
  const long rest = static_cast<long>(std::floor(q - 60.0 * minutes));
  return Num(minutes) + ":" + (rest <= 9 ? "0" : "") + Num(rest);
}

std::string ShootingPercentText(int goals, int shots) {
  if (shots < 1) return kNoFigure;
  return FormatFixed(goals * 100.0 / shots, 1);
}

// 87 prints "8.7" and 100 prints "10.0"; only above that does the text change to "10+".
std::string RatingTenthsText(int tenths) { return tenths >= 101 ? "10+" : FormatFixed(tenths / 10.0, 1); }

std::string PenaltyKillMark(int rating) {
  switch (rating) {
    case 1:
      return "   *";
    case 2:
      return "   **";
    case 3:
      return "  ***";
    default:
      return "   -";
  }
}

std::string PerGameMinutesText(long seconds, int games) {
  return games == 0 ? "0.0" : FormatFixed(seconds / 60.0 / games, 1);
}

// Projects the replay games over the whole season and compares them with the real ones. 15 games
// after 20 of 82 project to 62; against 60 real games that gives "62 !", "25%" and "103% !". With
// any count missing, the texts are left as UsagePace starts them.
UsagePace GamesPace(int teamGames, int seasonGames, int realGames, int replayGames) {
  UsagePace u;
  if (teamGames <= 0 || realGames <= 0 || replayGames <= 0 || seasonGames < 1) return u;
  // Adding 0.5 before the floor rounds halves up. The mark and the percentage both use this
  // rounded pace.
  const long pace = static_cast<long>(std::floor(static_cast<double>(replayGames) / teamGames * seasonGames + 0.5));
  const bool over = pace > realGames;
  u.pace = Num(pace) + (over ? " !" : "");
  u.realPercent = FormatFixed(replayGames * 100.0 / realGames, 0) + "%";
  u.pacePercent = FormatFixed(pace * 100.0 / realGames, 0) + "%" + (over ? " !" : "");
  return u;
}

// GamesPace for ice time, with seconds coming in and the pace in whole minutes. 14400 replay
// seconds after 20 of 82 games project to 984 minutes; against 60000 real seconds (1000 minutes)
// that gives "984", "24%" and "98%".
UsagePace MinutesPace(int teamGames, int seasonGames, long realSeconds, long replaySeconds) {
  UsagePace u;
  if (teamGames <= 0 || realSeconds < 1 || replaySeconds < 1 || seasonGames < 1) return u;
  const double realMinutes = realSeconds / 60.0;
  const long pace = static_cast<long>(std::floor(replaySeconds / 60.0 / teamGames * seasonGames + 0.5));
  const bool over = pace > realMinutes;
  u.pace = Num(pace) + (over ? " !" : "");
  u.realPercent = FormatFixed(static_cast<double>(replaySeconds) * 100.0 / realSeconds, 0) + "%";
  u.pacePercent = FormatFixed(pace * 100.0 / realMinutes, 0) + "%" + (over ? " !" : "");
  return u;
}

std::string SeasonYearsText(int year) {
  // The outer remainder handles the century: 1999 gives 100, then 0, and so "1999-00".
  const int next = (year % 100 + 1) % 100;
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", next);
  return Num(year) + "-" + buf;
}

DressedCountLabel DressedCountText(int skaters, int skaterLimit, int goalies, int goalieLimit) {
  // A limit of 99 switches the check off. Otherwise any difference counts, so 17 skaters with a
  // limit of 18 also set breach and show the limit.
  const bool skatersOff = skaterLimit != 99 && skaters != skaterLimit;
  const bool goaliesOff = goalieLimit != 99 && goalies != goalieLimit;
  DressedCountLabel l;
  l.breach = skatersOff || goaliesOff;
  l.caption = "Skaters " + Num(skaters);
  if (skatersOff) l.caption += " (Max-" + Num(skaterLimit) + ")";
  l.caption += ", Goalies " + Num(goalies);
  if (goaliesOff) l.caption += " (Max-" + Num(goalieLimit) + ")";
  return l;
}

double LeadingNumber(const std::string& text) {
  const char* s = text.c_str();
  const char* const end = s + text.size();
  while (s < end && (*s == ' ' || *s == '\t')) ++s;
  bool negative = false;
  // The sign is taken off by hand because from_chars does not accept a leading plus.
  if (s < end && (*s == '+' || *s == '-')) negative = *s++ == '-';
  // Digits or a point start a number; a word such as "Infield" or "Nantes"
  // reads as 0, and so does a "0x" prefix's letters.
  if (s == end || !(std::isdigit(static_cast<unsigned char>(*s)) || *s == '.')) return 0.0;
  double v = 0;
  const auto [next, ec] = std::from_chars(s, end, v, std::chars_format::general);
  // A number too large for a double, such as "1e999", also ends here as 0. Text after a valid
  // number is ignored, so "12.5%" reads as 12.5.
  if (ec != std::errc() || next == s) return 0.0;
  return negative ? -v : v;
}

std::string FormatGrouped(long long value) {
  std::string digits = Num(value < 0 ? -value : value);
  // Works from the right so that the positions still to come do not shift: 1234567 becomes
  // "1234,567", then "1,234,567". The minus sign is added last and so is not counted as a digit.
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), ",");
  return value < 0 ? "-" + digits : digits;
}

std::string HistoryFightsText(int fights, int games) {
  // Totals above 200 that also exceed three per game are shown as 0. 240 fights in 40 games are
  // dropped, while 240 in 82 games are kept. The added 1 covers a record with no games.
  if (fights > 200 && static_cast<double>(fights) / (games + 1) > 3) return "0";
  return Num(fights);
}

std::string HistoryPowerPlayText(int goals, int opportunities) {
  // Raising the opportunities to the goals keeps the result at 100.0 or less.
  if (opportunities < goals) opportunities = goals;
  if (opportunities < 1) return FormatFixed(0, 1);
  return FormatFixed(goals * 100.0 / opportunities, 1);
}

std::string HistoryPenaltyKillText(int goalsAllowed, int timesShort) {
  // Keeps the percentage from going below zero. With nothing to measure the text is 0.0, not
  // 100.0; 8 goals in 40 times short give 80.0.
  if (timesShort < goalsAllowed) timesShort = goalsAllowed;
  if (timesShort < 1) return FormatFixed(0, 1);
  return FormatFixed((1.0 - static_cast<double>(goalsAllowed) / timesShort) * 100.0, 1);
}

std::string HistorySavePercentText(int shotsAgainst, int goalsAgainst) {
  if (shotsAgainst < 1) return FormatThousandths(0);
  // Shots include the goals, so saves are the difference: 500 shots and 40 goals give 0.920.
  return FormatThousandths(static_cast<double>(shotsAgainst - goalsAgainst) / shotsAgainst);
}

}  // namespace teams
