#include "league/schedule_file.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "league/league_lock.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"

using namespace std::string_view_literals;

namespace league {

ScheduleState& ScheduleTables() {
  static ScheduleState s;
  return s;
}

void ResetScheduleState() {
  ScheduleState& s = ScheduleTables();
  std::destroy_at(&s);
  std::construct_at(&s);
}

std::string SafeScheduleFileName(const std::string& rulesName) {
  std::string name = TrimText(rulesName);
  bool bad = name.empty() || name == "."sv || name == ".."sv;
  for (unsigned char c : name)
    if (c < 0x20 || c == '/' || c == '\\' || c == ':') bad = true;
  return bad ? std::string(DefaultScheduleFileName) : name;
}

namespace {

// The bytes of a GameRecord that hold its fields (the padding between them
// left out), as runs of adjacent fields: entries are compared by them to
// find the ones to pack again.
struct ByteSpan {
  std::size_t offset, size;
};

// Notes each field's place, joining it to the run before when adjacent.
struct FieldBytesCollector {
  const Byte* base;
  std::vector<ByteSpan> spans;
  template <class F>
  void operator()(const F& field) {
    static_assert(std::has_unique_object_representations_v<F>);
    const auto at = static_cast<std::size_t>(reinterpret_cast<const Byte*>(&field) - base);
    if (!spans.empty() && spans.back().offset + spans.back().size == at)
      spans.back().size += sizeof field;
    else
      spans.push_back({at, sizeof field});
  }
};

const std::vector<ByteSpan>& GameRecordFieldBytes() {
  static const std::vector<ByteSpan> spans = [] {
    GameRecord sample;
    FieldBytesCollector c{reinterpret_cast<const Byte*>(&sample), {}};
    sample.Fields(c);
    return c.spans;
  }();
  return spans;
}

bool SameFields(const GameRecord& a, const GameRecord& b) {
  const auto* x = reinterpret_cast<const Byte*>(&a);
  const auto* y = reinterpret_cast<const Byte*>(&b);
  // The whole object first: a kept copy usually matches padding and all.
  if (std::memcmp(x, y, sizeof a) == 0) return true;
  for (const ByteSpan& s : GameRecordFieldBytes())
    if (std::memcmp(x + s.offset, y + s.offset, s.size) != 0) return false;
  return true;
}

constexpr double ScheduleCountConstant = 0.75;
constexpr double ResultsCountConstant = 0.5;
constexpr std::uint64_t TemplateMinimum = 50;
constexpr Byte LastPlayoffSeries = 15;

long CountGames(RecordFile& file, double c, const char* what) {
  long count = file.Count(c);
  if (count > MaxGames)
    throw FileError("The " + std::string(what) + " \"" + file.Path().string() + "\" holds " + std::to_string(count) +
                    " games, more than " + std::to_string(MaxGames) + "; it was not loaded.");
  return count;
}

std::vector<Byte> ReadWholeFile(const std::filesystem::path& path) {
  RecordFile f(path, 1);
  std::vector<Byte> bytes(f.Length());
  if (!bytes.empty()) f.GetBytes(1, bytes.data(), bytes.size());
  return bytes;
}

// Whether each team may play a game: in use and with a city. Worked out once
// per save, not once per game of the schedule (the teams do not change
// while it saves).
class PlayingTeams {
 public:
  bool ValidSide(const GameRecord& g, int side) {
    const int t = g.Team[side];
    if (!IsTeamNumber(t)) return false;
    Byte& known = known_[static_cast<std::size_t>(t)];
    if (known == 0) {
      const auto& city = Teams().LeagueTeams[t].City.bytes;
      const bool named = std::any_of(city.begin(), city.end(), [](char c) { return c != ' ' && c != '\0'; });
      known = TeamInUse(t) && named ? 1 : 2;
    }
    return known == 1;
  }

 private:
  std::array<Byte, MaxTeams + 1> known_{};  // 0 not yet known, 1 valid, 2 not
};

bool AnyTeamInUse() {
  for (int n = 1; n <= MaxTeams; ++n)
    if (TeamInUse(n)) return true;
  return false;
}

// A teams file cut or grown by a part of a record: every slot but the last
// is whole, and the last holds at least its packed image.
void CheckTeamsFileLength() {
  if (!LeagueChosen()) return;
  const auto path = LeagueFile(TeamsFileName);
  std::error_code ec;
  const std::uint64_t length = std::filesystem::file_size(path, ec);
  if (ec) return;
  const std::uint64_t part = length % TeamRecordLength;
  if (part != 0 && part < PackedSize<TeamRecord>())
    throw FileError("The teams file \"" + path.string() + "\" is damaged: its " + std::to_string(length) +
                    " bytes are not a whole number of team records. The schedule was not loaded.");
}

}  // namespace

void LoadSchedule(const std::string& scheduleFileName) {
  ScheduleState& s = ScheduleTables();
  const TeamsState& teams = Teams();
  int seasonYear = s.Schedule[1].Year;
  for (int n = MaxTeams; n >= 1; --n)
    if (teams.LeagueTeams[n].InUse == 1) seasonYear = teams.LeagueTeams[n].SeasonYear;
  Program().SeasonYear = seasonYear;

  const std::string name = SafeScheduleFileName(scheduleFileName);
  const auto path = LeagueFile(name);
  std::uint64_t length = RecordFile(path, GameRecordLength).Length();
  if (length < TemplateMinimum && UpperCase(name) == "SKED.SKD"sv) {
    // A new league starts from the template schedule of its folder.
    const auto templatePath = LeagueFile(ScheduleTemplateFileName);
    // Opening the template creates it empty when it is missing.
    if (RecordFile(templatePath, GameRecordLength).Length() > TemplateMinimum) {
      std::vector<Byte> bytes = ReadWholeFile(templatePath);
      WriteTextFileAtomically(path, std::string(bytes.begin(), bytes.end()));
    }
  }

  {
    RecordFile file(path, GameRecordLength);
    const long count = CountGames(file, ScheduleCountConstant, "schedule file");
    std::vector<GameRecord> games(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i) {
      GameRecord& g = games[static_cast<std::size_t>(i - 1)];
      file.Get(i, g);
      g.Year = static_cast<Integer>(seasonYear);
      if (!IsTeamNumber(g.Team[1]) || !IsTeamNumber(g.Team[2])) {
        g.Status = "D";
        g.Team[1] = 0;
        g.Team[2] = 0;
      }
    }
    if (AnyTeamInUse()) CheckTeamsFileLength();
    for (int i = 1; i <= count; ++i) s.Schedule[i] = games[static_cast<std::size_t>(i - 1)];
    s.ScheduleCount = static_cast<Integer>(count);
  }

  // A known error of one season's schedule: Washington's home opener date.
  if (teams.LeagueTeams[1].SeasonYear == 1992) {
    for (int i = 1; i <= s.ScheduleCount; ++i) {
      GameRecord& g = s.Schedule[i];
      if (g.Month == 10 && g.Day == 6 && IsTeamNumber(g.Team[1]) &&
          Trim(teams.LeagueTeams[g.Team[1]].City.str()) == "Washington"sv)
        g.Day = 7;
    }
  }

  // A load's write-back in a league open here to look at only: nothing of
  // the league is saved, and the load goes on with the games it read.
  if (detail::AnyLeagueInUse() &&
      !LeagueWriteRefusal(LeagueFile(SafeScheduleFileName(name)).parent_path()).empty())
    return;
  SaveSchedule(name);
}

void SaveSchedule(const std::string& scheduleFileName) {
  // Without teams every game would count as invalid and the file would be
  // emptied: keep it for when the teams are loaded.
  if (!AnyTeamInUse()) return;

  ScheduleState& s = ScheduleTables();
  const int seasonYear = Program().SeasonYear;
  const bool dropDuplicates = Teams().LeagueTeams[1].SeasonYear == 1990;
  // The kept games' images in their slots, saved as one image (a posted
  // game rewrites only its own entry); the gap after each image reads as
  // zeros as before, and the file ends after the last.
  // Kept from save to save with the records they were packed from: a posted
  // game saves the whole schedule, and only the entries that differ from
  // the ones packed in their slot last time are packed again.
  static std::vector<Byte> images;
  static std::vector<GameRecord> packedFrom;
  // The version of the file's note after the last save, and the slots
  // packed again since: the save compares only those.
  static std::uint64_t savedVersion = 0;
  std::vector<std::size_t> repacked;
  const std::size_t lastSize = images.size();
  const std::size_t packed = PackedSize<GameRecord>();
  PlayingTeams playing;
  std::size_t written = 0;
  const std::size_t slots = static_cast<std::size_t>(std::max<int>(s.ScheduleCount, 0));
  // Slots past the last save's end hold nothing packed yet.
  const std::size_t packedSlots = std::min(packedFrom.size(), images.size() / GameRecordLength);
  images.resize(slots * GameRecordLength);
  packedFrom.resize(std::min(packedSlots, slots));
  for (int i = 1; i <= s.ScheduleCount; ++i) {
    GameRecord& g = s.Schedule[i];
    for (int side = 1; side <= 2; ++side)
      if (g.Team[side] > MaxTeams) g.Team[side] = 0;
    // One season's schedule holds every game twice.
    if (dropDuplicates) {
      for (int j = i + 1; j <= s.ScheduleCount; ++j) {
        GameRecord& later = s.Schedule[j];
        if (later.Month == g.Month && later.Day == g.Day && later.Team[1] == g.Team[1] && later.Team[2] == g.Team[2])
          later.Status = "D";
      }
    }
    const bool playable = playing.ValidSide(g, 1) && playing.ValidSide(g, 2);
    if (!playable) continue;
    g.Year = static_cast<Integer>(seasonYear);
    if (g.Status[0] != GameStatus::Deleted) {
      const std::size_t k = written++;
      Byte* slot = images.data() + k * GameRecordLength;
      if (k < packedFrom.size() && SameFields(packedFrom[k], g)) continue;
      PackTo(g, slot);
      std::fill(slot + packed, slot + GameRecordLength, Byte{0});
      repacked.push_back(k * GameRecordLength);
      if (k < packedFrom.size())
        packedFrom[k] = g;
      else
        packedFrom.push_back(g);
    }
  }
  packedFrom.resize(std::min(packedFrom.size(), written));
  images.resize(written == 0 ? 0 : (written - 1) * GameRecordLength + packed);
  const auto path = LeagueFile(SafeScheduleFileName(scheduleFileName));
  const std::uint64_t version = images.size() == lastSize ? savedVersion : 0;
  savedVersion = 0;
  SaveWholeImage(path, GameRecordLength, images, &repacked, version);
  savedVersion = NotedImageVersion(path);
}

void LoadScores() {
  ScheduleState& s = ScheduleTables();
  RecordFile file(LeagueFile(ResultsFileName), GameRecordLength);
  const long count = CountGames(file, ResultsCountConstant, "results file");
  for (int i = 1; i <= count; ++i) {
    GameRecord& g = s.PlayedGames[i];
    file.Get(i, g);
    for (int side = 1; side <= 2; ++side)
      if (!IsTeamNumber(g.Team[side])) g.Team[side] = 0;
    if (g.PlayoffSeries > LastPlayoffSeries) g.PlayoffSeries = 0;
  }
  s.PlayedGamesCount = static_cast<Integer>(count);
}

void SaveScores() {
  const ScheduleState& s = ScheduleTables();
  const auto path = LeagueFile(ResultsFileName);
  const int count = std::clamp<int>(s.PlayedGamesCount, 0, MaxGames);
  // Records posted past the table stay: the file is never shortened.
  std::vector<Byte> tail;
  {
    RecordFile old(path, GameRecordLength);
    const std::uint64_t kept = static_cast<std::uint64_t>(count) * GameRecordLength;
    if (old.Length() > kept) {
      tail.resize(old.Length() - kept);
      old.GetBytes(count + 1, tail.data(), tail.size());
    }
  }
  FileRewrite rewrite(path, GameRecordLength);
  for (int i = 1; i <= count; ++i) rewrite.File().Put(i, s.PlayedGames[i]);
  if (!tail.empty()) rewrite.File().PutBytes(count + 1, tail.data(), tail.size());
  rewrite.Commit();
}

}  // namespace league
