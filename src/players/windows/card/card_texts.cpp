/*
 * Turns a player's record into the strings the card shows: ratings, statistics rows, labels and a
 * web search address. The row builders take a StatRowInput and share three small helpers that pick
 * the statistics set, its ice time and whether the row shows at all. They return a fixed number of
 * cells, and an early return leaves the blank cells in place, so a caller can index by column
 * without checking the size. Rounding goes through shared helpers, so the same figure reads alike
 * wherever it appears. CapGamesWithoutMisconduct is the one function that changes the record, and
 * it has to run before OtherRow for the capped count to show.
 */
#include "players/windows/card/card_texts.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "league/labels.h"
#include "league/record.h"
#include "teams/roster/roster_texts.h"
#include "teams/team_slots.h"

namespace players {

namespace {

using league::PlayerRecord;
using league::StatLine;
using teams::FormatFixed;

std::string Num(long long v) { return std::to_string(v); }

// An empty denominator gives "0.0" rather than a division by zero; 3 of 25 gives "12.0".
std::string Percent(double numerator, double denominator) {
  return FormatFixed(denominator > 0 ? 100.0 * numerator / denominator : 0.0, 1);
}

const StatLine& Set(const StatRowInput& in) { return in.player->SeasonStats[in.set]; }

// The seconds a set shows: the live count for the game in progress.
long SetSeconds(const StatRowInput& in) {
  // Real and Replay keep their stored time even while a game is on; live seconds replace the
  // stored time of the Game set alone.
  return in.set == league::StatSetGame && in.gameOn ? in.liveSeconds : Set(in).TimeOnIce;
}

// The common rule of the second and special-teams rows: a set without games
// stays empty outside a game, the Game set without ice time during one.
bool RowShown(const StatRowInput& in) {
  // During a game the Real and Replay rows show even with no games played, so zeros can appear
  // there where the same row is blank outside a game.
  if (!in.gameOn) return Set(in).GamesPlayed != 0;
  return in.set != league::StatSetGame || in.liveSeconds != 0;
}

}  // namespace

// Weighs the skills twice, once per role, and moves the two results apart by the gap. For defense
// 75, blocking 8, takeaway 6, hitting 5, skating 7 and penalty kill 2, a is 7.25 and f is 6.3. The
// gap of 0.95 makes defZone 7.5 + 0.19 = 7.69 and forecheck 7.5 - 0.475 = 7.025. Equal weights
// leave both at 7.5.
DefensiveRoles SplitDefense(int defense, int blocking, int takeaway, int hitting, int skating, int penaltyKill) {
  DefensiveRoles r;
  // An unrated defense stays 0 in both roles; without this the gap alone would give one of them a
  // value above zero and the other one below.
  if (defense == 0) return r;
  // The ints become doubles here, which keeps p / 8 and (p - 2) / 6 below from being cut to whole
  // numbers. The Defense rating is held in tenths, so 75 means 7.5.
  const double b = blocking, t = takeaway, h = hitting, s = skating, p = penaltyKill, d = defense / 10.0;
  const double a = 0.5 * b + 0.3 * t + 0.1 * h + 0.1 * s + p / 8;
  const double f = 0.2 * b + 0.5 * t + 0.2 * h + 0.1 * s + (p - 2) / 6;
  if (a < f) {
    r.defZone = d - 0.5 * (f - a);
    r.forecheck = d + 0.2 * (f - a);
  } else {
    r.defZone = d + 0.2 * (a - f);
    r.forecheck = d - 0.5 * (a - f);
  }
  return r;
}

// The order of the rows is the order on the panel, and the rows with an empty caption are spacers
// that count towards the 20.
std::array<RatingRow, 20> RatingRows(const PlayerRecord& p, int universalDurability) {
  auto whole = [](int v) { return Num(v); };
  const DefensiveRoles roles = SplitDefense(p.DefenseRating, p.ShotBlockingRating, p.TakeawayRating, p.HittingRating,
                                            p.SkatingRating, p.PenaltyKillRating);
  // The marks are padded to six characters so that they end in the same column. A rating above 3
  // leaves the cell blank.
  std::string pk;
  switch (p.PenaltyKillRating) {
    case 0:
      pk = "     -";
      break;
    case 1:
      pk = "     *";
      break;
    case 2:
      pk = "    **";
      break;
    case 3:
      pk = "   ***";
      break;
    default:
      break;
  }
  std::string durability = whole(p.DurabilityRating);
  // A universal durability of 5 over the player's own 7 reads "5(7)"; 0 means none is set, and his
  // own value stands alone.
  if (universalDurability != 0) durability = Num(universalDurability) + "(" + durability + ")";
  return {{
      {"Offense", teams::RatingTenthsText(p.OffenseRating)},
      {"Passing", whole(p.PassingRating)},
      {"Scoring-In", whole(p.ScoringInsideRating)},
      {"Scoring-Out", whole(p.ScoringOutsideRating)},
      {"Shoot-Pen", whole(p.PenaltyShotRating)},
      {"Skating", whole(p.SkatingRating)},
      {"Faceoff", whole(p.FaceoffRating)},
      {"", ""},
      {"Defense", teams::RatingTenthsText(p.DefenseRating)},
      {"    Def-Zone", FormatFixed(roles.defZone, 1)},
      {"    Forecheck", FormatFixed(roles.forecheck, 1)},
      {"Takeaway", whole(p.TakeawayRating)},
      {"Shot Blocking", whole(p.ShotBlockingRating)},
      {"Hitting", whole(p.HittingRating)},
      {"Penalty Kill", pk},
      {"", ""},
      {"Goalie", p.GoalieRating != 0 ? teams::RatingTenthsText(p.GoalieRating) : ""},
      {"", ""},
      {"Sportsmanship", whole(p.SportsmanshipRating)},
      {"Durability", durability},
  }};
}

// The captions pair with the results of OnIceMetricValues by index, so a change of order has to be
// made in both. The extern declaration in the header gives this const array external linkage.
const std::array<const char*, 9> kOnIceMetricCaptions = {"Goals For",  "Goals Against",   "Team Shooting%",
                                                         "Team Save%", "PDO (% + Save%)", "Corsi",
                                                         "Corsi Rel",  "Fenwick",         "Fenwick Rel"};

std::array<std::string, 9> OnIceMetricValues(const PlayerRecord& p, const league::TeamRecord* team) {
  std::array<std::string, 9> v;
  if (p.SeasonStats[league::StatSetReplay].GamesPlayed == 0 || p.PositionFlags[5] == 1) return v;
  // In the on-ice arrays index 1 counts events for the player's side and index 2 those against it.
  const long gf = p.OnIceGoals[1], ga = p.OnIceGoals[2];
  const long sf = p.OnIceShots[1], sa = p.OnIceShots[2];
  v[0] = Num(gf);
  v[1] = Num(ga);
  // With 12 goals on 150 shots this cell is "8.0"; 14 against on 140 shots makes the next "90.0",
  // and PDO "98.0". A side without shots leaves its cell empty, and PDO with it.
  if (sf > 0) v[2] = FormatFixed(100.0 * gf / sf, 1);
  if (sa > 0) v[3] = FormatFixed(100.0 * (sa - ga) / sa, 1);
  // PDO adds the two shown, rounded values.
  if (!v[2].empty() && !v[3].empty()) v[4] = FormatFixed(teams::LeadingNumber(v[2]) + teams::LeadingNumber(v[3]), 1);
  if (!team) return v;
  const league::TeamStatTotals& us = team->TeamTotals[league::StatSetReplay];
  const league::TeamStatTotals& them = team->OpponentTotals[league::StatSetReplay];
  // Fills a share of the attempts and its distance from the team's share. 300 for and 200 against
  // give "60.0"; with a team at 1100 for and 900 against, 55%, Rel is 5.0. The own cell must be
  // written first because Rel reads it back.
  auto share = [&](long forAttempts, long againstAttempts, long teamFor, long teamAgainst, std::string& own,
                   std::string& rel) {
    if (forAttempts + againstAttempts > 0) own = FormatFixed(100.0 * forAttempts / (forAttempts + againstAttempts), 1);
    // The shown share is read back; an empty one reads as 0.
    if (teamFor + teamAgainst > 0)
      rel = FormatFixed(teams::LeadingNumber(own) - 100.0 * teamFor / (teamFor + teamAgainst), 1);
  };
  const long cf = sf + p.OnIceMissedShots[1] + p.OnIceBlockedShots[1];
  const long ca = sa + p.OnIceMissedShots[2] + p.OnIceBlockedShots[2];
  // Making the first term a long carries the whole sum out in long, whatever narrower type the
  // totals have.
  const long tcf = long{us.ShotsOnGoal} + us.MissedShots + us.BlockedShots;
  const long tca = long{them.ShotsOnGoal} + them.MissedShots + them.BlockedShots;
  share(cf, ca, tcf, tca, v[5], v[6]);
  // Fenwick is the same sum as Corsi without the blocked shots, for the player and for the team.
  const long ff = sf + p.OnIceMissedShots[1], fa = sa + p.OnIceMissedShots[2];
  share(ff, fa, long{us.ShotsOnGoal} + us.MissedShots, long{them.ShotsOnGoal} + them.MissedShots, v[7], v[8]);
  return v;
}

// Adding a half before floor rounds to the nearest minute: 89 s gives 1 and 90 s gives 2.
long WholeMinutes(long seconds) { return static_cast<long>(std::floor(seconds / 60.0 + 0.5)); }

long LogMinutes(long seconds) { return WholeMinutes(seconds); }

std::string TimePerPointText(long seconds, int points) {
  if (points < 1 || seconds <= 0) return "      n/a";
  return teams::ProductionText(seconds, points);
}

std::string PowerPlayGoalsText(int goals, int shots) {
  // More goals than recorded shots would read as over 100%, so the goals then stand alone. Past
  // this check shots is at least 1, and the division holds.
  if (goals == 0 || shots < goals) return Num(goals);
  return Num(goals) + "  " + FormatFixed(100.0 * goals / shots, 1) + "%";
}

std::string GoalsAgainstAverageText(int goalsAgainst, long seconds, int games) {
  double gaa = 0;
  // 5 goals in 7200 s give 2.50. Without ice time the same 5 over 2 games also give 2.50, and with
  // neither time nor games the result is 0.00.
  if (seconds > 0)
    gaa = goalsAgainst / (seconds / 60.0) * 60;
  else if (games > 0)
    gaa = static_cast<double>(goalsAgainst) / games;
  return FormatFixed(gaa, 2);
}

std::string SavePercentText(int saves, int goalsAgainst) {
  // Shots faced are not stored but added up: 456 saves and 44 goals against make 500, hence
  // ".912".
  const int shots = saves + goalsAgainst;
  return teams::FormatThousandths(shots > 0 ? static_cast<double>(saves) / shots : 0.0);
}

std::string ShotTypeText(int goals, int shots) {
  return Num(goals) + "-" + Num(shots) + "    " + Percent(goals, shots) + "  ";
}

std::vector<std::string> SkaterRow(const StatRowInput& in) {
  const StatLine& s = Set(in);
  std::vector<std::string> v(12);
  // The stored count lacks the game in progress. Once the player has ice time, a Replay count of
  // 10 shows as 11 if the game counts for the league, and the Game set shows 1. This comes before
  // the empty-row test, so a player in his first game still gets a row.
  int games = s.GamesPlayed;
  if (in.gameOn && in.liveSeconds > 0) {
    if (in.set == league::StatSetReplay && in.leagueGame) games += 1;
    if (in.set == league::StatSetGame) games = 1;
  }
  if (games == 0) return v;
  const long seconds = SetSeconds(in);
  const int points = s.Goals + s.Assists;
  v[0] = Num(games);
  v[1] = Num(s.Goals);
  v[2] = Num(s.Assists);
  v[3] = Num(points);
  v[4] = Num(s.PenaltyMinutes);
  v[5] = Num(s.PlusMinus);
  v[6] = Num(s.ShotsOnGoal);
  v[7] = Percent(s.Goals, s.ShotsOnGoal);
  v[8] = Num(s.Shifts);
  v[9] = Num(WholeMinutes(seconds));
  // Per game of the stored count, not the one that counts the game in progress.
  v[10] = s.GamesPlayed == 0 ? "0.0" : FormatFixed(seconds / 60.0 / s.GamesPlayed, 1);
  v[11] = TimePerPointText(seconds, points);
  return v;
}

std::vector<std::string> SkaterRow2(const StatRowInput& in) {
  std::vector<std::string> v(14);
  if (!RowShown(in)) return v;
  const StatLine& s = Set(in);
  v[0] = Num(s.FaceoffsWon);
  v[1] = Num(s.FaceoffsLost);
  v[2] = Percent(s.FaceoffsWon, s.FaceoffsWon + s.FaceoffsLost);
  v[3] = Num(s.MissedShots);
  v[4] = Num(s.Giveaways);
  v[5] = Num(s.Takeaways);
  v[6] = Num(s.Hits);
  v[7] = Num(s.BlockedShots);
  v[8] = Num(s.GameWinningGoals);
  v[9] = Num(s.EmptyNetGoals);
  v[10] = Num(s.PenaltyShotGoals);
  v[11] = Percent(s.PenaltyShotGoals, s.PenaltyShotAttempts);
  // Scoring chances are one counter per player, not one per set, so they go with the Replay row
  // alone and the last two cells stay empty elsewhere.
  const int chances = in.player->ScoringChances;
  if (in.set == league::StatSetReplay && chances > 0) {
    v[12] = Num(chances);
    v[13] = Percent(s.Goals, chances);
  }
  return v;
}

std::vector<std::string> SpecialTeamsRow(const StatRowInput& in) {
  std::vector<std::string> v(6);
  if (!RowShown(in)) return v;
  const StatLine& s = Set(in);
  v[0] = Num(WholeMinutes(s.PowerPlayTimeOnIce));
  // The Replay cell adds a shooting percentage when the shots allow it; the other sets show the
  // bare goal count.
  v[1] = in.set == league::StatSetReplay
             ? PowerPlayGoalsText(s.PowerPlayGoals, in.player->PowerPlayShots[league::StatSetReplay])
             : Num(s.PowerPlayGoals);
  v[2] = Num(s.PowerPlayAssists);
  v[3] = Num(WholeMinutes(s.ShortHandedTimeOnIce));
  v[4] = Num(s.ShortHandedGoals);
  v[5] = Num(s.ShortHandedAssists);
  return v;
}

std::vector<std::string> PenaltiesRow(const StatRowInput& in) {
  const PlayerRecord& p = *in.player;
  std::vector<std::string> v(7);
  if (in.set == league::StatSetReal) {
    // Column 5, the games suspended, is left out of the zeros and stays empty for the Real set.
    for (int c : {0, 1, 2, 3, 4, 6}) v[static_cast<std::size_t>(c)] = "0";
    if (p.MinorPenaltiesReal != 0 || p.MajorPenaltiesReal != 0 || p.Fights[1] != 0) {
      v[0] = Num(p.MinorPenaltiesReal);
      v[1] = Num(p.MajorPenaltiesReal);
      v[2] = Num(p.MisconductsReal);
      v[3] = Num(p.GameMisconductsReal);
      v[4] = Num(p.MatchPenaltiesReal);
      if (p.Fights[1] != 0) v[6] = Num(p.Fights[1]);
    }
    return v;
  }
  const int k = in.set;
  // Replay needs a minor or a major before it shows anything, while the Game set shows its zeros
  // as soon as a game is on.
  if (k == league::StatSetReplay) {
    if (!(in.gameOn || p.SeasonStats[k].GamesPlayed != 0)) return v;
    if (p.MinorPenalties[k] + p.MajorPenalties[k] == 0) return v;
  } else if (!in.gameOn) {
    return v;
  }
  v[0] = Num(p.MinorPenalties[k]);
  v[1] = Num(p.MajorPenalties[k]);
  v[2] = Num(p.Misconducts[k]);
  v[3] = Num(p.GameMisconducts[k]);
  v[4] = Num(p.MatchPenalties[k]);
  v[5] = k == league::StatSetReplay ? Num(p.GamesSuspended) : "0";
  v[6] = Num(p.Fights[k]);
  return v;
}

std::vector<std::string> GoalieRow(const StatRowInput& in, bool overtimeLossRule) {
  const PlayerRecord& p = *in.player;
  // Cells start as one blank, not empty, and a skater's row is returned that way. The starts cell
  // keeps its blank outside Replay or when there are none.
  std::vector<std::string> v(15, " ");
  const StatLine& s = Set(in);
  if (p.PositionFlags[5] != 1 || s.GamesPlayed == 0) return v;
  const int k = in.set;
  v[0] = Num(s.GamesPlayed);
  if (k == league::StatSetReplay && p.GamesStarted != 0) v[1] = Num(p.GamesStarted);
  v[2] = Num(s.GoalsAgainst);
  v[3] = GoalsAgainstAverageText(s.GoalsAgainst, SetSeconds(in), s.GamesPlayed);
  v[4] = Num(s.Saves);
  v[5] = SavePercentText(s.Saves, s.GoalsAgainst);
  v[6] = k == league::StatSetReal ? "" : Num(p.GoalieEmptyNetGoals[k]);
  v[7] = k == league::StatSetReal ? "" : Num(p.GreatGames[k]);
  v[8] = Num(s.Wins);
  v[9] = Num(s.Losses);
  v[10] = Num(s.Ties);
  // Under the overtime-loss rule a Real set without overtime losses repeats its ties here: 4 ties
  // and 0 overtime losses show 4 in both columns.
  v[11] = Num(k == league::StatSetReal && overtimeLossRule && s.OvertimeLosses == 0 ? s.Ties : s.OvertimeLosses);
  v[12] = Num(s.Shutouts);
  v[13] = Num(s.PenaltyShotGoalsAgainst);
  v[14] = Percent(s.PenaltyShotGoalsAgainst, s.PenaltyShotsFaced);
  return v;
}

void CapGamesWithoutMisconduct(PlayerRecord& p) {
  const league::Byte replayGames = p.SeasonStats[league::StatSetReplay].GamesPlayed;
  if (replayGames < p.GamesWithoutMisconduct) p.GamesWithoutMisconduct = replayGames;
}

std::vector<std::string> OtherRow(const PlayerRecord& p) {
  return {Num(p.Stars[1]),      Num(p.Stars[2]),     Num(p.Stars[3]),   Num(p.PointStreak),
          Num(p.GoalStreak),    Num(p.AssistStreak), Num(p.ShotStreak), Num(p.GamesWithoutMisconduct),
          Num(p.ShutoutStreak), Num(p.SaveStreak),   Num(p.HatTricks)};
}

std::string EstimatedToiLabel(int minutes, bool defenceman, bool inactive, bool available) {
  if (!available) return "Estimated TOI: Not Available";
  // Two minutes or fewer count as a range that starts at 0, so an inactive player at 2 reads "0"
  // and one at 3 gets the roster's text.
  if (inactive && minutes - 2 <= 0) return "Estimated TOI: 0";
  return "Estimated TOI: " + teams::EstimatedToiText(minutes, defenceman);
}

std::string RealToiLabel(const PlayerRecord& p) {
  const StatLine& real = p.SeasonStats[league::StatSetReal];
  // The total is rounded to whole minutes before the division: 1000 s over 2 games is 17 / 2 =
  // 8.5, not 8.3.
  const double value = real.GamesPlayed >= 1 ? static_cast<double>(WholeMinutes(real.TimeOnIce)) / real.GamesPlayed : 0;
  return "Real TOI: " + FormatFixed(value, 1);
}

std::string LinesText(int side, int rosterSlot) {
  const teams::TeamSlotState& t = teams::Slots();
  std::string text;
  // A slot listed in either of the two member tables adds the line's name once, even when it is in
  // both.
  for (int n = 1; n <= 21; ++n)
    if (t.LineMembers(rosterSlot, side, n) != 0 || t.LineMembersB(rosterSlot, side, n) != 0)
      text += league::Labels().LineSetNames[n] + "\r";
  return text;
}

std::string PositionText(const PlayerRecord& p, bool hideReal) {
  std::string text;
  for (int k = 1; k <= 6; ++k) {
    if (p.PositionFlags[k] != 1) continue;
    // Flag 6 has neither a name nor a rating here, so it adds nothing but blanks.
    const std::string name = k <= 5 ? league::Labels().PositionNames[k] : "";
    text += "    " + name + " ";
    if (hideReal || k == 6) continue;
    // Positions 1 to 3 are rated by offense, 4 by defense and 5 by the goalie rating.
    const int rating = k <= 3 ? p.OffenseRating : k == 4 ? p.DefenseRating : p.GoalieRating;
    text += "(" + teams::RatingTenthsText(rating) + ")";
  }
  return " " + league::Trim(text) + " ";
}

std::string HeightWeightText(const PlayerRecord& p) {
  if (p.HeightFeet == 0 || p.Weight <= 0) return "";
  return Num(p.HeightFeet) + "' " + Num(p.HeightInches) + "''   " + Num(p.Weight);
}

std::string YearText(int seasonYear) {
  // The next year's last two digits as written: 2000 gives "00", 1 gives "1".
  const std::string next = std::to_string(seasonYear + 1);
  // The size test matters for a one-digit year: size() is unsigned, so 1 - 2 would wrap to a huge
  // offset and substr would throw.
  return " " + std::to_string(seasonYear) + "-" + next.substr(next.size() > 2 ? next.size() - 2 : 0) + " ";
}

std::string UrlEncode(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // Reading the bytes as unsigned keeps isalnum within its allowed range and the shift below
  // within the 16 hex digits. A byte of 0xE9 becomes "%E9", and a blank becomes "%20", not "+".
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string SearchEngine() {
  static const std::string kDefault = "https://www.bing.com";
  const char* set = std::getenv("VEVUDA_SEARCH_ENGINE");
  if (set == nullptr) return kDefault;
  // Only the host is the setting's to choose: the scheme stays https and
  // nothing of a path, query or user name comes with it.
  const std::string engine = set;
  const std::string scheme = "https://";
  // rfind from position 0 is a prefix test. It is case-sensitive, and a scheme with no host after
  // it falls back to the default.
  if (engine.rfind(scheme, 0) != 0 || engine.size() == scheme.size()) return kDefault;
  // One character outside the host and port set rejects the whole setting, so even a trailing
  // slash brings the default back.
  for (std::size_t i = scheme.size(); i < engine.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(engine[i]);
    if (!std::isalnum(c) && c != '.' && c != '-' && c != ':') return kDefault;
  }
  return engine;
}

std::string PlayerSearchAddress(const PlayerRecord& p) {
  // The parts are joined first and encoded as one, so an "&" in a name becomes "%26" and stays
  // inside the query value.
  const std::string query = " " + league::Trim(p.FirstName.str()) + " " + league::Trim(p.LastName.str()) +
                            " Zareze " + Num(p.SeasonYear);
  return SearchEngine() + "/search?q=" + UrlEncode(query);
}

}  // namespace players
