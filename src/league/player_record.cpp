/*
 * Turns player numbers into slots of the players file, and slots back into records whose number
 * agrees with their position. Single reads and writes check the number first. Roster work goes
 * through StoredPlayerImages, which loads nearby slots together, or through StoredPlayersOf, which
 * finds a team's numbers from the codes alone. StoredPlayersOf keeps its result in a static index,
 * rebuilt when the path, the write-step count or the file's stamp no longer matches.
 */
#include "league/player_record.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>

#include "league/program_state.h"
#include "league/record_file.h"
#include "ui/host.h"

namespace league {

// StoredTeamCode and StoredTeamCodes pick TeamCode out of bytes 2 and 3 of a slot, which holds
// only while an Integer takes two bytes.
static_assert(sizeof(Integer) == 2 && sizeof(Long) == 4);

long PlayerRecordCount(std::uint64_t fileLength) {
  return RecordCount(fileLength, PlayerRecordLength, PlayerCountConstant);
}

namespace {
void RequirePlayerNumber(long n) {
  if (!IsPlayerNumber(n)) throw std::out_of_range("player number " + std::to_string(n) + " outside 1..30000");
}

// PlayerNumber as GetPlayer leaves it.
void RepairPlayerNumber(long n, PlayerRecord& player) {
  // Changes the copy in memory, not the file. Read from slot 9, a stored number 7 becomes 9, and
  // so does a 0 with team code 5; with both fields 0 nothing changes.
  if (player.PlayerNumber != 0 || player.TeamCode != PlayerTeamCode::NoPlayer)
    player.PlayerNumber = static_cast<Integer>(n);
}
}  // namespace

void GetPlayer(RecordFile& file, long n, PlayerRecord& player) {
  RequirePlayerNumber(n);
  file.Get(n, player);
  RepairPlayerNumber(n, player);
}

namespace {

// Records apart by no more than this are read in one run: the few unused
// records between cost less than another read.
constexpr long kMostRunGap = 4;

}  // namespace

StoredPlayerImages::StoredPlayerImages(RecordFile& file, std::vector<long> numbers) : file_(file) {
  // The run building below subtracts neighbours, so the list must be in range, ascending and free
  // of repeats first.
  std::erase_if(numbers, [](long n) { return !IsPlayerNumber(n); });
  std::sort(numbers.begin(), numbers.end());
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  const std::size_t length = file.RecordLength();
  // Each pass extends a run while the next number is close enough. For 3, 5, 9, 20 the differences
  // are 2, 4 and 11, giving the runs 3..9 and 20..20.
  for (std::size_t k = 0; k < numbers.size();) {
    std::size_t last = k;
    while (last + 1 < numbers.size() && numbers[last + 1] - numbers[last] <= kMostRunGap) ++last;
    Run run{numbers[k], numbers[last], {}};
    const std::size_t size = static_cast<std::size_t>(run.last - run.first + 1) * length;
    // Left unset: the read fills the whole span (zeros past the file's end).
    run.bytes.reset(new Byte[size]);
    file.GetBytes(run.first, run.bytes.get(), size);
    // Moving the Run hands over its buffer without copying the bytes.
    runs_.push_back(std::move(run));
    k = last + 1;
  }
}

// A number lying in a gap inside a run is found too: with run 3..9, record 4 has a slot although
// nobody asked for it. Record 5 starts at (5 - 3) record lengths. The pointer belongs to this
// object and ends with it.
const Byte* StoredPlayerImages::SlotOf(long n) const {
  for (const Run& run : runs_)
    if (n >= run.first && n <= run.last)
      return run.bytes.get() + static_cast<std::size_t>(n - run.first) * file_.RecordLength();
  return nullptr;
}

// A loaded record shows the file as it was at construction, so later writes don't appear here. The
// fallback uses the file reference, so the RecordFile must outlive this object.
void StoredPlayerImages::Get(long n, PlayerRecord& player) {
  const Byte* slot = SlotOf(n);
  if (slot == nullptr) return GetPlayer(file_, n, player);
  Unpack(player, slot, PackedSize<PlayerRecord>());
  RepairPlayerNumber(n, player);
}

// Gives raw bytes without the number repair that Get applies; out must have room for a full record
// length.
void StoredPlayerImages::GetSlot(long n, Byte* out) {
  const Byte* slot = SlotOf(n);
  if (slot == nullptr) return file_.GetBytes(n, out, file_.RecordLength());
  std::copy(slot, slot + file_.RecordLength(), out);
}

Integer StoredTeamCode(RecordFile& file, long n) {
  RequirePlayerNumber(n);
  Byte head[4] = {0, 0, 0, 0};  // PlayerNumber, TeamCode: little-endian Integers
  file.GetBytes(n, head, sizeof head);
  // The low byte comes first: bytes 231 and 3 give 231 + 3 * 256 = 999, a free agent.
  return static_cast<Integer>(head[2] | head[3] << 8);
}

std::vector<Integer> StoredTeamCodes(RecordFile& file, long count) {
  // A count of zero or less is accepted and yields just the unused entry 0; one above 30000
  // throws.
  if (count > 0) RequirePlayerNumber(count);
  std::vector<Integer> codes(static_cast<std::size_t>(count > 0 ? count + 1 : 1), 0);
  const std::size_t length = file.RecordLength();
  constexpr long Block = 256;
  // Left unset: every read fills its whole span (zeros past the file's end).
  const std::unique_ptr<Byte[]> image(new Byte[static_cast<std::size_t>(Block) * length]);
  for (long first = 1; first <= count; first += Block) {
    // The last block may be short: for count 600 the blocks start at 1, 257 and 513, and the last
    // holds 88 records.
    const long n = std::min(Block, count - first + 1);
    file.GetBytes(first, image.get(), static_cast<std::size_t>(n) * length);
    // PlayerNumber, TeamCode: little-endian Integers at each record's head.
    for (long k = 0; k < n; ++k) {
      const Byte* head = image.get() + static_cast<std::size_t>(k) * length;
      codes[static_cast<std::size_t>(first + k)] = static_cast<Integer>(head[2] | head[3] << 8);
    }
  }
  return codes;
}

namespace {

// The players file's records by stored team code, as last read whole.
struct TeamCodeIndex {
  std::string path;
  std::uint64_t writeSteps = 0;
  FileStamp seen;
  std::map<Integer, std::vector<long>> players;
};

}  // namespace

// The index holds one file at a time, so switching to another path rebuilds it.
std::vector<long> StoredPlayersOf(RecordFile& file, Integer team, bool quiet) {
  static TeamCodeIndex index;
  FileStamp now;
  const std::string path = file.Path().string();
  // The stamp is taken before the codes are read, so a file changed during the read is likely to
  // differ from it at the next call.
  const bool stamped = StampOf(file.Path(), now);
  if (!stamped || index.path != path || index.writeSteps != RecordFileWriteSteps() || !(index.seen == now)) {
    // With the path emptied first, an exception during the read can't leave a partly filled map
    // labelled as this file's.
    index.path.clear();
    index.players.clear();
    const long count = PlayersToRead(file, quiet);
    const std::vector<Integer> codes = StoredTeamCodes(file, count);
    // Walking k upwards keeps each team's list ascending. Empty slots are listed too, under code
    // 0.
    for (long k = 1; k <= count; ++k) index.players[codes[static_cast<std::size_t>(k)]].push_back(k);
    if (stamped) {
      index.path = path;
      index.writeSteps = RecordFileWriteSteps();
      index.seen = now;
    }
  }
  const auto it = index.players.find(team);
  std::vector<long> found = it == index.players.end() ? std::vector<long>{} : it->second;
  // Without a stamp there is no way to notice a later change, so nothing is kept; the answer was
  // already copied.
  if (!stamped) index.players.clear();
  return found;
}

long PlayersToRead(const RecordFile& file, bool quiet) {
  const long count = PlayerRecordCount(file.Length());
  // A quiet call returns before the set is touched, so it doesn't use up the one message for that
  // path.
  if (count <= MaxPlayerNumber || quiet) return std::min(count, static_cast<long>(MaxPlayerNumber));
  // Once per file and run: a batch over the league loads every team.
  static std::set<std::string> reported;
  if (reported.insert(file.Path().string()).second)
    ui::MsgBox("The players file\n" + file.Path().string() + "\nholds " + std::to_string(count) +
                   " records, more than the " + std::to_string(MaxPlayerNumber) +
                   " players a league can have. The records past player " + std::to_string(MaxPlayerNumber) +
                   " are not read.",
               ui::vbOKOnly + ui::vbExclamation, "Players File");
  return MaxPlayerNumber;
}

PlayerRecord ReadPlayerRecord(long playerNumber) {
  RequirePlayerNumber(playerNumber);
  RecordFile file(LeagueFile(PlayersFileName), PlayerRecordLength);
  PlayerRecord player;
  GetPlayer(file, playerNumber, player);
  return player;
}

std::vector<PlayerRecord> ReadAllPlayers() {
  std::vector<PlayerRecord> players(1);
  const std::filesystem::path path = LeagueFile(PlayersFileName);
  std::error_code ec;
  // Tested before a RecordFile is constructed; with the error_code overload a failed lookup counts
  // as no file instead of throwing.
  if (!std::filesystem::is_regular_file(path, ec)) return players;
  RecordFile file(path, PlayerRecordLength);
  const long count = PlayersToRead(file);
  // One extra entry lets the record number serve directly as the index.
  players.resize(static_cast<std::size_t>(count) + 1);
  for (long n = 1; n <= count; ++n) GetPlayer(file, n, players[static_cast<std::size_t>(n)]);
  return players;
}

void WritePlayerRecord(const PlayerRecord& player) {
  // The record's own number picks the slot, which is why reads repair it. An empty record, number
  // 0, is refused here.
  RequirePlayerNumber(player.PlayerNumber);
  RecordFile file(LeagueFile(PlayersFileName), PlayerRecordLength);
  file.Put(player.PlayerNumber, player);
}

}  // namespace league
