/*
 * Carries out the roster commands that create, copy, delete and release players of the team in
 * hand, working on the 50 roster slots. Each command refuses during a game or without a valid
 * team, checks or asks, and only then changes the player's record in the team slot and the team's
 * roster entry at the same index. Both release commands go through ReleaseRosterSlot. Record
 * numbers are reserved before anything changes, so a full database leaves the player as he was.
 * Create and copy save the team themselves; delete and release write the player's record and leave
 * the changed roster entry in memory.
 */
#include "teams/roster/player_records.h"

#include <cmath>
#include <string>

#include "league/player_record.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/team_file.h"
#include "players/card_entry.h"
#include "players/zero_player.h"
#include "teams/lines/line_editing.h"
#include "teams/lines/line_members_version.h"
#include "teams/decisions/roster_decisions.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"
#include "ui/host.h"

namespace teams {

namespace {
league::ProgramState& P() { return league::Program(); }
int Side() { return P().SideSlot; }
int Team() { return P().CurrentTeam; }

constexpr const char* kRosterFull = "This roster is full!";
constexpr const char* kDataBaseFull = "Data base is full!";

// The commands test this first, so during a game they change nothing and ask nothing.
bool RefusedInGame() {
  if (P().GameInProgress != "Y") return false;
  ui::Beep();
  return true;
}

bool Ask(const std::string& text) { return ui::MsgBox(text, ui::vbYesNo + ui::vbCritical, text) == ui::vbYes; }
void Tell(const std::string& text, const std::string& title) { ui::MsgBox(text, ui::vbOKOnly, title); }

league::TeamRecord& TeamRec() { return league::Teams().LeagueTeams[Team()]; }
std::string Trimmed(std::string_view s) { return league::Trim(s); }
// Goes by the team code and not by the roster entry, so a former player still listed on the roster
// does not count.
bool IsCurrentPlayer(int slot) { return SlotPlayer(Side(), slot).TeamCode == Team(); }

// The lowest roster entry that is empty.
int FreeEntry() {
  // Looks at the roster entry alone; the slot behind an empty entry may still hold the data of an
  // earlier player. 0 means that all 50 entries are taken.
  for (int k = 1; k <= 50; ++k)
    if (TeamRec().RosterPlayers[k] == 0) return k;
  return 0;
}

// The releasing team's abbreviation, at the first release only.
void MarkReleasingTeam(PlayerRecord& p) {
  // The marker tells that OriginalTeam is already filled, so a later release by another team keeps
  // the first abbreviation.
  if (p.OriginalTeamMarker == league::PlayerMarker::OriginalTeamMarker) return;
  p.OriginalTeamMarker = league::PlayerMarker::OriginalTeamMarker;
  p.OriginalTeam = league::TrimText(TeamRec().Abbrev.str());
}

// The lowest slot whose player is neither one of the team's nor a former
// player of it; with none, and `reuseFormer`, the lowest former player's
// slot without replay games. One who played replay games keeps his slot, so
// that his games with the team stay on its roster.
int NewPlayerSlot(bool reuseFormer) {
  const int former = Team() + league::PlayerTeamCode::FormerPlayerBase;
  for (int k = 1; k <= 50; ++k) {
    const PlayerRecord& p = SlotPlayer(Side(), k);
    // An entry and a record with different numbers do not belong together, so the slot is free
    // whatever team code the record carries. This also finds the slots of released players, whose
    // entry is 0.
    if (TeamRec().RosterPlayers[k] != p.PlayerNumber) return k;
    if (p.TeamCode != Team() && p.TeamCode != former) return k;
  }
  for (int k = 1; k <= 50 && reuseFormer; ++k) {
    const PlayerRecord& p = SlotPlayer(Side(), k);
    if (p.TeamCode == former && !HasReplayGames(p)) return k;
  }
  return 0;
}

}  // namespace

bool HasReplayGames(const PlayerRecord& p) { return p.SeasonStats[league::StatSetReplay].GamesPlayed != 0; }

bool ReleaseRosterSlot(int k, bool clearPlaces) {
  PlayerRecord& p = SlotPlayer(Side(), k);
  long copyNumber = 0;
  // The number for the copy is reserved before the first change, so the refusal needs nothing
  // undone.
  if (HasReplayGames(p)) {
    copyNumber = AllocatePlayerRecordNumber();
    if (copyNumber == 0) {
      Tell(kDataBaseFull, kDataBaseFull);
      return false;
    }
  }
  if (clearPlaces) ClearPlayerPlaces(Side(), k, Team());
  // Marked before the copy is taken below, so that the free agent and the former player's record
  // both carry the abbreviation.
  MarkReleasingTeam(p);
  if (copyNumber == 0) {
    TeamRec().RosterPlayers[k] = 0;
    p.TeamCode = league::PlayerTeamCode::FreeAgent;
    league::WritePlayerRecord(p);
    return true;
  }
  // The copy takes over everything but the number and the code. If record 812 has replay games and
  // 1500 is the new number, 1500 becomes the free agent, while 812 stays in roster entry k as the
  // former player.
  PlayerRecord freeAgent = p;
  freeAgent.PlayerNumber = static_cast<league::Integer>(copyNumber);
  freeAgent.TeamCode = league::PlayerTeamCode::FreeAgent;
  league::WritePlayerRecord(freeAgent);
  p.TeamCode = static_cast<league::Integer>(Team() + league::PlayerTeamCode::FormerPlayerBase);
  // The team's save writes only its current players: the former player's
  // new code is stored here.
  league::WritePlayerRecord(p);
  return true;
}


int CreatePlayer(bool reuseFormer) {
  if (RefusedInGame() || !league::IsTeamNumber(Team())) return 0;
  const int k = NewPlayerSlot(reuseFormer);
  if (k == 0) {
    Tell(kRosterFull, kRosterFull);
    return 0;
  }
  const long n = AllocatePlayerRecordNumber(0.5);
  if (n == 0) {
    Tell(kDataBaseFull, kDataBaseFull);
    return 0;
  }
  // Drops the places still held under slot k, so the new player does not inherit those of the
  // slot's earlier one.
  ClearPlayerPlaces(Side(), k, Team());
  PlayerRecord& p = SlotPlayer(Side(), k);
  // The slot's other fields stay; only its Real and Replay seasons start empty.
  players::ZeroPlayerStatistics(p, league::StatSetReal);
  players::ZeroPlayerStatistics(p, league::StatSetReplay);
  p.PlayerNumber = static_cast<league::Integer>(n);
  // Must equal the record's PlayerNumber, or NewPlayerSlot would take this slot as free the next
  // time.
  TeamRec().RosterPlayers[k] = static_cast<league::Integer>(n);
  p.SeasonYear = TeamRec().SeasonYear;
  p.FirstName = "Noname";
  p.LastName = "Noname";
  p.ShortName = "Noname";
  Weights().RosterGridNames(Side(), k) = "Noname";
  Weights().PlayerShortNames(Side(), k) = "Noname";
  p.Age = 0;
  p.TeamCode = static_cast<league::Integer>(Team());
  p.InactiveFlag = league::PlayerActive;
  p.PositionFlags[1] = 0;
  p.PositionFlags[2] = 1;
  p.PositionFlags[3] = 0;
  p.PositionFlags[4] = 0;
  p.PositionFlags[5] = 0;
  Slots().Scratched(Side(), k) = 0;
  CountDressedPlayers(Side(), Team());
  SaveTeam(Team(), Side());
  P().SelectedPlayer = k;
  return k;
}

int CopyPlayer() {
  if (RefusedInGame() || !league::IsTeamNumber(Team())) return 0;
  const int source = P().SelectedPlayer;
  if (source < 1 || source > 50) {
    Tell("You must highlight a player!", "");
    return 0;
  }
  // Stricter than CreatePlayer: only an entry of 0 will do, so no former player's slot is reused.
  const int k = FreeEntry();
  if (k == 0) {
    Tell(kRosterFull, kRosterFull);
    return 0;
  }
  const long n = AllocatePlayerRecordNumber(0.5);
  if (n == 0) {
    Tell(kDataBaseFull, kDataBaseFull);
    return 0;
  }
  // Through record 1 of "TEMPID"; nothing is stored before it has passed.
  PlayerRecord copy;
  players::CopyThroughScratchFile(players::CopyPlayerFile, SlotPlayer(Side(), source), copy);
  // The copy arrives with the source's number and needs its own before it enters the slot, or two
  // entries would share one record.
  copy.PlayerNumber = static_cast<league::Integer>(n);
  SlotPlayer(Side(), k) = copy;
  // The empty entry's slot may hold spots of its earlier player; the copy
  // keeps the source's ranks but takes no spot.
  for (int line = 1; line <= 30; ++line) {
    Slots().LineMembers(k, Side(), line) = 0;
    Slots().LineMembersB(k, Side(), line) = 0;
  }
  LineMembersChanged();
  TeamRec().RosterPlayers[k] = static_cast<league::Integer>(n);
  SaveTeam(Team(), Side());
  LoadTeam(Team(), Side());
  return k;
}

bool DeletePlayer(bool askFullName) {
  if (RefusedInGame() || !league::IsTeamNumber(Team())) return false;
  const int k = P().SelectedPlayer;
  if (k < 1 || k > 50) {
    Tell("You must highlight a player!", "");
    return false;
  }
  PlayerRecord& p = SlotPlayer(Side(), k);
  const std::string name = Trimmed(p.ShortName.view());
  if (HasReplayGames(p)) {
    Tell(name + " has already played games and may not be deleted!", name + " may not be deleted!");
    return false;
  }
  const std::string asked = askFullName ? Trimmed(p.FirstName.view()) + " " + Trimmed(p.LastName.view()) : name;
  if (!Ask("Delete " + asked + "?")) return false;
  ClearPlayerPlaces(Side(), k, Team());
  p.TeamCode = league::PlayerTeamCode::NoPlayer;
  // The code is set first so that the stored record is the deleted one; without a valid number
  // there is no record to write.
  if (league::IsPlayerNumber(p.PlayerNumber)) league::WritePlayerRecord(p);
  TeamRec().RosterPlayers[k] = 0;
  return true;
}

bool ReleasePlayer() {
  if (RefusedInGame() || !league::IsTeamNumber(Team())) return false;
  const int k = P().SelectedPlayer;
  if (k < 1 || k > 50) {
    Tell("You must highlight a player to release!", "No player highlighted!");
    return false;
  }
  const PlayerRecord& p = SlotPlayer(Side(), k);
  if (!Ask("Release " + Trimmed(p.FirstName.view()) + " " + Trimmed(p.LastName.view()) + "?")) return false;
  const bool released = ReleaseRosterSlot(k);
  // The highlight is dropped even when the release was refused for a full database.
  P().SelectedPlayer = 0;
  return released;
}

bool ReleaseAllPlayers() {
  if (RefusedInGame() || !league::IsTeamNumber(Team())) return false;
  const std::string name = Trimmed(TeamRec().City.view());
  if (!Ask("Release all " + name + " players to the free agent pool?")) return false;
  if (!Ask("Please confirm! Release all " + name + " players to the free agent pool?")) return false;
  // Places are not cleared player by player here. A full database ends the loop, and the players
  // released before it stay released.
  for (int k = 1; k <= 50; ++k)
    if (IsCurrentPlayer(k) && !ReleaseRosterSlot(k, false)) break;
  P().SelectedPlayer = 0;
  return true;
}

}  // namespace teams
