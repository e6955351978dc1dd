#include <string>
#include <vector>

#include "tools/seasondata/commands.h"

namespace tools {

namespace {

constexpr int kSkaterFields = 28;
constexpr std::size_t kMostRows = 3000;
constexpr int kFaceoffsOfACentre = 499;

struct SkaterRow {
  SplitName Name;
  std::string Team;
  league::Arr<league::Byte, 1, 6> Flags;
  league::StatLine Stats;
  bool Whole = true;
};

std::string Cut15(const std::string& s) { return s.substr(0, 15); }

// Reads one row. A read failure ends the row where it happens: the fields
// read before it are kept, the rest stay blank or zero, and `failure` tells
// it. `Whole` stays true only when every column the correction copies was
// read.
SkaterRow ReadRow(ExportFieldReader& in, int row, std::string& failure) {
  SkaterRow r;
  std::string missingPosition;
  int column = 0;
  try {
    column = 1;
    in.Text();
    column = 2;
    SplitName n = ExportNameSplit(in.Text());
    r.Name = {Cut15(n.First), Cut15(n.Last)};
    column = 3;
    in.Whole(0, ByteMax);  // age: checked, not kept
    column = 4;
    r.Team = in.Text();
    column = 5;
    std::string word = in.Text();
    if (!ApplyPositionWord(word, r.Flags)) {
      missingPosition = MissingPositionMessage(row, word);
      throw CommandStop(missingPosition);
    }
    league::StatLine& s = r.Stats;
    column = 6;
    s.GamesPlayed = static_cast<league::Byte>(in.Whole(0, ByteMax));
    column = 7;
    s.Goals = static_cast<league::Byte>(in.Whole(0, ByteMax));
    column = 8;
    s.Assists = static_cast<league::Integer>(in.Whole(IntegerMin, IntegerMax));
    column = 9;
    in.Text();
    column = 10;
    in.Whole(IntegerMin, IntegerMax);  // plus/minus: checked, not kept
    column = 11;
    s.PenaltyMinutes = static_cast<league::Integer>(in.Whole(IntegerMin, IntegerMax));
    column = 12;
    in.Skip(2);
    column = 14;
    s.PowerPlayGoals = static_cast<league::Byte>(in.Whole(0, ByteMax));
    column = 15;
    s.ShortHandedGoals = static_cast<league::Byte>(in.Whole(0, ByteMax));
    column = 16;
    s.GameWinningGoals = static_cast<league::Byte>(in.Whole(0, ByteMax));
    column = 17;
    in.Skip(3);
    column = 20;
    s.ShotsOnGoal = static_cast<league::Integer>(in.Whole(IntegerMin, IntegerMax));
    column = 21;
    in.Text();
    column = 22;
    const long minutes = in.Whole(0, LongMax / 60);
    s.TimeOnIce = static_cast<league::Long>(minutes * 60);
    column = 23;
    in.Text();
    column = 24;
    s.BlockedShots = static_cast<league::Integer>(in.Whole(IntegerMin, IntegerMax));
    column = 25;
    s.Hits = static_cast<league::Integer>(in.Whole(IntegerMin, IntegerMax));
    column = 26;
    s.FaceoffsWon = static_cast<league::Integer>(in.Whole(IntegerMin, IntegerMax));
    column = 27;
    s.FaceoffsLost = static_cast<league::Integer>(in.Whole(IntegerMin, IntegerMax));
    column = 28;
    in.Text();
  } catch (const CommandStop& e) {
    if (!missingPosition.empty()) throw;
    failure = e.what();
    r.Whole = column == 28;
  }
  return r;
}

std::string Upper(std::string_view s) { return league::UpperCase(league::Trim(s)); }

// Which of the three name tests the row passes for the player (0: none).
int NameTest(const league::PlayerRecord& p, const SkaterRow& r) {
  const std::string pf = Upper(p.FirstName.view()), pl = Upper(p.LastName.view());
  const std::string rf = Upper(r.Name.First), rl = Upper(r.Name.Last);
  if (pf == rf && pl == rl) return 1;
  if (!pf.empty() && !rf.empty() && pf[0] == rf[0] && pl == rl) return 2;
  if (pl.size() >= 2 && rl.size() >= 2 && pl.compare(0, 2, rl, 0, 2) == 0 && pf == rf) return 3;
  return 0;
}

void CopyRow(league::PlayerRecord& p, const SkaterRow& r) {
  for (int f = 1; f <= 4; ++f)
    if (r.Flags[f] == 1) p.PositionFlags[f] = 1;
  if (p.PositionFlags[2] == 0 && r.Stats.FaceoffsWon + r.Stats.FaceoffsLost > kFaceoffsOfACentre)
    p.PositionFlags[2] = 1;
  league::StatLine& s = p.SeasonStats[league::StatSetReal];
  const league::StatLine& i = r.Stats;
  s.GamesPlayed = i.GamesPlayed;
  s.Goals = i.Goals;
  s.Assists = i.Assists;
  s.PenaltyMinutes = i.PenaltyMinutes;
  s.PowerPlayGoals = i.PowerPlayGoals;
  s.ShortHandedGoals = i.ShortHandedGoals;
  s.GameWinningGoals = i.GameWinningGoals;
  s.ShotsOnGoal = i.ShotsOnGoal;
  s.TimeOnIce = i.TimeOnIce;
  s.BlockedShots = i.BlockedShots;
  s.Hits = i.Hits;
  s.FaceoffsWon = i.FaceoffsWon;
  s.FaceoffsLost = i.FaceoffsLost;
}

}  // namespace

CommandResult CorrectSkaters(const std::filesystem::path& leagueFolder) {
  LeagueTables t = LoadLeagueTables(leagueFolder);
  ExportFieldReader in(leagueFolder / SeasonExportName(t.SeasonYear(), "Skaters.txt"));
  in.Skip(kSkaterFields);
  std::vector<SkaterRow> rows;
  // A read failure ends the reading; the rows read so far, the failing one
  // with it, go on.
  std::string failure;
  while (failure.empty() && !in.AtEnd()) {
    if (rows.size() == kMostRows)
      throw CommandStop("More than " + std::to_string(kMostRows) + " skater rows: nothing was changed.");
    rows.push_back(ReadRow(in, static_cast<int>(rows.size()) + 1, failure));
  }
  // Every code but a traded player's season total must name a team.
  for (SkaterRow& r : rows) {
    if (Upper(r.Team) == "TOT") continue;
    r.Team = OutsideTeamCode(r.Team, TeamCodeRows::FirstNine);
    if (t.TeamOfAbbreviation(r.Team) == 0) throw CommandStop("ImpAbbrev MISSING: " + r.Team);
  }

  CommandResult result;
  result.ReportKind = SeasonDataReportKind;
  result.ReportLines = {"Bad Names", ""};
  for (int n = 1; n <= t.PlayerCount(); ++n) {
    league::PlayerRecord& p = t.Players[n];
    if (!league::IsTeamNumber(p.TeamCode) || p.PositionFlags[5] == 1) continue;
    const std::string team = t.TeamAbbreviation(p.TeamCode);
    const SkaterRow* found = nullptr;
    int test = 0;
    for (const SkaterRow& r : rows) {
      if (team.empty() || Upper(r.Team) != team) continue;
      if ((test = NameTest(p, r)) != 0) {
        found = &r;
        break;
      }
    }
    const std::string name = league::Trim(p.FirstName.view()) + " " + league::Trim(p.LastName.view());
    if (!found) {
      result.ReportLines.push_back("WRQ NAME " + name);
      continue;
    }
    if (test == 2) p.FirstName = found->Name.First;
    if (test == 3) p.LastName = found->Name.Last;
    // A row cut short by a read failure would write zeros for the figures
    // it never read: the player keeps his.
    if (found->Whole) CopyRow(p, *found);
  }
  SavePlayers(t);
  // The report alone would pass for a whole correction.
  if (!failure.empty()) result.Message = failure + "\rThe reading ended there; the rows before it were corrected.";
  return result;
}

}  // namespace tools
