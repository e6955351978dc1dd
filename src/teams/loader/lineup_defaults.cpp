#include "teams/loader/lineup_defaults.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

#include "league/game_plan.h"
#include "league/program_state.h"
#include "league/team_file.h"
#include "teams/lines/line_members_version.h"
#include "teams/loader/team_loader.h"
#include "teams/decisions/roster_decisions.h"
#include "teams/strategy/strategy_defaults.h"
#include "teams/team_slots.h"

using namespace std::string_view_literals;

namespace teams {

using league::GamePlan;
using league::GamePlans;
using league::PlayerRecord;

void ResetGoalieHooks(int currentTeam) {
  GamePlan& plan = GamePlans(currentTeam);
  if (plan.GoalieHookMarker == league::kGoalieHookMarkerDone) return;
  plan.GoalieHookMarker = league::kGoalieHookMarkerDone;
  for (int period = 1; period <= 3; ++period) plan.GoalieHook[period] = 0;
}

void DefaultZoneEntry(int currentTeam) {
  GamePlan& plan = GamePlans(currentTeam);
  if (plan.ZoneEntry == 0) plan.ZoneEntry = 3;
}

namespace {

// A plan whose marker is never saved is filled again at every load of its
// team. The depth and line autofills read, of the slot's 50 players, only
// the fields in PlayerInputs (and the charts and ranks they fill, cleared
// before), besides the slot's scratches, the set-1 game weights, the
// autofill switch and whether a game is on; they write only the charts and
// ranks and the slot's line tables. So a load with the same inputs as the
// team's last fill takes that fill's result, in either slot: the slot only
// says which rows of the tables are read and written.
constexpr bool kCheckAutofillCache = false;  // fill every time and compare

struct PlayerInputs {
  league::Integer TeamCode;
  league::Integer SeasonYear;
  decltype(PlayerRecord::PositionFlags) PositionFlags;
  league::Byte OffenseRating, DefenseRating, PenaltyKillRating, GoalieRating, PenaltyShotRating, PreferredSide;
  league::StatLine Real;
};

struct AutofillInputs {
  std::array<PlayerInputs, 50> players;
  std::array<league::Integer, 50> scratched;
  std::array<double, 50> playerWeight;
  std::array<league::Integer, 50> evenStrengthMinutes;
  std::array<league::Integer, 50> shorthandedMinutes;
  int allowInactive;
  bool gameInProgress;
};

// The charts and ranks the autofills fill.
constexpr std::array<league::Byte PlayerRecord::*, 14> kFilled = {
    &PlayerRecord::DepthC,           &PlayerRecord::DepthDef,          &PlayerRecord::DepthLW,
    &PlayerRecord::DepthRW,          &PlayerRecord::DepthPowerPlayC,   &PlayerRecord::DepthPowerPlayDef,
    &PlayerRecord::DepthPowerPlayLW, &PlayerRecord::DepthPowerPlayRW,  &PlayerRecord::DepthPenaltyKillC,
    &PlayerRecord::DepthPenaltyKillRW, &PlayerRecord::DepthPenaltyKillLW, &PlayerRecord::DepthGoalie,
    &PlayerRecord::ExtraAttackerRank, &PlayerRecord::ShootoutRank};

// The line tables by line slot: roster slots 1..50 of one line slot lie
// side by side in the slot tables, so each row moves in one copy.
struct AutofillResult {
  std::array<std::array<league::Byte, kFilled.size()>, 50> filled;
  std::array<std::array<league::Byte, 50>, 30> forwards;
  std::array<std::array<league::Byte, 50>, 30> defence;
};
static_assert(decltype(TeamSlotState::LineMembers)::Count1 > 50 && decltype(TeamSlotState::LineMembersB)::Count1 > 50);

struct AutofillEntry {
  AutofillInputs inputs;
  AutofillResult result;
};

std::map<int, AutofillEntry>& AutofillCache() {
  static std::map<int, AutofillEntry> cache;
  return cache;
}

// Zeroed first, padding too: the inputs are compared bytewise.
void ReadAutofillInputs(int sideSlot, AutofillInputs& in) {
  std::memset(static_cast<void*>(&in), 0, sizeof in);
  const TeamSlotState& s = Slots();
  const GameWeightState& w = Weights();
  in.allowInactive = s.AutofillAllowInactive;
  in.gameInProgress = league::Program().GameInProgress == "Y"sv;
  for (int j = 1; j <= 50; ++j) {
    const std::size_t k = static_cast<std::size_t>(j - 1);
    const PlayerRecord& p = SlotPlayer(sideSlot, j);
    PlayerInputs& q = in.players[k];
    q.TeamCode = p.TeamCode;
    q.SeasonYear = p.SeasonYear;
    q.PositionFlags = p.PositionFlags;
    q.OffenseRating = p.OffenseRating;
    q.DefenseRating = p.DefenseRating;
    q.PenaltyKillRating = p.PenaltyKillRating;
    q.GoalieRating = p.GoalieRating;
    q.PenaltyShotRating = p.PenaltyShotRating;
    q.PreferredSide = p.PreferredSide;
    q.Real = p.SeasonStats[league::StatSetReal];
    // Only the line autofill reads scratches, with the switch already at 1,
    // which lets a scratched player in unless a game is on.
    if (in.gameInProgress) in.scratched[k] = s.Scratched(sideSlot, j);
    in.playerWeight[k] = w.PlayerWeight(j, sideSlot, league::StatSetReal);
    in.evenStrengthMinutes[k] = w.EvenStrengthMinutes(j, sideSlot, league::StatSetReal);
    in.shorthandedMinutes[k] = w.ShorthandedMinutes(j, sideSlot, league::StatSetReal);
  }
}

void ReadAutofillResult(int sideSlot, AutofillResult& out) {
  const TeamSlotState& s = Slots();
  for (int j = 1; j <= 50; ++j) {
    const std::size_t k = static_cast<std::size_t>(j - 1);
    const PlayerRecord& p = SlotPlayer(sideSlot, j);
    for (std::size_t f = 0; f < kFilled.size(); ++f) out.filled[k][f] = p.*kFilled[f];
  }
  for (int set = 1; set <= 30; ++set) {
    const std::size_t row = static_cast<std::size_t>(set - 1);
    std::memcpy(out.forwards[row].data(), &s.LineMembers(1, sideSlot, set), 50);
    std::memcpy(out.defence[row].data(), &s.LineMembersB(1, sideSlot, set), 50);
  }
}

void WriteAutofillResult(int sideSlot, const AutofillResult& r) {
  TeamSlotState& s = Slots();
  for (int j = 1; j <= 50; ++j) {
    const std::size_t k = static_cast<std::size_t>(j - 1);
    PlayerRecord& p = SlotPlayer(sideSlot, j);
    for (std::size_t f = 0; f < kFilled.size(); ++f) p.*kFilled[f] = r.filled[k][f];
  }
  for (int set = 1; set <= 30; ++set) {
    const std::size_t row = static_cast<std::size_t>(set - 1);
    std::memcpy(&s.LineMembers(1, sideSlot, set), r.forwards[row].data(), 50);
    std::memcpy(&s.LineMembersB(1, sideSlot, set), r.defence[row].data(), 50);
  }
  s.AutofillAllowInactive = 1;
  LineMembersChanged();
}

// Clears the charts, ranks and line tables the fills fill.
void ClearFilled(int sideSlot) {
  TeamSlotState& s = Slots();
  for (int j = 1; j <= 50; ++j) {
    PlayerRecord& p = SlotPlayer(sideSlot, j);
    for (league::Byte PlayerRecord::* f : kFilled) p.*f = 0;
  }
  for (int set = 1; set <= 30; ++set) {
    std::memset(&s.LineMembers(1, sideSlot, set), 0, 50);
    std::memset(&s.LineMembersB(1, sideSlot, set), 0, 50);
  }
  LineMembersChanged();
}

void RunAutofills(int currentTeam, int sideSlot) {
  AutofillForwardDepth(sideSlot, currentTeam);
  AutofillDefenseDepth(sideSlot, currentTeam);
  AutofillPowerPlayDepth(sideSlot, currentTeam);
  AutofillPenaltyKillDepth(sideSlot, currentTeam);
  AutofillGoalieDepth(sideSlot, currentTeam);
  Slots().AutofillAllowInactive = 1;
  RunLineAutofill(sideSlot, currentTeam);
}

// Fills afresh and aborts unless the cached result, written over the
// players as they were, gives the same slot bytes as the fill.
void CheckCachedAutofill(int currentTeam, int sideSlot, const AutofillResult& cached) {
  const TeamSlotState& s = Slots();
  std::vector<PlayerRecord> before(50);
  for (int j = 1; j <= 50; ++j) before[static_cast<std::size_t>(j - 1)] = SlotPlayer(sideSlot, j);
  RunAutofills(currentTeam, sideSlot);
  std::vector<PlayerRecord> filled(50);
  for (int j = 1; j <= 50; ++j) filled[static_cast<std::size_t>(j - 1)] = SlotPlayer(sideSlot, j);
  const auto forwards = s.LineMembers;
  const auto defence = s.LineMembersB;
  for (int j = 1; j <= 50; ++j) SlotPlayer(sideSlot, j) = before[static_cast<std::size_t>(j - 1)];
  WriteAutofillResult(sideSlot, cached);
  for (int j = 1; j <= 50; ++j)
    if (league::Pack(SlotPlayer(sideSlot, j)) != league::Pack(filled[static_cast<std::size_t>(j - 1)]))
      std::abort();
  if (std::memcmp(&forwards, &s.LineMembers, sizeof forwards) != 0 ||
      std::memcmp(&defence, &s.LineMembersB, sizeof defence) != 0)
    std::abort();
}

}  // namespace

void InitialiseGamePlan(int currentTeam, int sideSlot) {
  GamePlan& plan = GamePlans(currentTeam);
  if (plan.InitMarker == league::kInitMarkerDone) return;
  plan.InitMarker = league::kInitMarkerDone;
  DefaultCoach(plan);
  // The inputs hold none of the cleared fields, and a kept result writes
  // every one of them: the fills alone need them cleared first.
  AutofillInputs inputs;
  ReadAutofillInputs(sideSlot, inputs);
  auto [entry, added] = AutofillCache().try_emplace(currentTeam);
  AutofillEntry& e = entry->second;
  if (!added && std::memcmp(&e.inputs, &inputs, sizeof inputs) == 0) {
    if constexpr (kCheckAutofillCache) {
      ClearFilled(sideSlot);
      CheckCachedAutofill(currentTeam, sideSlot, e.result);
    }
    WriteAutofillResult(sideSlot, e.result);
  } else {
    ClearFilled(sideSlot);
    RunAutofills(currentTeam, sideSlot);
    std::memcpy(static_cast<void*>(&e.inputs), &inputs, sizeof inputs);
    ReadAutofillResult(sideSlot, e.result);
  }
  // The plan is saved as initialised, so its lines go into the players'
  // records too: a save during a game copies no lines back, and the team's
  // first game would otherwise leave it with a plan that is never filled
  // again and no lines at all.
  CopyLinesBack(currentTeam, sideSlot);
}

void InitialiseLineSettings(int currentTeam) {
  GamePlan& plan = GamePlans(currentTeam);
  if (plan.LineDefaultsMarker == league::kLineDefaultsMarkerDone) return;
  plan.LineDefaultsMarker = league::kLineDefaultsMarkerDone;
  for (int n = 1; n <= 30; ++n) {
    plan.LineSystem[n] = 0;
    plan.LineForecheck[n] = n >= 11 && n <= 16 ? 0 : 4;
    plan.LineDzAggressiveness[n] = 0;
  }
}

void CapPenaltyKillLineSettings(int currentTeam) {
  GamePlan& plan = GamePlans(currentTeam);
  for (int n = 11; n <= 16; ++n)
    if (plan.LineForecheck[n] > 3) plan.LineForecheck[n] = 1;
}

void ApplyDefaultLineStrategy(int currentTeam, int sideSlot) {
  league::TeamRecord& team = league::Teams().LeagueTeams[currentTeam];
  if (team.LineStrategyMarker == league::TeamMarker::LineStrategyMarker) return;
  league::Program().GameTeam[static_cast<std::size_t>(sideSlot)] = currentTeam;
  team.LineStrategyMarker = league::TeamMarker::LineStrategyMarker;
  RunDefaultLineStrategy(currentTeam, sideSlot);
}

void RunDefaultLineStrategy(int currentTeam, int sideSlot) {
  league::Program().GameTeam[static_cast<std::size_t>(sideSlot)] = currentTeam;
  // The units' forwards come from the slot's line table. (During a game the
  // game's own lineup table would be the source; at load time it has not
  // been built for this team yet, so the line table is the lineup.)
  const TeamSlotState& s = Slots();
  DefaultLineStrategy(GamePlans(currentTeam), [&](int lineSlot) {
    std::vector<UnitForward> forwards;
    forwards.reserve(4);  // a unit has three forwards: one allocation
    // Slots 1..50 of the line slot lie side by side.
    const league::Byte* row = &s.LineMembers(1, sideSlot, lineSlot);
    for (int i = 1; i <= 50; ++i) {
      const int place = row[i - 1];
      if (place < 1 || place > 3) continue;
      const PlayerRecord& p = SlotPlayer(sideSlot, i);
      forwards.push_back({p.OffenseRating, p.DefenseRating, p.ScoringInsideRating, p.ScoringOutsideRating});
    }
    return forwards;
  });
}

}  // namespace teams
