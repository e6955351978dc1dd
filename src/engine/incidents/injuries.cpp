// In-game injuries: at a stoppage, apply a pending injury or run the injury
// tests; otherwise give hurt players a chance to return.
#include <cmath>
#include <string>

#include "engine/incidents/incident_support.h"
#include "engine/incidents/incidents.h"
#include "league/era_file.h"
#include "league/labels.h"
#include "league/rules_file.h"

using namespace std::string_view_literals;

namespace engine {

using namespace incident;

namespace {

// Counts slots whose player still carries this team's code and has a return month set; slots
// holding another team's code are passed over.
int OnInjuredList(int side) {
  int team = league::Program().GameTeam.at(static_cast<std::size_t>(side));
  int count = 0;
  for (int slot = 1; slot <= 50; ++slot) {
    const league::PlayerRecord& p = Player(side, slot);
    if (p.TeamCode == team && p.InjuryReturnMonth != 0) ++count;
  }
  return count;
}

// A non-zero league-wide durability overrides the player's own rating.
int Durability(int side, int slot) {
  int universal = league::Rules().UniversalDurability;
  return universal != 0 ? universal : Player(side, slot).DurabilityRating;
}

int SeasonGames(int side) { return std::max<int>(teams::Slots().SeasonGames(side), 10); }

// Before the first game this gives 1, so TestA subtracts at least one game from the season when it
// works out what remains.
int TeamGamesOrOne(int side) {
  int games = TeamGamesPlayed(side);
  return games == 0 ? 1 : games;
}

// Games the player still owes the injured list for test A.
long OwedForTestA(int side, int slot) {
  const league::PlayerRecord& p = Player(side, slot);
  int season = SeasonGames(side);
  int eraGames = league::EraRow(p.SeasonYear).GamesPro;
  // Scales real missed games to the replay's season length. With 41 replay games against 82 real
  // ones the ratio is 0.5; a player with 60 real games should miss (82 - 60) * 0.5 = 11. If his
  // team has played 12 and he has played 9, he has missed 3 and owes 8.
  double ratio = eraGames > 0 ? static_cast<double>(season) / eraGames : 1.0;
  int missed = TeamGamesPlayed(side) - p.SeasonStats[2].GamesPlayed;
  long total = league::RoundHalfEven((eraGames - p.SeasonStats[1].GamesPlayed) * ratio);
  int u = league::Rules().UniversalDurability;
  if (u >= 1 && u <= 10) total = league::RoundHalfEven((10 - u) * eraGames * ratio);
  return total - missed;
}

// Owed games recomputed for the severity of an injury being applied.
long OwedForSeverity(int side, int slot) {
  const league::PlayerRecord& p = Player(side, slot);
  const league::TeamRecord& team = SideTeam(side);
  // Years outside 1930 to 2050 borrow the 2009 row, so the era lookup gets a year within that
  // range.
  int year = p.SeasonYear < 1930 || p.SeasonYear > 2050 ? 2009 : p.SeasonYear;
  const league::EraRecord& era = league::EraRow(year);
  int eraGames = era.GamesPro;
  double ratio = eraGames > 0 ? static_cast<double>(teams::Slots().SeasonGames(side)) / eraGames : 1.0;
  long total;
  // Teams of kind "C" are measured against the college schedule, 35 games when the era row has
  // none, and without scaling to the replay season.
  if (league::TrimText(team.Kind.str()) != "C"sv) {
    total = league::RoundHalfEven((eraGames - p.SeasonStats[1].GamesPlayed) * ratio);
  } else {
    int college = era.GamesCollege > 0 ? era.GamesCollege : 35;
    total = college - p.SeasonStats[1].GamesPlayed;
  }
  int u = league::Rules().UniversalDurability;
  if (u >= 1 && u <= 10) total = league::RoundHalfEven((10 - u) * eraGames * ratio);
  const auto& teamsTable = league::Teams().LeagueTeams;
  int current = league::Program().CurrentTeam;
  // The team number is tested before it indexes the table. In this league setup the two cities get
  // fixed season totals that replace whatever was computed above.
  if (league::TrimText(teamsTable(1).City.str()) == "Chicago"sv && league::IsTeamNumber(current) &&
      teamsTable(current).SeasonYear == 1975) {
    std::string city = league::TrimText(team.City.str());
    if (city == "Minnesota"sv) total = 57 - p.SeasonStats[1].GamesPlayed;
    if (city == "Ottawa"sv) total = 41 - p.SeasonStats[1].GamesPlayed;
  }
  // Both the season total and the final debt are held at zero, unlike OwedForTestA, which can go
  // negative. ApplyInjury relies on this when it tests for exactly 0.
  if (total < 0) total = 0;
  long owed = total - (TeamGamesPlayed(side) - p.SeasonStats[2].GamesPlayed);
  return owed > 0 ? owed : 0;
}

// Marks a player as the pending injury for ApplyInjury. With a bad side or slot it returns false
// and leaves the state untouched, so a caller can go on to the next test.
bool Name(int side, int slot) {
  GameState& g = Game();
  if (!ValidSide(side) || !ValidSlot(slot)) return false;
  g.InjuredSide = side;
  g.InjuredSlot = slot;
  g.PlayFlagA = "Y";
  return true;
}

bool TestA(const int (&listed)[3]) {
  GameState& g = Game();
  // Drawn before the conditions, so the roll is used up whether or not the situation qualifies.
  // Even at a proper faceoff stoppage only one check in 13 goes further.
  int d13 = D(13);
  if (!(d13 == 1 && g.SkatersOnIce[1] > 3 && g.SkatersOnIce[2] > 3 && g.DelayedPenalty == 0 &&
        g.PlayResult != "PENALTY"sv && g.PlayResult != "ICING"sv && g.ScrumKind == 0 && g.ClearDestination != "ICING"sv &&
        g.IceState.rfind("FACEOFF", 0) == 0))
    return false;
  int s = D(2);
  // The more players a side has listed, the likelier it is spared: 2 listed never stop the test, 9
  // always do.
  if (listed[s] >= 2 + D(7)) return false;
  int slot = g.OnIce(D(5), s);
  if (!ValidSlot(slot) || g.PenaltySeconds(s, slot) > 0) return false;
  long owed = OwedForTestA(s, slot);
  long remaining = SeasonGames(s) - TeamGamesOrOne(s);
  bool named = false;
  // Each roll stands left of "|| named" so that it is drawn even after an earlier success;
  // swapping the operands would shift all later random results. With 10 games owed this first roll
  // succeeds for 1 to 10 out of 40, a quarter of the time.
  named = owed >= D(40) || named;
  int a = D(20);
  int b = D(10);
  named = (owed >= a && b <= 5) || named;
  int c = D(10);
  int d = D(10);
  named = (owed >= c && d <= 2) || named;
  named = (D(2) == 1 && owed >= remaining) || named;
  double r1 = U();
  // The debt is weighed against the games left. With 10 owed and 40 remaining, r1 must be at most
  // 0.25, and the coin flip must also succeed. The next test needs at least half the remaining
  // games owed.
  named = (D(2) == 1 && r1 * remaining <= owed) || named;
  double r2 = U();
  named = (D(2) == 1 && (0.5 * r2 + 0.5) * remaining <= owed) || named;
  return named && Name(s, slot);
}

bool TestF() {
  GameState& g = Game();
  const league::RulesRecord& r = league::Rules();
  int side = g.PlayDefendSide;
  if (!ValidSide(side)) return false;
  int goalie = g.OnIce(6, side);
  // Both rolls are drawn before the situation is examined. A goalie is considered on 1 in 300, or
  // also on 1 in 50 once his run of consecutive games has reached his maximum.
  int rare = D(300);
  int tired = D(50);
  bool overused = false;
  if (ValidSlot(goalie)) {
    const league::PlayerRecord& gp = Player(side, goalie);
    overused = gp.ConsecutiveGoalieGames[2] >= gp.MaxConsecutiveGoalieGames;
  }
  if (!((rare == 1 || (tired == 1 && overused)) && r.Injuries == 1 && g.PlayResult == "SAVE"sv && r.NoGoalieInjuries == 0 &&
        g.PlaySideTable[side] == 0 && g.PrevSaveFollowUp == "FREEZE"sv && g.PlayTextCount < 13 && g.DelayedPenalty == 0 &&
        g.ScrumKind == 0 && ValidSlot(goalie)))
    return false;
  const league::PlayerRecord& gp = Player(side, goalie);
  int team = league::Program().GameTeam.at(static_cast<std::size_t>(side));
  // Without a replacement the goalie is never named. A candidate must be on the team, uninjured,
  // not scratched and flagged for position 5, with real games reaching a threshold of 6 to 25
  // drawn anew for each candidate.
  bool backup = false;
  for (int slot = 1; slot <= 50; ++slot) {
    if (slot == goalie) continue;
    const league::PlayerRecord& p = Player(side, slot);
    if (p.TeamCode != team || g.InjuryState(side, slot) != 0 || teams::Slots().Scratched(side, slot) != 0 ||
        p.PositionFlags[5] != 1)
      continue;
    int need = D(20);
    if (p.SeasonStats[1].GamesPlayed >= 5 + need) backup = true;
  }
  int year = gp.SeasonYear < 1900 ? 2010 : gp.SeasonYear;
  int t = TeamGamesOrOne(side);
  // The shares compare real and replay workload. With 41 of 82 real games and 30 of 40 replay
  // games they are 41/83 = 0.49 and 30/41 = 0.73, so the goalie is overplayed by about 0.24. The
  // first test below then needs q under about 0.79 besides its 1 in 10 roll.
  double realShare = gp.SeasonStats[1].GamesPlayed / (league::EraRow(year).GamesPro + 1.0);
  double replayShare = gp.SeasonStats[2].GamesPlayed / (t + 1.0);
  int dur = Durability(side, goalie);
  bool mark = false;
  {
    double q = U();
    int a = D(10);
    int b = D(20);
    mark = mark || (a == 1 && t >= 10 + b && q * 0.3 < replayShare - realShare);
  }
  {
    double q = U();
    int a = D(10);
    int b = D(20);
    mark = mark || (a == 1 && t >= 20 + b && q * 0.2 < replayShare - realShare);
  }
  {
    int a = D(10);
    int b = D(3);
    mark = mark || (a == 1 && dur <= b);
  }
  {
    int a = D(10);
    int b = D(50);
    int c = D(10);
    mark = mark || (a == 1 && (replayShare > realShare || b == 1) && dur <= c);
  }
  mark = D(100) == 1 || mark;
  {
    int a = D(5);
    mark = mark || gp.SeasonStats[2].GamesPlayed >= gp.SeasonStats[1].GamesPlayed + a;
  }
  {
    int a = D(10);
    int b = D(3);
    mark = mark || (a == 1 && gp.ConsecutiveGoalieGames[2] >= gp.MaxConsecutiveGoalieGames + b);
  }
  int a = D(20);
  int b = D(10);
  // This must stay last, since it cancels any mark set above: from 11 to 30 team games on, a
  // goalie who is not overplayed is spared nine times in ten.
  if (t >= 10 + a && !(replayShare > realShare) && b <= 9) mark = false;
  return mark && backup && Name(side, goalie);
}

// The first entry whose limit reaches d wins, so limits must ascend. With the limits 3, 4, 5, 6
// and 10 below, a roll of 4 takes the second text. A roll above the last limit gives an empty
// string.
std::string Pick(int d, std::initializer_list<std::pair<int, const char*>> table) {
  for (const auto& [upTo, text] : table)
    if (d <= upTo) return text;
  return "";
}

void ApplyInjury(bool byTestA, const int (&listed)[3]) {
  GameState& g = Game();
  const league::RulesRecord& r = league::Rules();
  // Slot 99 becomes 0, which fails the check below, so the pending injury is dropped without
  // effect.
  if (g.InjuredSlot == 99) g.InjuredSlot = 0;
  int s = g.InjuredSide;
  int p = g.InjuredSlot;
  if (!ValidSide(s) || !ValidSlot(p)) {
    g.PlayFlagA = "N";
    return;
  }
  g.InjuryThisPlay = 1;
  std::string n = ShortName(s, p);

  league::PlayerRecord& pl = Player(s, p);
  int& state = g.InjuryState(s, p);
  // The verdict starts as hurt, 1 to 3, where 99 means out for the game. It is a reference into
  // the game state, so the team loop further down can change it too. The rolls that follow
  // overwrite one another and the last that fires wins, so their order sets the odds.
  state = D(3);
  long owed = OwedForSeverity(s, p);
  int replay = pl.SeasonStats[2].GamesPlayed;
  int real = pl.SeasonStats[1].GamesPlayed;
  auto out = [&] { state = 99; };
  auto hurt = [&] { state = D(3); };
  if (D(100) == 1) out();
  // The goalie leans towards being out, though later rolls may still soften it. This reads the
  // on-ice table, so it has to run before the player is removed from it below.
  if (g.OnIce(6, s) == p) out();
  { int a = D(5); int b = D(100); if (owed >= a && b <= 40) out(); }
  { int a = D(10); int b = D(100); if (owed >= a && b <= 30) out(); }
  { int a = D(15); int b = D(100); if (owed >= a && b <= 20) out(); }
  { int a = D(20); int b = D(100); if (owed > 0 && replay >= a && b <= 55) out(); }
  { int a = D(20); int b = D(100); if (owed > 0 && replay >= 20 + a && b <= 55) out(); }
  { int a = D(2); if (owed == 0 && a == 1) hurt(); }
  { int a = D(10); if (real < replay && owed > 10 + a) out(); }
  { int a = D(100); if (owed > 0 && a <= 60) out(); }
  { int a = D(40); if (owed > 0 && replay >= 30 + a) out(); }
  { int a = D(3); if (!byTestA && a <= 2) hurt(); }
  { int a = D(10); if (owed == 0 && a <= 8) hurt(); }
  { double q = U(); if (owed > 0 && 35 * q + 40 < replay) out(); }
  // From here on the rolls can only soften the verdict, never worsen it. With 6 players listed,
  // the next one softens when its first roll is 1 to 5 and its second at most 9, which is 45 % of
  // the time.
  if (D(20) == 1) hurt();
  { int a = D(10); int b = D(10); if (listed[s] > a && b <= 9) hurt(); }
  int team = league::Program().GameTeam.at(static_cast<std::size_t>(s));
  int outCount = 0;
  for (int slot = 1; slot <= 50; ++slot) {
    const league::PlayerRecord& mate = Player(s, slot);
    if (mate.TeamCode != team) continue;
    // Counted before the softening roll, so a player moved from out to hurt in this pass still
    // adds to outCount.
    if (mate.InjuryReturnMonth != 0 || g.InjuryState(s, slot) == 99) ++outCount;
    // Every player of the side out for the game, this one included, may be
    // softened to hurt; the d10 is drawn for every player of the team.
    int a = D(10);
    if (g.InjuryState(s, slot) == 99 && a <= 3) g.InjuryState(s, slot) = D(3);
  }
  { int a = D(10); if (outCount >= 3 + a) hurt(); }
  { int a = D(2); int b = D(5); if (g.Period <= a && b == 1) hurt(); }

  pl.InjuryDetail = 0;
  {
    int a = D(5);
    int b = D(15);
    int c = D(3);
    if (a == 1 || (owed >= b && c == 1)) pl.InjuryDetail = 1;
  }
  // Later draws replace earlier ones: 1 to 11 at first, sometimes 1 to 21, sometimes 51 to 60. The
  // range 80 to 101 needs a player who is out and owes more than 21 to 40 games; with 30 owed that
  // happens for rolls 1 to 9 of 20.
  int kind = D(11);
  if (D(3) == 1) kind = D(21);
  if (D(10) == 1) kind = 50 + D(10);
  {
    int a = D(20);
    if (state == 99 && owed > 20 + a) kind = 79 + D(22);
  }
  pl.InjuryName = static_cast<league::Byte>(kind);

  // The texts, worded now that the verdict and the kind are known.
  int wording = D(10);
  int injuryLine = AppendLine(n + Pick(wording, {{3, " is being helped from the ice"},
                                                 {4, " is slowly leaving the ice"},
                                                 {5, " is hurt"},
                                                 {6, " is injured"},
                                                 {10, " is hurt and leaving the ice"}}),
                              s);
  AddPbpLine(n + " injured");
  // Remembered so the log entry can be reworded once the outcome has been announced.
  int logLine = g.PbpLineCount;
  int pause = D(3);
  if (state == 99 || pause == 1) AppendLine("..", s);
  // Kind 60 has no name: the line then carries no empty brackets.
  const std::string kindName = league::InjuryName(kind);
  // The name belongs on the injury line, which is one above the last when a ".." line follows. If
  // the ".." was dropped by a full play text, the injury line is still the last one. If the injury
  // line itself was dropped and no ".." ends the text, the bracket is left out.
  if (!kindName.empty()) {
    const std::string bracket = " (" + kindName + ")";
    if (LastLine() == ".."sv && g.PlayTextCount >= 2)
      g.PlayText[g.PlayTextCount - 1] += bracket;
    else if (injuryLine != 0)
      AppendToLastLine(bracket);
  }

  if (state == 99) {
    int d = D(10);
    AppendLine(d <= 3 ? "he's out" : d <= 5 ? "he's done for the game" : "he won't be returning", s);
    int a = D(100);
    int b = D(10);
    // A rare false hope: the verdict line just written is replaced by "he may return" and then
    // taken back. The state stays 99 throughout.
    if (a == 1 && owed >= 5 + b) {
      ReplaceLastLine("he may return");
      AppendLine("check that", s);
      AppendLine("he doesn't look good", s);
      AppendLine("he's done for the game", s);
    }
  } else {
    int d = D(10);
    AppendLine(d <= 3 ? "he could be back" : "he may return", s);
    // Before period 3, or with more than 600 seconds on the clock, the cautious line is replaced
    // by a more hopeful one, so only one of the two is shown.
    if (g.Period < 3 || g.ClockSeconds > 600) {
      int e = D(10);
      ReplaceLastLine(e <= 2 ? "he'll be back" : e <= 5 ? "he should return" : e <= 7 ? "he'll return" : "he should be back");
    }
  }
  // The entry is rewritten only if it still holds the exact text added above, so another line is
  // not overwritten when the append was dropped.
  if (logLine >= 1 && static_cast<std::size_t>(logLine) < g.PbpLines.size() && g.PbpLines[logLine] == n + " injured")
    g.PbpLines[logLine] = n + (state == 99 ? " injured-out" : " injured-temp");

  // This text also acts as a brake: CheckInGameInjury stops more often as it grows. A five-letter
  // name with a three-letter team code adds 16 characters.
  if (state == 99 && r.OneGameInjuryLimit == 1) {
    teams::Slots().InjuryText += n + "(" + Abbrev(s) + ")" + "-game ";
    g.OneGameInjury(s, p) = 1;
  }
  // Empties the position the player held, leaving 0 there. For position 6 the side's goalie slot
  // is cleared as well, but only while its PlaySideTable entry is 0.
  for (int k = 1; k <= 6; ++k) {
    if (g.OnIce(k, s) != p) continue;
    g.OnIce(k, s) = 0;
    if (k == 6 && g.PlaySideTable[s] == 0) g.GoalieSlot[s] = 0;
  }
  // Ends the pending state; otherwise the next check would apply the same injury again.
  g.PlayFlagA = "N";
}

void ReturnCheck() {
  GameState& g = Game();
  for (int s = 1; s <= 2; ++s) {
    int team = league::Program().GameTeam.at(static_cast<std::size_t>(s));
    for (int slot = 1; slot <= 50; ++slot) {
      if (Player(s, slot).TeamCode != team) continue;
      int state = g.InjuryState(s, slot);
      // Only the hurt states 1 to 3 can recover; 99 lasts. The state sets the chance per check: 1
      // in 3, 1 in 10 or 1 in 30.
      if (state < 1 || state > 3) continue;
      int faces = state == 1 ? 3 : state == 2 ? 10 : 30;
      if (D(faces) != 1) continue;
      g.InjuryState(s, slot) = 0;
      std::string n = ShortName(s, slot);
      // Notices share one string, so a carriage return goes in first when it already holds more
      // than 10 characters.
      if (g.PlayNotice.size() > 10) g.PlayNotice += '\r';
      g.PlayNotice += " " + n + " is ready to return.";
      AppendLine(n + " is ready to return", g.PuckSide);
    }
  }
}

}  // namespace

// Runs the gates first, then the naming tests in order until one succeeds, and finally
// ApplyInjury. An injury already pending skips the tests but not the stoppage, text length and
// late-game gates.
void CheckInGameInjury() {
  GameState& g = Game();
  const league::RulesRecord& r = league::Rules();
  if (r.Injuries == 0 || g.PlayResult == "PENALTY"sv || g.IceState.rfind("FACEOFF", 0) != 0) return;
  if (g.PlayResult == "CLEAR"sv && g.ClearDestination != "DEFENSE-ZONE"sv) return;
  if (g.SideFlagD[1] == 1 || g.SideFlagD[2] == 1 || g.GameOver == "Y"sv) return;
  std::size_t injuryTextLength = teams::Slots().InjuryText.size();
  // Limits injuries per game through the length of the injury text. At 32 characters this gate
  // stops the check when the roll is 1, and the next one stops half of the rest.
  if (static_cast<int>(injuryTextLength) > 30 + D(10)) return;
  {
    int a = D(10);
    int b = D(2);
    if (static_cast<int>(injuryTextLength) > 20 + a && b == 1) return;
  }
  {
    int a = D(120);
    // Late in the last regulation period or beyond, checks fade out: with 100 seconds on the
    // clock, rolls of 41 to 120 end the check, two times in three.
    if (g.Period >= league::Rules().RegulationPeriods && g.ClockSeconds < 60 + a) return;
  }
  {
    int a = D(2);
    int b = D(2);
    // Without a pending injury, half the checks in period 1 and a quarter in period 2 end here;
    // later periods are not affected.
    if (g.Period <= a && g.PlayFlagA != "Y"sv && b == 1) return;
  }
  // Index 0 is filler so that sides 1 and 2 index directly. The counts are taken once, and both
  // TestA and ApplyInjury use them.
  int listed[3] = {0, OnInjuredList(1), OnInjuredList(2)};
  bool pending = g.PlayFlagA == "Y"sv;
  bool byTestA = false;
  if (!pending) {
    // The source of the injury matters later: when TestA did not name the player, ApplyInjury has
    // an extra two in three roll towards merely hurt.
    byTestA = TestA(listed);
    bool named = byTestA;
    // The lingering player is named without a roll, but only while he holds one of on-ice
    // positions 1 to 5.
    if (!named && g.LingeringInjurySlot > 0 && ValidSide(g.EngineWordA)) {
      for (int k = 1; k <= 5; ++k)
        if (g.OnIce(k, g.EngineWordA) == g.LingeringInjurySlot) named = Name(g.EngineWordA, g.LingeringInjurySlot);
    }
    if (!named) {
      int d10 = D(10);
      if (g.HitVictimSlot > 0 && d10 == 1 && g.DelayedPenalty == 0 && g.ScrumKind == 0)
        named = Name(g.PuckSide, g.HitVictimSlot);
    }
    if (!named) {
      int d20 = D(20);
      if (d20 == 1 && g.HitPlayerSlot > 0 && g.HitPlayerSlot == g.SideValueC[0] && g.OtherSide == g.PlayAttackSide &&
          g.PlayResult.rfind("TO", 0) == 0 && g.DelayedPenalty == 0 && g.ScrumKind == 0)
        named = Name(g.PlayAttackSide, g.SideValueC[0]);
    }
    if (!named) {
      int d50 = D(50);
      int defend = g.PlayDefendSide;
      if (d50 == 1 && g.PlayResult == "BLOCK"sv && ValidSide(defend) && g.SkatersOnIce[defend] > 3 &&
          g.ClearDestination != "ICING"sv && g.PlayTextCount < 13 && g.BlockerSlot > 0 && g.DelayedPenalty == 0 &&
          g.ScrumKind == 0 && ValidSlot(g.BlockerSlot)) {
        int luck = D(4);
        int limit = 5 + D(5);
        // Low durability raises the risk for a shot blocker. A rating of 7 passes when the limit
        // is 7 to 10, four in five; with the one in four luck roll that makes 85 %.
        if (luck == 1 || Durability(defend, g.BlockerSlot) <= limit) named = Name(defend, g.BlockerSlot);
      }
    }
    if (!named) named = TestF();
    if (!named) {
      // Recovery rolls happen only at a check that injures nobody, with the flag at "N" and no
      // delayed penalty.
      if (g.PlayFlagA == "N"sv && g.DelayedPenalty == 0) ReturnCheck();
      return;
    }
  }
  ApplyInjury(byTestA, listed);
}

}  // namespace engine
