// SaveTeam: the team record, the game plan and the slot's players back
// into the league folder.
//
// Which players are written. A roster entry above 0 whose slot holds a
// player number 1..30000 is written at that number (the record he was read
// from: the loader repairs a stored number that differs from the record's
// place) when
//  - the slot's player belongs to the saved team (TeamCode = the team) and
//    the stored record does not name another league team: a player whom
//    another window has since moved to another team keeps that move; or
//  - he does not belong to a league team (a former player, TeamCode team +
//    1000, a free agent ...) and the stored record still carries the
//    TeamCode the slot holds, so nobody has taken the record over since.
// A slot whose player belongs to another league team is never written. So
// a player moved to this team in memory only while his stored record still
// names his old team is not written either: whoever moves a player writes
// his record first. Slots without a valid player number clear their roster
// entry in memory (it reaches the teams file with the next save).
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
// is still old or new at any stop. Within a posting group the records a
// save read or wrote are kept for the next save of the team, as long as
// the files show no other change (KeptRecords).
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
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

namespace {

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

// A file's records as the saves here last read or wrote them. They are
// trusted while the file's last held write is still the last one a save
// here made and the file on the disk is as it was when that save began: a
// posting group holds a whole run's saves, so a team saved again within it
// is neither read back nor compared with the file. Any other write, the
// group's end or a change from outside leaves nothing trusted.
class KeptRecords {
 public:
  // perChunk: records kept side by side (neighbours are written together).
  explicit KeptRecords(long perChunk) : perChunk_(perChunk) {}

  // Before a save reads the file (open): drops what is kept unless proven.
  void Check(const league::RecordFile& file) {
    league::FileStamp now;
    const bool stamped = league::StampOf(file.Path(), now);
    const bool trusted = heldStep_ != 0 && stamped && now == disk_ && file.Path() == path_ &&
                         file.RecordLength() == length_ && league::HeldWriteStep(path_) == heldStep_;
    if (!trusted) {
      if (file.RecordLength() != length_) chunks_.clear();
      std::fill(known_.begin(), known_.end(), 0);
      path_ = file.Path();
      length_ = file.RecordLength();
    }
    disk_ = now;
    stamped_ = stamped;
    heldStep_ = 0;  // until Settle: a save stopped on the way leaves nothing trusted
  }
  // After the save's writes: what is kept now reads as the file.
  void Settle() { heldStep_ = stamped_ ? league::HeldWriteStep(path_) : 0; }

  bool Known(long n) const { return static_cast<std::size_t>(n) < known_.size() && known_[static_cast<std::size_t>(n)]; }
  // Record n's slot (the file's record length), its bytes unset until read.
  league::Byte* Slot(long n) {
    const auto chunk = static_cast<std::size_t>((n - 1) / perChunk_);
    if (chunk >= chunks_.size()) chunks_.resize(chunk + 1);
    if (!chunks_[chunk]) chunks_[chunk].reset(new league::Byte[static_cast<std::size_t>(perChunk_) * length_]);
    return chunks_[chunk].get() + static_cast<std::size_t>((n - 1) % perChunk_) * length_;
  }
  // Record n's slot as the file holds it, read when not kept.
  league::Byte* Read(league::RecordFile& file, long n) {
    league::Byte* slot = Slot(n);
    if (!Known(n)) {
      file.GetBytes(n, slot, length_);
      SetKnown(n);
    }
    return slot;
  }
  void SetKnown(long n) {
    if (static_cast<std::size_t>(n) >= known_.size()) known_.resize(static_cast<std::size_t>(n) + 1, 0);
    known_[static_cast<std::size_t>(n)] = 1;
  }

 private:
  long perChunk_;
  std::filesystem::path path_;
  std::size_t length_ = 0;
  std::uint64_t heldStep_ = 0;  // HeldWriteStep after the last save (0: nothing trusted)
  league::FileStamp disk_;
  bool stamped_ = false;
  std::vector<std::unique_ptr<league::Byte[]>> chunks_;
  std::vector<char> known_;  // by record number
};

KeptRecords& KeptPlayers() {
  static KeptRecords kept(64);
  return kept;
}

KeptRecords& KeptPlans() {
  static KeptRecords kept(1);
  return kept;
}

// Writes the plan as record n, only the blocks of it whose stored bytes
// differ (neighbouring ones in one write), through a batch of its own or
// the posting's: the record is old or new at any stop.
void PutChangedPlan(league::RecordFile& file, long n, const league::GamePlan& plan, KeptRecords& kept) {
  constexpr std::size_t kBlock = 64;
  // Kept from save to save: the plan is large, and packing fills every
  // byte, so it is not cleared again.
  static std::vector<league::Byte> image;
  league::PackInto(plan, image);
  if (image.size() > file.RecordLength()) throw std::logic_error("record image longer than its slot");
  league::Byte* stored = kept.Read(file, n);
  if (std::memcmp(stored, image.data(), image.size()) == 0) return;
  // A record the file does not hold whole yet is written whole, as it grows
  // the file to the record's end.
  if (file.Length() < static_cast<std::uint64_t>(n - 1) * file.RecordLength() + image.size()) {
    file.PutBytes(n, image.data(), image.size());
    std::memcpy(stored, image.data(), image.size());
    return;
  }
  auto differs = [&](std::size_t at) {
    return std::memcmp(image.data() + at, stored + at, std::min(kBlock, image.size() - at)) != 0;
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
  std::memcpy(stored, image.data(), image.size());
}

// A player record to write: its number, its whole slot as stored (kept),
// and its packed record once it is known to differ.
struct PlayerSlot {
  long number = 0;
  int slot = 0;
  league::Byte* stored = nullptr;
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
  KeptRecords& keptPlans = KeptPlans();
  KeptRecords& keptPlayers = KeptPlayers();
  keptPlans.Check(plans);
  keptPlayers.Check(players);

  if (league::Program().GameInProgress != "Y"sv) CopyLinesBack(currentTeam, sideSlot);

  const std::size_t imageSize = league::PackedSize<PlayerRecord>();
  if (imageSize > league::PlayerRecordLength) throw std::logic_error("record image longer than its slot");
  std::vector<PlayerSlot> toWrite;
  std::vector<int> toClear;
  std::vector<long> unknown;
  for (int i = 1; i <= 50; ++i) {
    const long n = SlotPlayer(sideSlot, i).PlayerNumber;
    if (team.RosterPlayers[i] > 0 && league::IsPlayerNumber(n) && !keptPlayers.Known(n)) unknown.push_back(n);
  }
  if (!unknown.empty()) {
    // The roster's records not kept, as stored, neighbours in one read.
    league::StoredPlayerImages storedImages(players, unknown);
    for (long n : unknown)
      if (!keptPlayers.Known(n)) {
        storedImages.GetSlot(n, keptPlayers.Slot(n));
        keptPlayers.SetKnown(n);
      }
  }
  for (int i = 1; i <= 50; ++i) {
    if (team.RosterPlayers[i] <= 0) continue;
    const PlayerRecord& p = SlotPlayer(sideSlot, i);
    if (!league::IsPlayerNumber(p.PlayerNumber)) {
      toClear.push_back(i);
      continue;
    }
    if (p.TeamCode != currentTeam && league::IsTeamNumber(p.TeamCode)) continue;  // another team's player
    PlayerSlot stored{p.PlayerNumber, i, keptPlayers.Slot(p.PlayerNumber), {}};
    // PlayerNumber, TeamCode: little-endian Integers at the record's head.
    const auto storedCode = static_cast<league::Integer>(stored.stored[2] | stored.stored[3] << 8);
    const bool write = p.TeamCode == currentTeam
                           ? !(league::IsTeamNumber(storedCode) && storedCode != currentTeam)
                           : storedCode == p.TeamCode;
    if (write) toWrite.push_back(std::move(stored));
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
  PutChangedPlan(plans, currentTeam, league::GamePlans(currentTeam), keptPlans);
  plans.Flush();
  PutPlayerRuns(players, changed, imageSize);
  players.Flush();
  for (const PlayerSlot& p : changed) std::copy(p.image.begin(), p.image.end(), p.stored);
  keptPlans.Settle();
  keptPlayers.Settle();
  for (int i : toClear) team.RosterPlayers[i] = 0;
}

}  // namespace teams
