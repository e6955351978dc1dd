// The general manager's single dress and scratch choices of skaters. Each
// call scores the candidates of one class, with dice, against how much they
// have played this season compared with their real-life season, and changes
// the best one. Every die of a compound test is drawn before it is decided.
#include <algorithm>

#include "league/dice.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "teams/daily/daily_lineups.h"
#include "teams/decisions/roster_decisions.h"
#include "teams/decisions/roster_game.h"
#include "teams/decisions/roster_pick.h"
#include "teams/team_slots.h"

using namespace std::string_view_literals;

namespace teams {

using league::PlayerRecord;
using league::RandomDraw;
using league::RandomInt;

namespace {

// What stays the same for all candidates of one call, worked out once before the slots are scored.
struct Choice {
  int side;
  int team;
  SeasonFigures season;
  bool dailyInGame;  // the team's daily scratches count in this game
};

Choice ChoiceFor(int side, int team) {
  return {side, team, SeasonFiguresOf(side, team), DailyLineupsApply(team) && GameInProgress()};
}

// The side is tested first, so the slot tables are not read with a side other than 1 or 2.
bool Eligible(int side, int slot, int team) {
  return side >= 1 && side <= 2 && SlotPlayer(side, slot).TeamCode == team;
}

// The dress score, common to forwards and defencemen; ratingTerm is
// 3 Off + Def for forwards, Off + 3 Def for defencemen.
double DressScore(const Choice& c, int slot, const PlayerRecord& p, bool forward) {
  const double ratingTerm = forward ? 3.0 * p.OffenseRating + p.DefenseRating : p.OffenseRating + 3.0 * p.DefenseRating;
  const UsageFigures u = UsageOf(p, c.season);
  const int remaining = c.season.GamesRemaining;
  // Real games count as at least 15, so a player with 3 still starts from 150 points plus his
  // rating term.
  double s = 10.0 * std::max(u.GP1, 15) + ratingTerm;
  if (u.RealShare > 0 && u.RealShare < 1) {
    // Draws are taken for each candidate as he is scored, and how many depends on the branches he
    // enters. Moving, adding or skipping a draw shifts the numbers that all later tests receive.
    int d1 = RandomInt(10), d2 = RandomInt(25);
    if (d1 <= 9 && u.GP1 >= 50 + d2 && u.GamesMissed >= u.ExpectedMissed) s += 10000;
    // Behind his real-life pace, a player is doubled and can gain three more factors of 5, up to
    // 250 times in all. The tests ask whether he still has many games to play for those remaining.
    if (u.NowShare < u.RealShare) {
      s *= 2;
      double r = RandomDraw();
      int d = RandomInt(2);
      if ((1 - 0.5 * r) * remaining <= u.StillToPlay || d == 1) s *= 5;
      double r2 = RandomDraw();
      if (0.3 * r2 * remaining <= u.StillToPlay) s *= 5;
      int e1 = RandomInt(30), e2 = RandomInt(40);
      if (u.GP2 < 10 + e1 && remaining < 10 + e2) s *= 5;
    }
    double r = RandomDraw();
    // The limit lies a little under the real share, so this block can also take a player raised
    // above. With a draw of 0.5 and a real share of 0.80 it is 0.76, and a present share of 0.78
    // is both raised and cut.
    if (u.NowShare > (1 - 0.1 * r) * u.RealShare) {
      if (u.StillToPlay < 1) s *= 0.5;
      double r2 = RandomDraw();
      if (u.StillToMiss > (0.3 * r2 + 0.1) * remaining) s *= 0.5;
      s *= 0.25;
      double r3 = RandomDraw();
      if (u.NowShare > u.RealShare + 0.1 * r3) s *= 0.3;
      int d = RandomInt(30);
      if (u.RealShare < 1 && c.season.TeamGamesPlayed > 30 + d) s *= 0.5;
      double r4 = RandomDraw();
      int d5 = RandomInt(5);
      if (u.RealShare > 0.9 + 0.1 * r4 && d5 == 1) s *= 0.1;
      int d10 = RandomInt(10);
      if (u.GP2 > u.GP1 + d10) s *= 0.1;
    }
  }
  if (forward) {
    const int centres = Slots().DressedCenterCount[c.side];
    const int limit = Slots().SideCodeA[c.side];
    // With a limit of 18, centres gain 100 while six or fewer are dressed (below 6.3), and other
    // forwards are halved from nine on (above 8.1).
    if (centres < 0.35 * limit && HasFlag(p, 2)) s += 100;
    if (centres > 0.45 * limit && !HasFlag(p, 2)) s *= 0.5;
  } else if (Weights().PlayerWeight(slot, c.side, league::StatSetReal) < 5) {
    s *= 0.9;
  }
  // The order matters: the emergency factor also shrinks the always-active bonus, and a daily
  // scratch wipes out both.
  if (p.AlwaysActiveWhenAvailable == 1) s += 10000;
  if (p.OnlyActiveInEmergencies == 1) s *= 0.01;
  if (c.dailyInGame && ScratchedToday(p)) s = 0;
  // Added after every factor, so a daily scratch still scores above 0 and can be dressed when
  // nobody better is offered. A forward rated 60 and 50 then gets 1000 + 230 = 1230.
  return s + 1000 + ratingTerm;
}

// Here the highest score leaves the lineup, so real games and ratings are taken off the starting
// 10000 and factors above 1 push a player out.
double ScratchScore(const Choice& c, const PlayerRecord& p, bool forward) {
  const UsageFigures u = UsageOf(p, c.season);
  const int remaining = c.season.GamesRemaining;
  double s = 10000 - 10.0 * std::max(u.GP1, 15) - (3.0 * p.OffenseRating + p.DefenseRating);
  if (!forward) {
    int d = RandomInt(5);
    if (u.GP1 <= d) s += 10000;
  }
  // An always-active player skips this whole block and its draws, as does one without real games
  // or one who has played in every team game.
  if (u.RealShare > 0 && u.NowShare < 1 && p.AlwaysActiveWhenAvailable != 1) {
    int d1 = RandomInt(10), d2 = RandomInt(forward ? 25 : 20);
    // Shields a regular who has already missed as many games as expected; a defenceman needs ten
    // more real games than a forward for it.
    if (d1 <= 9 && u.GP1 >= (forward ? 50 : 60) + d2 && u.GamesMissed >= u.ExpectedMissed) s *= 0.1;
    if (u.StillToPlay >= remaining) s *= 0.5;
    if (u.StillToPlay < 1) s *= 5;
    double r = RandomDraw();
    if (u.StillToMiss > (0.3 * r + 0.1) * remaining) s *= 5;
    // This step and the next one compound. With a real share of 0.50, a present share of 0.60 and
    // a draw of 0.5, the second limit is 0.55, so both apply and the score grows 25 times.
    if (u.NowShare > u.RealShare) s *= 5;
    double r2 = RandomDraw();
    if (u.NowShare > (0.2 * r2 + 1) * u.RealShare) s *= 5;
    int d3 = RandomInt(3);
    if (u.GP2 > 1.05 * u.GP1 + d3) s *= 0.1;
  }
  // A flat addition after the factors, which an always-active player does not get, so the others
  // tend to go before him.
  if (p.AlwaysActiveWhenAvailable == 0) s += 10000;
  if (p.OnlyActiveInEmergencies == 1) s += 10000;
  if (forward && Slots().DressedCenterCount[c.side] > 0.35 * Slots().SideCodeA[c.side] && HasFlag(p, 2)) s -= 100;
  // Replaces the score instead of adding to it. Daily scratches of one class therefore tie, and
  // the lowest slot goes first, the next one on a later call.
  if (c.dailyInGame && ScratchedToday(p)) s = forward ? 99999999 : 9999999;
  return s;
}

// Offers each fitting player to BestPick, then changes only the winner; with no candidate, flags
// and counts stay as they were.
void Dress(int side, int team, char cls) {
  if (side < 1 || side > 2) return;
  const Choice c = ChoiceFor(side, team);
  TeamSlotState& s = Slots();
  const bool windowApplies =
      cls == 'D' && league::Rules().UseTransactionDates == 1 && GameInProgress() && league::Program().GameType == "L"sv;
  BestPick pick;
  for (int slot = 1; slot <= 50; ++slot) {
    if (!Eligible(side, slot, team)) continue;
    const PlayerRecord& p = SlotPlayer(side, slot);
    // Either mark makes a player a candidate. In an exhibition without limits the stored status
    // reads as active, so only the scratch mark counts.
    if (!(GameActiveStatus(p) == league::PlayerInactive || s.Scratched(side, slot) == 1)) continue;
    if (s.AvailableToDress(side, slot) != 1 || InjuredForGame(p) || p.SuspensionGames != 0) continue;
    if (IsGoalie(p) || SkaterClass(p) != cls) continue;
    if (windowApplies && OutsideWindow(p)) continue;
    pick.Offer(slot, DressScore(c, slot, p, cls == 'F'));
  }
  if (pick.Slot == 0) return;
  // Both marks are cleared together because either one alone would keep him a candidate on the
  // next call. The skater and class counts must move with them.
  s.Scratched(side, pick.Slot) = 0;
  SlotPlayer(side, pick.Slot).InactiveFlag = league::PlayerActive;
  ++s.DressedSkaterCount[side];
  ++(cls == 'F' ? s.DressedForwardCount : s.DressedDefenseCount)[side];
}

void Scratch(int side, int team, char cls) {
  if (side < 1 || side > 2) return;
  const Choice c = ChoiceFor(side, team);
  TeamSlotState& s = Slots();
  BestPick pick;
  for (int slot = 1; slot <= 50; ++slot) {
    if (!Eligible(side, slot, team)) continue;
    const PlayerRecord& p = SlotPlayer(side, slot);
    // Takes only players with neither mark set, so nobody is scratched and counted off twice.
    if (GameActiveStatus(p) != 0 || s.Scratched(side, slot) != 0 || s.AvailableToDress(side, slot) != 1) continue;
    if (IsGoalie(p) || SkaterClass(p) != cls) continue;
    // A forward's record without its season year is passed over; the
    // later candidates are still scored.
    if (cls == 'F' && p.SeasonYear == 0) continue;
    pick.Offer(slot, ScratchScore(c, p, cls == 'F'));
  }
  if (pick.Slot == 0) return;
  // The reverse of the changes in Dress: both marks are set and the same two counts drop by one.
  s.Scratched(side, pick.Slot) = 1;
  SlotPlayer(side, pick.Slot).InactiveFlag = league::PlayerInactive;
  --s.DressedSkaterCount[side];
  --(cls == 'F' ? s.DressedForwardCount : s.DressedDefenseCount)[side];
}

}  // namespace

// The letter must match what SkaterClass returns. A defenceman who also has a forward flag, rated
// 70 in offence and 60 in defence, is therefore handled by the forward calls.
void DressForward(int sideSlot, int currentTeam) { Dress(sideSlot, currentTeam, 'F'); }
void DressDefenseman(int sideSlot, int currentTeam) { Dress(sideSlot, currentTeam, 'D'); }
void ScratchForward(int sideSlot, int currentTeam) { Scratch(sideSlot, currentTeam, 'F'); }
void ScratchDefenseman(int sideSlot, int currentTeam) { Scratch(sideSlot, currentTeam, 'D'); }

}  // namespace teams
