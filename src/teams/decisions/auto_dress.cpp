// The computer general manager of one team slot: before a game it rests
// players who have played more than their real-life season gives them, then
// brings the dressed defencemen to their target, the skaters to the league
// limit and the goalies to theirs. Scratching a player sets Scratched 1 and
// his stored InactiveFlag 99, which stays with him when the team is saved.
#include <array>

#include "league/dice.h"
#include "league/game_plan.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/team_file.h"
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

struct Available {
  int forwards = 0;
  int defensemen = 0;
  int& Of(char cls) { return cls == 'F' ? forwards : defensemen; }
};

// Skaters who could be rested: active, dressed, available, healthy and not
// kept in by the user.
Available CountAvailableSkaters(int side, int team) {
  Available a;
  for (int slot = 1; slot <= 50; ++slot) {
    const PlayerRecord& p = SlotPlayer(side, slot);
    if (p.TeamCode != team || IsGoalie(p)) continue;
    if (GameActiveStatus(p) != 0 || Slots().Scratched(side, slot) != 0 || Slots().AvailableToDress(side, slot) != 1)
      continue;
    if (InjuredForGame(p) || p.AlwaysActiveWhenAvailable == 1) continue;
    ++a.Of(SkaterClass(p));
  }
  return a;
}

// A skater's figures that RestScore reads in every round: none of them
// changes while the rounds rest players, so they are worked out once.
struct RestFigures {
  double realShare = 0;
  long stillToMiss = 0;
};

RestFigures RestFiguresOf(const PlayerRecord& p, const SeasonFigures& f) {
  const int gp1 = p.SeasonStats[league::StatSetReal].GamesPlayed;
  return {static_cast<double>(gp1) / EraLenOf(p), UsageOf(p, f).StillToMiss};
}

double RestScore(const PlayerRecord& p, int slot, int side, int round, const SeasonFigures& f,
                 const RestFigures& fig) {
  const int gp1 = p.SeasonStats[league::StatSetReal].GamesPlayed;
  const int gp2 = p.SeasonStats[league::StatSetReplay].GamesPlayed;
  const double realShare = fig.realShare;
  const long stm = fig.stillToMiss;
  const int remaining = f.GamesRemaining;
  if (!(realShare < 1 && (round >= 11 || stm > 0))) return 0;
  double s = 0;
  if (stm < 1) {
    int d = RandomInt(5);
    if (gp1 <= d) s = 20000 - 100.0 * gp1;
  }
  if (stm > 0) {
    const double nowShare = static_cast<double>(gp2) / (f.TeamGamesPlayed + 1);
    s = RandomInt(static_cast<int>(2 * stm)) + 10;
    if (nowShare > realShare) s *= 1 + RandomDraw();
    double r = RandomDraw();
    if ((0.6 * r + 0.4) * remaining <= stm) s += 1000;
    // The three dice after the first are read only when it shows 1.
    if (RandomInt(3) == 1) {
      int d20 = RandomInt(20), d10 = RandomInt(10), d80 = RandomInt(80);
      if (gp1 >= 50 + d20 && stm >= d10 && remaining < d80) s += 1000;
    } else {
      league::SkipDraws(3);
    }
    float r2 = RandomDraw();
    const float minutes = static_cast<float>(Weights().PlayerWeight(slot, side, league::StatSetReal));
    // The next two dice are read only when the minutes pass.
    if (minutes >= 3 * r2 + 15) {
      int e20 = RandomInt(20), e100 = RandomInt(100);
      if (gp1 >= 50 + e20 && p.SeasonStats[league::StatSetReal].ShotsOnGoal > 150 + e100) {
        double r3 = RandomDraw();
        if ((0.6 * r3 + 0.4) * remaining <= stm) s += 10000;
      }
    } else {
      league::SkipDraws(2);
    }
  }
  return s;
}

// RestSkaters with the available skaters as counted now.
void RestSkatersOf(int side, int team, Available avail) {
  const SeasonFigures f = SeasonFiguresOf(side, team);
  TeamSlotState& s = Slots();
  std::array<bool, 51> done{};
  std::array<RestFigures, 51> figures{};
  for (int slot = 1; slot <= 50; ++slot) {
    const PlayerRecord& p = SlotPlayer(side, slot);
    if (p.TeamCode == team) figures[static_cast<std::size_t>(slot)] = RestFiguresOf(p, f);
  }
  int rested = 0;
  // A rest keeps a class from running out of available players.
  auto rest = [&](int slot) {
    PlayerRecord& p = SlotPlayer(side, slot);
    if (p.TeamCode != team || IsGoalie(p) || s.Scratched(side, slot) != 0 || s.AvailableToDress(side, slot) != 1 ||
        p.AlwaysActiveWhenAvailable == 1)
      return false;
    const char cls = SkaterClass(p);
    if (avail.Of(cls) <= 0) return false;
    s.Scratched(side, slot) = 1;
    p.InactiveFlag = league::PlayerInactive;
    ++rested;
    --s.DressedSkaterCount[side];
    --(cls == 'F' ? s.DressedForwardCount : s.DressedDefenseCount)[side];
    --avail.Of(cls);
    return true;
  };

  for (int round = 1; round <= 15; ++round) {
    BestPick pick;
    for (int slot = 1; slot <= 50; ++slot) {
      const PlayerRecord& p = SlotPlayer(side, slot);
      if (done[static_cast<std::size_t>(slot)] || p.TeamCode != team) continue;
      pick.Offer(slot, RestScore(p, slot, side, round, f, figures[static_cast<std::size_t>(slot)]));
    }
    done[static_cast<std::size_t>(pick.Slot)] = true;
    if (pick.Slot >= 1 && rest(pick.Slot)) {
      int d = RandomInt(3);
      if (rested >= 5 + d) return;
    }
  }
  // The final sweep has none of the rounds' guards: it rests whoever its
  // dice pick, kept in by the user or already out, and takes each rest off
  // the skater count alone (the caller recounts next).
  for (int slot = 1; slot <= 50; ++slot) {
    PlayerRecord& p = SlotPlayer(side, slot);
    if (done[static_cast<std::size_t>(slot)] || p.TeamCode != team || IsGoalie(p)) continue;
    const int gp1 = p.SeasonStats[league::StatSetReal].GamesPlayed;
    const int realMissed = EraLenOf(p) - gp1;
    const int nowMissed = f.TeamGamesPlayed + 1 - p.SeasonStats[league::StatSetReplay].GamesPlayed;
    int a = RandomInt(60), b = RandomInt(3), c = RandomInt(3);
    if (gp1 <= a && nowMissed >= realMissed - b + c) {
      done[static_cast<std::size_t>(slot)] = true;
      s.Scratched(side, slot) = 1;
      p.InactiveFlag = league::PlayerInactive;
      ++rested;
      --s.DressedSkaterCount[side];
    }
  }
}

}  // namespace

void RestSkaters(int side, int team) {
  if (side < 1 || side > 2) return;
  RestSkatersOf(side, team, CountAvailableSkaters(side, team));
}

void AutoDressRoster(int sideSlot, int currentTeam) {
  league::ProgramState& prog = league::Program();
  if (sideSlot < 1 || sideSlot > 2) return;
  if (prog.InternetClient == "Y"sv) return;
  const bool inGame = GameInProgress();
  const std::string& control = prog.SideControl[static_cast<std::size_t>(sideSlot)];
  if (inGame && (control == "H"sv || prog.InternetGame == "Y"sv)) return;

  const int gameTeam = prog.GameTeam[static_cast<std::size_t>(sideSlot)];
  const int team = league::IsTeamNumber(gameTeam) ? gameTeam : currentTeam;
  if (!league::IsTeamNumber(team)) return;
  prog.CurrentTeam = team;
  const league::GamePlan& plan = league::GamePlans(team);
  const league::RulesRecord& rules = league::Rules();
  TeamSlotState& s = Slots();

  CountDressedPlayers(sideSlot, team);
  const Available avail = CountAvailableSkaters(sideSlot, team);
  const int limit = s.SideCodeA[sideSlot];

  bool skatersDone = false;
  if (s.RosterLimitMode != 1) {
    if (plan.UseDailyLineups == 1) {
      const int dressed = s.DressedSkaterCount[sideSlot];
      if (dressed == limit) skatersDone = true;
      if (inGame && plan.ActivateAdditionalPlayers == 0 && limit >= dressed && dressed > 0.7 * limit && dressed > 9)
        skatersDone = true;
    }
    if (!skatersDone && plan.UseDailyLineups == 0 && rules.ComputerGmRosterChanges == 1 && (control == "C"sv || !inGame) &&
        avail.forwards + avail.defensemen >= 3)
      RestSkatersOf(sideSlot, team, avail);  // nothing has changed the count since
  }

  if (!skatersDone) {
    CountDressedPlayers(sideSlot, team);
    int deltaD = s.DressedDefenseCount[sideSlot] - DefenseTarget(limit, plan.ActiveDefensemen);
    const int dressed = s.DressedSkaterCount[sideSlot];
    if (limit >= dressed && !(0.7 * limit > dressed) && dressed > 9 &&
        (plan.ActivateAdditionalPlayers == 0 || rules.ComputerGmRosterChanges == 0))
      deltaD = 0;
    for (int i = 0; i < deltaD; ++i) ScratchDefenseman(sideSlot, team);
    for (int i = 0; i < -deltaD; ++i) DressDefenseman(sideSlot, team);

    if (s.DressedSkaterCount[sideSlot] != limit) {
      const int deltaF = s.DressedForwardCount[sideSlot] - (limit - s.DressedDefenseCount[sideSlot]);
      for (int i = 0; i < deltaF; ++i) ScratchForward(sideSlot, team);
      for (int i = 0; i < -deltaF; ++i) DressForward(sideSlot, team);
    }
  }
  RunGoaliePhase(sideSlot, team);
}

int DefenseTarget(int skaterLimit, int activeDefensemen) {
  if (activeDefensemen >= 0 && activeDefensemen <= 3) return 4 + activeDefensemen;
  return static_cast<int>(skaterLimit * 0.33 + 0.5);
}

}  // namespace teams
