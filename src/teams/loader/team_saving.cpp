// SaveTeam: the team record, the game plan and the slot's players back
// into the league folder.
//
// Which players are written. A roster entry above 0 whose slot holds a
// player number 1..30000 is written at that number (the record he was read
// from: the loader repairs a stored number that differs from the record's
// place), the team's own players and the others the slot holds alike (a
// former or traded player, a free agent ...); only the team's own get their
// line bytes from the line tables. A player of another code is left alone
// where his stored record no longer carries the code the slot holds: it was
// taken over since he was loaded, and the slot's copy is the older one.
// Slots without a valid player number clear their roster entry in memory
// (it reaches the teams file with the next save).
//
// Safety. The record files are written in place, each record in one write.
// Everything is prepared first: the three files are opened, the line bytes
// copied back and the stored records of the players examined, before the
// first byte is written; a folder or file that cannot be opened or read
// therefore leaves all three files as they were. The team record, the plan
// and the players then follow, each flushed.
//
// Cost. A save follows every game, so records whose stored bytes are the
// new ones already (the plan, the players who sat out) are not written, and
// changed players with neighbouring numbers go out in one write: a record
// is still old or new at any stop.
#include <algorithm>
#include <cstring>
#include <vector>

#include "league/game_plan.h"
#include "league/player_record.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/team_file.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"

using namespace std::string_view_literals;

namespace teams {

void CopyLinesBack(int team, int side) {
  const TeamSlotState& s = Slots();
  for (int i = 1; i <= 50; ++i) {
    PlayerRecord& p = SlotPlayer(side, i);
    if (p.TeamCode != team) continue;
    for (int k = 1; k <= 21; ++k) {
      p.ForwardLinePositions[k] = s.LineMembers(i, side, k);
      p.DefensePairPositions[k] = s.LineMembersB(i, side, k);
    }
    p.ForwardLinePositionsX[1] = s.LineMembers(i, side, 22);
    p.ForwardLinePositionsX[2] = s.LineMembers(i, side, 23);
    p.DefensePairPositionsX[1] = s.LineMembersB(i, side, 22);
    p.DefensePairPositionsX[2] = s.LineMembersB(i, side, 23);
  }
}

namespace {

// Writes rec as record n, only the blocks of it whose stored bytes differ
// (neighbouring ones in one write), through a batch of its own or the
// posting's: the record is old or new at any stop.
template <class R>
void PutChangedBytes(league::RecordFile& file, long n, const R& rec) {
  constexpr std::size_t kBlock = 64;
  // Kept from save to save: the plan is large, and packing and reading each
  // fill every byte, so neither buffer is cleared again.
  static std::vector<league::Byte> image, stored;
  league::PackInto(rec, image);
  stored.resize(image.size());
  file.GetBytes(n, stored.data(), stored.size());
  if (stored == image) return;
  // A record the file does not hold whole yet is written whole, as it grows
  // the file to the record's end.
  if (file.Length() < static_cast<std::uint64_t>(n - 1) * file.RecordLength() + image.size())
    return file.PutBytes(n, image.data(), image.size());
  auto differs = [&](std::size_t at) {
    return std::memcmp(image.data() + at, stored.data() + at, std::min(kBlock, image.size() - at)) != 0;
  };
  league::FolderSyncBatch batch;
  // The same file by bytes, for writes within the record.
  league::RecordFile bytes(file.Path(), 1);
  const long start = static_cast<long>(static_cast<std::size_t>(n - 1) * file.RecordLength());
  for (std::size_t at = 0; at < image.size(); at += kBlock) {
    if (!differs(at)) continue;
    std::size_t to = at + kBlock;
    while (to < image.size() && differs(to)) to += kBlock;
    to = std::min(to, image.size());
    bytes.PutBytes(start + static_cast<long>(at) + 1, image.data() + at, to - at);
    at = to;
  }
  bytes.Close();
  batch.Finish();
}

// A player record to write: its number and its whole slot as stored (read
// into bytes only when the stored images lack it), and its packed record
// once it is known to differ.
struct PlayerSlot {
  long number = 0;
  int slot = 0;
  const league::Byte* stored = nullptr;
  std::vector<league::Byte> bytes;
  std::vector<league::Byte> image;
};

// Writes the changed records (in number order), neighbours in one write. Each run covers
// whole slots (the bytes past a record's image as stored) and ends with
// its last record's image, so the file grows as record-by-record writes
// would make it. A posting writes only the parts that changed (a game
// changes a few dozen bytes of each).
void PutPlayerRuns(league::RecordFile& players, std::vector<PlayerSlot>& changed, std::size_t imageSize) {
  std::vector<league::Byte> run, stored;
  for (std::size_t first = 0; first < changed.size();) {
    std::size_t last = first;
    while (last + 1 < changed.size() && changed[last + 1].number == changed[last].number + 1) ++last;
    run.clear();
    // The run's stored bytes, read in one piece when they lie so.
    bool together = true;
    for (std::size_t k = first; k <= last; ++k) {
      const PlayerSlot& p = changed[k];
      run.insert(run.end(), p.image.begin(), p.image.end());
      if (k < last) run.insert(run.end(), p.stored + imageSize, p.stored + league::PlayerRecordLength);
      together = together && (k == first || p.stored == changed[k - 1].stored + league::PlayerRecordLength);
    }
    const league::Byte* was = changed[first].stored;
    if (!together) {
      stored.clear();
      for (std::size_t k = first; k <= last; ++k)
        stored.insert(stored.end(), changed[k].stored,
                      changed[k].stored + (k == last ? imageSize : league::PlayerRecordLength));
      was = stored.data();
    }
    players.PutChangedBytes(changed[first].number, run.data(), was, run.size());
    first = last + 1;
  }
}

}  // namespace

void SaveTeam(int currentTeam, int sideSlot) {
  if (!league::IsTeamNumber(currentTeam)) return;
  league::TeamRecord& team = league::Teams().LeagueTeams[currentTeam];
  league::RecordFile teams(league::LeagueFile(league::TeamsFileName), league::TeamRecordLength);
  league::RecordFile plans(league::LeagueFile(league::GamePlanFileName), league::GamePlanRecordLength);
  league::RecordFile players(league::LeagueFile(league::PlayersFileName), league::PlayerRecordLength);

  if (league::Program().GameInProgress != "Y"sv) CopyLinesBack(currentTeam, sideSlot);

  const std::size_t imageSize = league::PackedSize<PlayerRecord>();
  if (imageSize > league::PlayerRecordLength) throw std::logic_error("record image longer than its slot");
  std::vector<PlayerSlot> toWrite;
  std::vector<int> toClear;
  std::vector<long> numbers;
  for (int i = 1; i <= 50; ++i)
    if (team.RosterPlayers[i] > 0) numbers.push_back(SlotPlayer(sideSlot, i).PlayerNumber);
  // The roster's records as stored, neighbours in one read.
  league::StoredPlayerImages storedImages(players, std::move(numbers));
  for (int i = 1; i <= 50; ++i) {
    if (team.RosterPlayers[i] <= 0) continue;
    const PlayerRecord& p = SlotPlayer(sideSlot, i);
    if (!league::IsPlayerNumber(p.PlayerNumber)) {
      toClear.push_back(i);
      continue;
    }
    PlayerSlot stored{p.PlayerNumber, i, storedImages.SlotOf(p.PlayerNumber), {}};
    if (stored.stored == nullptr) {
      stored.bytes.resize(league::PlayerRecordLength);
      storedImages.GetSlot(stored.number, stored.bytes.data());
      stored.stored = stored.bytes.data();  // a moved vector keeps its buffer
    }
    // PlayerNumber, TeamCode: little-endian Integers at the record's head.
    const auto storedCode = static_cast<league::Integer>(stored.stored[2] | stored.stored[3] << 8);
    if (p.TeamCode == currentTeam || storedCode == p.TeamCode) toWrite.push_back(std::move(stored));
  }
  // The same player in two slots is written once, from the later slot, as
  // writing each in turn would leave him.
  std::stable_sort(toWrite.begin(), toWrite.end(), [](const PlayerSlot& a, const PlayerSlot& b) { return a.number < b.number; });
  std::vector<PlayerSlot> changed;
  std::vector<league::Byte> image;
  for (std::size_t k = 0; k < toWrite.size(); ++k) {
    if (k + 1 < toWrite.size() && toWrite[k + 1].number == toWrite[k].number) continue;
    league::PackInto(SlotPlayer(sideSlot, toWrite[k].slot), image);
    PlayerSlot& w = toWrite[k];
    if (std::equal(image.begin(), image.end(), w.stored)) continue;
    w.image.swap(image);
    changed.push_back(std::move(w));
  }

  teams.Put(currentTeam, team);
  teams.Flush();
  PutChangedBytes(plans, currentTeam, league::GamePlans(currentTeam));
  plans.Flush();
  PutPlayerRuns(players, changed, imageSize);
  players.Flush();
  for (int i : toClear) team.RosterPlayers[i] = 0;
}

}  // namespace teams
