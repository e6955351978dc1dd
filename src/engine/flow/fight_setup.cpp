// How big a fight is once the roll fell in the fight band: one pair,
// several pairs or a line brawl, and whether the goalies join in.
#include "engine/flow/flow.h"
#include "engine/flow/flow_util.h"
#include "engine/state_screen.h"
#include "league/dice.h"
#include "league/schedule_file.h"

using namespace std::string_view_literals;

namespace engine {

using namespace flow;

namespace {

int Sportsmanship(int side, int slot) { return Player(side, slot).SportsmanshipRating; }
bool FoughtInGame(int side, int slot) { return Player(side, slot).Fights[3] > 0; }

// Counts the played games between the two teams whichever was at home. The range test stops the
// scan at the end of the table even if the stored count is larger.
int MeetingsThisSeason() {
  const league::ScheduleState& s = league::ScheduleTables();
  const int a = GameTeamOf(1), b = GameTeamOf(2);
  int n = 0;
  for (int i = 1; i <= s.PlayedGamesCount && league::GameTable::InRange(i); ++i) {
    const auto& game = s.PlayedGames[i];
    if ((game.Team[1] == a && game.Team[2] == b) || (game.Team[1] == b && game.Team[2] == a)) ++n;
  }
  return n;
}

bool GoalieKeepsPace(int side) {
  const league::PlayerRecord& p = Player(side, Game().OnIce(6, side));
  int roll = league::RandomInt(10);
  // A goalie with 0 penalty minutes fails on every roll, one with 3 passes on three rolls in ten,
  // and one with 10 or more always passes. The two draws below happen only after a pass.
  if (!(p.SeasonStats[1].PenaltyMinutes >= roll)) return false;
  double r1 = league::RandomDraw();
  double r2 = league::RandomDraw();
  const double realPim = p.SeasonStats[1].PenaltyMinutes;
  if (realPim <= 0) return false;
  const double pace = static_cast<double>(p.SeasonStats[2].PenaltyMinutes) / (p.SeasonStats[2].GamesPlayed + 1) /
                      realPim / (p.SeasonStats[1].GamesPlayed + 1);
  return 1 + r1 - 0.5 * r2 >= pace;
}

}  // namespace

void SetUpFight() {
  GameState& g = Game();
  const int year = TeamOf(g.OtherSide).SeasonYear;
  SideInts fighters{}, candidates{};
  for (int side = 1; side <= 2; ++side)
    for (int k = 1; k <= 5; ++k) {
      const int slot = g.OnIce(k, side);
      if (slot == 0) continue;
      const int s = Sportsmanship(side, slot);
      // All dice are drawn before the test, so every filled position uses up six numbers whatever
      // the outcome.
      int a = league::RandomInt(3);
      int b = league::RandomInt(5);
      int c = league::RandomInt(7);
      int d = league::RandomInt(100);
      int e = league::RandomInt(7);
      // Low ratings are the willing ones. A player rated 4 in 1980 cannot pass the first test,
      // whose die ends at 3, but passes the era test on a 4 or 5. The last test gives ratings up
      // to 7 a one in a hundred opening.
      const bool willing = s <= a || (year > 1970 && s <= b && year < 1982 + c) || (d == 1 && s <= e);
      int f = league::RandomInt(100);
      // A player who has already fought in this game counts only on a one in a hundred roll.
      if (willing && (!FoughtInGame(side, slot) || f == 1)) ++fighters[side];
    }
  {
    int a = league::RandomInt(2);
    int b = league::RandomInt(7);
    if (a == 1 || (year > 1970 && year < 1982 + b))
      for (int n = 2; n <= 5; ++n) {
        int r = league::RandomInt(2);
        if (g.SkatersOnIce[1] >= n && g.SkatersOnIce[2] >= n && fighters[1] >= n && fighters[2] >= n && r == 1)
          g.SidePenaltyCount[1] = g.SidePenaltyCount[2] = n;
      }
  }
  int ro = league::RandomInt(2);
  int rp = league::RandomInt(2);
  if (g.SidePenaltyCount[g.OtherSide] >= ro && g.SidePenaltyCount[g.PuckSide] >= rp) {
    for (int side = 1; side <= 2; ++side)
      for (int k = 1; k <= 5; ++k) {
        const int slot = g.OnIce(k, side);
        if (slot == 0) continue;
        int f = league::RandomInt(100);
        // A much wider test than the one for fighters: any rating below 10 will do.
        if (Sportsmanship(side, slot) < 10 && (!FoughtInGame(side, slot) || f == 1)) ++candidates[side];
      }
    // From three meetings on, the tendency to brawl is set before any player is looked at.
    int tendency = MeetingsThisSeason() >= 3 ? 1 : 0;
    for (int k = 1; k <= 5; ++k) {
      const int slot = g.OnIce(k, 1);
      if (slot == 0) continue;
      int a = league::RandomInt(4);
      if (Sportsmanship(1, slot) > a) continue;
      for (int m = 1; m <= 5; ++m) {
        const int other = g.OnIce(m, 1);
        if (other == 0) continue;
        int b = league::RandomInt(4);
        int f = league::RandomInt(100);
        if (Sportsmanship(1, other) <= b && (!FoughtInGame(1, other) || f == 1)) tendency = 1;
      }
    }
    {
      int r50 = league::RandomInt(50);
      // A one in fifty chance, closed until the first period's clock has dropped below 601
      // seconds.
      if (r50 == 1 && (g.Period >= 2 || g.ClockSeconds < 601)) tendency = 1;
      int r15 = league::RandomInt(15);
      int r10 = league::RandomInt(10);
      // Comes last so that it overrides every reason above. For a 1945 team it clears the tendency
      // when r15 is 6 or more and r10 is not 10.
      if (year < 1940 + r15 && r10 <= 9) tendency = 0;
    }
    g.SidePenaltyCount[1] = g.SidePenaltyCount[2] = 1;
    g.LineBrawlFlag = 0;
    int r5 = league::RandomInt(5);
    int c1 = league::RandomInt(2);
    int c2 = league::RandomInt(2);
    // Besides the tendency and a one in five roll, each side needs two or three candidates,
    // depending on its own die, and the sides must have equal skaters.
    if (tendency == 1 && r5 == 1 && candidates[1] >= 1 + c1 && candidates[2] >= 1 + c2 &&
        g.SkatersOnIce[1] == g.SkatersOnIce[2] && g.PlaySideTable[1] == 0 && g.PlaySideTable[2] == 0) {
      // Both size dice are drawn whatever the visitors' skaters.
      int size = 3;
      int r2 = league::RandomInt(2);
      if (g.SkatersOnIce[1] >= 4 && r2 == 1) size = 4;
      int r4 = league::RandomInt(4);
      // Tested after the size of 4, so a 5 replaces it. With four skaters the size can be 4 but
      // not 5.
      if (g.SkatersOnIce[1] >= 5 && r4 == 1) size = 5;
      size = std::min(size, g.SkatersOnIce[1]);
      for (int side = 1; side <= 2; ++side)
        for (int k = 1; k <= 5; ++k) {
          const int slot = g.OnIce(k, side);
          if (slot == 0) continue;
          int a = league::RandomInt(3);
          int b = league::RandomInt(100);
          // Each calm player on either side, rated at least 8 to 10 by the die, takes one off in
          // 99 of 100 cases. A size of 5 with three of them falls to 2 and is then raised to the
          // minimum of 3.
          if (Sportsmanship(side, slot) >= 7 + a && b <= 99) --size;
        }
      size = std::max(size, 3);
      g.SidePenaltyCount[1] = g.SidePenaltyCount[2] = size;
      g.LineBrawlFlag = 1;
      // The eras of few brawls, tried in turn: a later era's dice are drawn
      // only when the earlier ones did not fit, the keep-out die only for a fit.
      const int home = TeamOf(2).SeasonYear;
      // A home team from 1969 or earlier always fits; one from 1970 fits on a 2 or 3.
      bool quietEra = home <= 1968 + league::RandomInt(3);
      if (!quietEra) {
        int b = league::RandomInt(3);
        int c = league::RandomInt(5);
        // A 1985 team always fits, a 1981 team only when b is 1, and a 1992 team when c is 2 or
        // more. Every year after 1994 fits.
        quietEra = (home >= 1980 + b && home <= 1990 + c) || home > 1994;
      }
      if (quietEra && league::RandomInt(100) <= 99) g.LineBrawlFlag = 0;
      // A brawl called off falls back to one pair, as the counts already hold the brawl size here.
      if (g.LineBrawlFlag == 0) g.SidePenaltyCount[1] = g.SidePenaltyCount[2] = 1;
    }
  }
  {
    int r = league::RandomInt(10);
    // Without TensionFlag the brawl flag is cleared on eight rolls in ten. Only the flag changes;
    // the counts stay as set.
    if (g.TensionFlag == 0 && r <= 8) g.LineBrawlFlag = 0;
  }
  // Must follow the steps above, because it reads the final pair counts.
  DecideGoalieFight();
}

void DecideGoalieFight() {
  GameState& g = Game();
  g.GoalieFightFlag = 0;
  // Both sides need at least one pair fighting and at least one skater left out of it, so five
  // fighters out of five skaters rule the goalies out. A resumed game never gets a goalie fight
  // here.
  if (!(g.SidePenaltyCount[1] < 1 || ShownGame().ResumedGame == "Y"sv) && g.SidePenaltyCount[2] > 0 &&
      g.SidePenaltyCount[1] < g.SkatersOnIce[1] && g.SidePenaltyCount[2] < g.SkatersOnIce[2]) {
    int a = league::RandomInt(9);
    int b = league::RandomInt(9);
    // The tests stop at the first failure, so the pace dice and the final 30 in 100 roll are drawn
    // only when both ratings are below their dice. A goalie rated 9 or more never passes.
    if (Sportsmanship(1, g.OnIce(6, 1)) < a && Sportsmanship(2, g.OnIce(6, 2)) < b && GoalieKeepsPace(g.OtherSide) &&
        GoalieKeepsPace(g.PuckSide) && league::RandomInt(100) <= 30)
      g.GoalieFightFlag = 1;
  }
  for (int side = 1; side <= 2; ++side) {
    const league::PlayerRecord& goalie = Player(side, g.OnIce(6, side));
    // Either goalie can veto the fight. The added 1 avoids dividing by zero: 2 fights in 9 games
    // give 0.2 and veto it, while 1 fight in 9 gives 0.1 and does not.
    if (goalie.Fights[3] > 0 ||
        static_cast<double>(goalie.Fights[2]) / (goalie.SeasonStats[2].GamesPlayed + 1) > 0.1)
      g.GoalieFightFlag = 0;
  }
  // The limit grows with the game: in period 2, a count of 15 or more rules the goalies out.
  if (g.Period * 7 < g.PenaltySummaryCount) g.GoalieFightFlag = 0;
}

}  // namespace engine
