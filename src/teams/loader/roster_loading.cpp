// The player phase of LoadTeam: the roster's players read into the team
// slot with their upgrades and repairs, the plan's active defencemen, random
// absences in a game, the season corrections and the line tables.
#include <algorithm>
#include <memory>
#include <vector>

#include "league/dice.h"
#include "league/era_file.h"
#include "league/game_plan.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/team_file.h"
#include "teams/display_names.h"
#include "teams/loader/historical_players.h"
#include "teams/lines/line_members_version.h"
#include "teams/loader/roster_corrections.h"
#include "teams/decisions/roster_decisions.h"
#include "teams/loader/team_loader.h"
#include "teams/loader/team_repairs.h"
#include "teams/team_slots.h"

using namespace std::string_view_literals;

namespace teams {

namespace {

using league::Byte;
using league::TeamRecord;
namespace Marker = league::PlayerMarker;

// Era rows of seasons the random absences cannot use: 2008.
constexpr int kAbsenceFallbackYear = 2008;
constexpr int kMostAbsenceTries = 30;

int StandingsGames(const TeamRecord& t) { return static_cast<int>(t.Wins) + t.Losses + t.Ties + t.OvertimeLosses; }

// A team that has not played adds the players the file holds for it but
// its roster does not list, in file order, while roster entries are free.
void AddUnlistedPlayers(int team, TeamRecord& t, league::RecordFile& file) {
  // No further than the last player number: k always fits a roster entry.
  // The records past it would be dropped from the roster again as they are
  // read, so they are passed over without a word.
  for (const long k : league::StoredPlayersOf(file, static_cast<league::Integer>(team), true)) {
    const auto& roster = t.RosterPlayers;
    if (std::find(roster.begin(), roster.end(), k) != roster.end()) continue;
    const auto free = std::find(t.RosterPlayers.begin(), t.RosterPlayers.end(), 0);
    if (free == t.RosterPlayers.end()) return;
    *free = static_cast<league::Integer>(k);
  }
}

void UpgradeRecord(PlayerRecord& p) {
  league::StatLine& replay = p.SeasonStats[2];
  if (p.ScoringChancesMarker != Marker::ScoringChancesMarker) {
    p.ScoringChancesMarker = Marker::ScoringChancesMarker;
    p.ScoringChances = 0;
    p.GamesStarted = 0;
  }
  if (p.OnIceMarker != Marker::OnIceMarker) {
    p.OnIceMarker = Marker::OnIceMarker;
    p.OnIceGoals.Fill(0);
    p.OnIceShots.Fill(0);
    p.OnIceMissedShots.Fill(0);
    p.OnIceBlockedShots.Fill(0);
  }
  if (replay.GamesPlayed == 0) {
    replay.Assists = 0;
    replay.Giveaways = 0;
  }
  if (p.SalaryMarker != Marker::SalaryMarker) {
    p.SalaryMarker = Marker::SalaryMarker;
    p.Salary = 0;
  }
  if (p.GreatGamesMarker != Marker::GreatGamesMarker) {
    p.GreatGamesMarker = Marker::GreatGamesMarker;
    p.GreatGames.Fill(0);
  }
  if (p.PenaltyMarker != Marker::PenaltyMarker) {
    p.PenaltyMarker = Marker::PenaltyMarker;
    p.MinorPenaltiesReal = p.MajorPenaltiesReal = p.MisconductsReal = 0;
    p.GameMisconductsReal = p.MatchPenaltiesReal = 0;
  }
  if (p.LastGameMarker != Marker::LastGameMarker) {
    p.LastGameMarker = Marker::LastGameMarker;
    p.LastGameGoals = p.LastGameAssists = p.LastGamePenaltyMinutes = 0;
    p.LastGameGoalsAgainst = p.LastGameSaves = p.LastGameShutout = 0;
    p.LastOpponent = "";
  }
}

// Two dice, the first less the second, drawn in that order.
int FormRoll() {
  const int first = league::RandomInt(3);
  const int second = league::RandomInt(3);
  return first - second;
}

// Repairs and upgrades of one listed player just read into roster slot i.
void PrepareReadPlayer(int side, int i, const TeamRecord& t) {
  PlayerRecord& p = SlotPlayer(side, i);
  UpgradeRecord(p);
  if (p.InactiveFlag != league::PlayerActive && p.InactiveFlag != league::PlayerInactive)
    p.InactiveFlag = league::PlayerActive;
  if (p.UsageMarker != Marker::UsageMarker) {
    p.UsageMarker = Marker::UsageMarker;
    p.OnlyActiveInEmergencies = 0;
    p.AlwaysActiveWhenAvailable = 0;
    p.PullWhenFatigueBelow = 80;
  }
  // A player always active when available is never stored inactive.
  if (p.InactiveFlag == league::PlayerInactive && p.AlwaysActiveWhenAvailable == 1) p.InactiveFlag = 0;

  const std::string_view kind = p.PlayerKind.view();
  if (kind != "C"sv && kind != "P"sv) p.PlayerKind = t.Kind[0] == league::TeamKindCollege ? "C" : "P";
  if (p.PlayerKind[0] == 'C' && p.TeamStrengthCopy == 0) p.TeamStrengthCopy = t.TeamStrength;

  if (p.FormMarker != Marker::FormMarker || p.SeasonStats[2].GamesPlayed == 0) {
    p.FormMarker = Marker::FormMarker;
    int form = 0;
    if (league::RandomInt(2) == 1) form = FormRoll();
    if (league::RandomInt(4) == 1) form += FormRoll();
    if (league::RandomInt(10) == 1) form += FormRoll();
    p.Form = static_cast<league::Integer>(std::clamp(form, -10, 10));
  }

  if (p.PowerPlayShotsMarker != Marker::PowerPlayShotsMarker) {
    p.PowerPlayShotsMarker = Marker::PowerPlayShotsMarker;
    p.PowerPlayShots.Fill(0);
  }
  // A record of an older version takes its number and nickname from the
  // tables alone: a name they lack is left blank.
  if (p.UniformMarker != Marker::UniformMarker) {
    p.UniformMarker = Marker::UniformMarker;
    p.UniformNumber = "";
    SetHistoricalUniformNumber(i, side);
  }
  if (p.NicknameMarker != Marker::NicknameMarker) {
    p.NicknameMarker = Marker::NicknameMarker;
    p.Nickname = "";
    SetHistoricalNickname(i, side);
  }
  if (p.ShotTypeMarker != Marker::ShotTypeMarker) {
    p.ShotTypeMarker = Marker::ShotTypeMarker;
    p.ShotsByType.Fill(0);
    p.GoalsByType.Fill(0);
  }

  // A player without a photo of a kind the card shows shows his team's logo.
  if (!IsPlayerPhotoName(league::TrimmedView(p.PhotoFile.view())))
    p.PhotoFile = league::TrimmedView(t.LogoFile.view()).substr(0, 25);

  if (p.GamesWithoutMisconduct > 99) p.GamesWithoutMisconduct = 99;
  if (p.SeasonYear < 1900) p.SeasonYear = t.SeasonYear;
}

void SetActiveDefensemen(int team, int side, const TeamRecord& t) {
  league::GamePlan& plan = league::GamePlans(team);
  if (plan.ActiveDefensemenMarker == league::kActiveDefensemenMarkerDone) return;
  plan.ActiveDefensemenMarker = league::kActiveDefensemenMarkerDone;
  const int year = t.SeasonYear;
  plan.ActiveDefensemen = year <= 1949 ? 0 : year <= 1974 ? 1 : 2;
  if (year > 1980) return;
  long skaterGames = 0, defenceGames = 0;
  for (int i = 1; i <= 50; ++i) {
    const PlayerRecord& p = SlotPlayer(side, i);
    if (p.TeamCode != team) continue;
    if (p.PositionFlags[5] == 0) skaterGames += p.SeasonStats[1].GamesPlayed;
    if (p.PositionFlags[4] == 1) defenceGames += p.SeasonStats[1].GamesPlayed;
  }
  const int seasonGames = league::EraRow(year).GamesPro;
  if (year < 1920 || skaterGames <= 12L * seasonGames) return;
  // An era row without games gives no ratio: 0.
  const double ratio = seasonGames > 0 ? double(defenceGames) / seasonGames : 0;
  if (ratio < 5.3) plan.ActiveDefensemen = 1;
  if (ratio < 4.3) plan.ActiveDefensemen = 0;
}

void FirstLoadRepairs(int team, int side, const TeamRecord& t) {
  for (int i = 1; i <= 50; ++i) {
    PlayerRecord& p = SlotPlayer(side, i);
    if (p.HatTricksMarker != Marker::HatTricksMarker) {
      p.HatTricksMarker = Marker::HatTricksMarker;
      p.HatTricks = 0;
    }
  }
  for (int i = 1; i <= 50; ++i) {
    PlayerRecord& p = SlotPlayer(side, i);
    if (p.GoaliePullAfterGoalsAllowed > 8) p.GoaliePullAfterGoalsAllowed = 0;
  }
  for (int i = 1; i <= 50; ++i) {
    PlayerRecord& p = SlotPlayer(side, i);
    if (p.OriginalTeamMarker == Marker::OriginalTeamMarker) continue;
    p.OriginalTeamMarker = Marker::OriginalTeamMarker;
    p.OriginalTeam = p.TeamCode == team ? league::TrimText(t.Abbrev.str()) : std::string();
  }
  for (int i = 1; i <= 50; ++i) {
    PlayerRecord& p = SlotPlayer(side, i);
    if (p.GoaliePullMarker == Marker::GoaliePullMarker) continue;
    p.GoaliePullMarker = Marker::GoaliePullMarker;
    p.GoaliePullAfterGoalsAllowed = 0;
  }
}

// In a game with the injuries option in its third state, players are kept
// out at random in proportion to the real-life games they missed.
void RandomAbsences(int side, const TeamRecord& t) {
  TeamSlotState& s = Slots();
  const int gameTeam = league::Program().GameTeam[static_cast<std::size_t>(side)];
  int available = 0;
  for (int i = 1; i <= 50; ++i)
    if (s.Scratched(side, i) == 0 && SlotPlayer(side, i).TeamCode == gameTeam) ++available;
  // The injury line names players as the game will (the names of this load).
  BuildPlayerDisplayNames(side);
  int out = 0;
  for (int attempt = 0; attempt < kMostAbsenceTries; ++attempt) {
    const int slot = league::RandomInt(50);
    const PlayerRecord& p = SlotPlayer(side, slot);
    int year = p.SeasonYear;
    if (year <= 1920) year = kAbsenceFallbackYear;
    const league::EraRecord& era = league::EraRow(year, kAbsenceFallbackYear);
    const int seasonGames = std::max(15, t.Kind[0] == league::TeamKindCollege ? int(era.GamesCollege) : era.GamesPro);
    const int roll = league::RandomInt(seasonGames);
    if (p.TeamCode == gameTeam && s.Scratched(side, slot) == 0 && roll > p.SeasonStats[1].GamesPlayed) {
      s.Scratched(side, slot) = 1;
      s.InjuryText += Weights().PlayerShortNames(side, slot) + " ";
      ++out;
    }
    if (available - out <= 8 + league::RandomInt(3)) break;
  }
  // The players held out stay out: the side's availability counts as
  // settled for this game, so the dressed count at the end of the load does
  // not check them back in (and the injury line does not name players who
  // then dress).
  if (out > 0) s.AvailabilitySettled[side] = 1;
}

// The PlayerNumber record n holds in the file (its first two bytes).
int StoredPlayerNumber(league::StoredPlayerImages& stored, long n) {
  const league::Byte* slot = stored.SlotOf(n);
  league::Byte head[2] = {0, 0};
  if (slot == nullptr) {
    std::vector<league::Byte> whole(league::PlayerRecordLength);
    stored.GetSlot(n, whole.data());
    head[0] = whole[0];
    head[1] = whole[1];
  } else {
    head[0] = slot[0];
    head[1] = slot[1];
  }
  return static_cast<league::Integer>(head[0] | head[1] << 8);
}

// A slot as a record past the end of the file reads: every field zero.
// Unpacked once; the copy costs far less than a field-by-field clear.
const PlayerRecord& EmptySlotRecord() {
  static const std::unique_ptr<const PlayerRecord> empty = [] {
    auto p = std::make_unique<PlayerRecord>();
    league::Unpack(*p, nullptr, 0);
    return std::unique_ptr<const PlayerRecord>(std::move(p));
  }();
  return *empty;
}

void CapWindowDays(PlayerRecord& p) {
  auto cap = [](Byte month, Byte& day) {
    if (month == 6) {
      if (day > 29) day = 29;
    } else if (month == 1 || month == 3 || month == 8 || month == 10) {
      if (day > 30) day = 30;
    }
  };
  cap(p.EndMonth, p.EndDay);
  cap(p.StartMonth, p.StartDay);
}

}  // namespace

void LoadRosterPlayers(int currentTeam, int sideSlot) {
  TeamRecord& t = league::Teams().LeagueTeams[currentTeam];
  TeamSlotState& s = Slots();
  const league::ProgramState& prog = league::Program();
  const bool inGame = prog.GameInProgress == "Y"sv;
  {
    league::RecordFile file(league::LeagueFile(league::PlayersFileName), league::PlayerRecordLength);
    if (StandingsGames(t) == 0) AddUnlistedPlayers(currentTeam, t, file);
    league::StoredPlayerImages stored(file, std::vector<long>(t.RosterPlayers.begin(), t.RosterPlayers.end()));

    for (int i = 1; i <= 50; ++i) {
      PlayerRecord& p = SlotPlayer(sideSlot, i);
      const int n = t.RosterPlayers[i];
      // A player listed twice is loaded once: the later entry is dropped.
      bool duplicate = false;
      for (int j = 1; j < i && n > 0 && !duplicate; ++j) duplicate = t.RosterPlayers[j] == n;
      // An entry past the player numbers is dropped unread.
      if (duplicate || n > league::MaxPlayerNumber) t.RosterPlayers[i] = 0;
      if (n > 0 && !duplicate && league::IsPlayerNumber(n)) {
        stored.Get(n, p);
        PrepareReadPlayer(sideSlot, i, t);
        // A record that names itself past the player numbers leaves the
        // roster (the read gives it its record number, so the stored one is
        // looked at).
        if (StoredPlayerNumber(stored, n) > league::MaxPlayerNumber) {
          t.RosterPlayers[i] = 0;
          p.TeamCode = 0;
          p.PlayerNumber = 0;
        }
      } else {
        // An empty entry empties its slot, as a record past the end of the
        // file reads: nothing of an earlier occupant stays to be named,
        // counted or saved.
        p = EmptySlotRecord();
      }
      CheckPlayerAvailabilityFor(i, sideSlot, currentTeam);
      // Loads into a game in which the player may play.
      if (p.LoadCount > 99) p.LoadCount = 0;
      if (inGame && s.Scratched(sideSlot, i) == 0) ++p.LoadCount;
      if (p.PenaltyShotRating > 10) p.PenaltyShotRating = 10;
    }
  }

  SetActiveDefensemen(currentTeam, sideSlot, t);
  FirstLoadRepairs(currentTeam, sideSlot, t);
  if (league::Rules().Injuries == 2 && inGame) RandomAbsences(sideSlot, t);
  league::Program().CurrentFolder = prog.ProgramFolder;

  for (int i = 1; i <= 50; ++i)
    if (SlotPlayer(sideSlot, i).TeamCode == currentTeam) CapWindowDays(SlotPlayer(sideSlot, i));
  ApplySeasonWindowCorrections(currentTeam, sideSlot);
  for (int i = 1; i <= 50; ++i) {
    PlayerRecord& p = SlotPlayer(sideSlot, i);
    for (Byte* r : {&p.ScoringInsideRating, &p.ScoringOutsideRating, &p.PassingRating, &p.DurabilityRating})
      if (*r > 10) *r = 10;
  }
  ApplyPositionCorrections(sideSlot);

  for (int i = 1; i <= 50; ++i) {
    PlayerRecord& p = SlotPlayer(sideSlot, i);
    if (p.TeamCode != currentTeam || p.ExtraLineMarker == Marker::ExtraLineMarker) continue;
    p.ExtraLineMarker = Marker::ExtraLineMarker;
    p.ForwardLinePositionsX[1] = p.ForwardLinePositions[20];
    p.ForwardLinePositionsX[2] = p.ForwardLinePositions[21];
    p.DefensePairPositionsX[1] = p.DefensePairPositions[20];
    p.DefensePairPositionsX[2] = p.DefensePairPositions[21];
  }

  for (int i = 1; i <= 50; ++i) {
    const PlayerRecord& p = SlotPlayer(sideSlot, i);
    if (p.TeamCode != currentTeam || (inGame && s.Scratched(sideSlot, i) != 0)) continue;
    for (int k = 1; k <= 21; ++k) {
      s.LineMembers(i, sideSlot, k) = p.ForwardLinePositions[k] > 3 ? 0 : p.ForwardLinePositions[k];
      s.LineMembersB(i, sideSlot, k) = p.DefensePairPositions[k];
    }
    s.LineMembers(i, sideSlot, 22) = p.ForwardLinePositionsX[1];
    s.LineMembers(i, sideSlot, 23) = p.ForwardLinePositionsX[2];
    s.LineMembersB(i, sideSlot, 22) = p.DefensePairPositionsX[1];
    s.LineMembersB(i, sideSlot, 23) = p.DefensePairPositionsX[2];
  }
  LineMembersChanged();
}

}  // namespace teams
