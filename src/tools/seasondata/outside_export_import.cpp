/*
 * Rebuilds a league's player list from two CSV exports of its season. A skater row becomes a new
 * record through ReadSkater; goalie rows then add figures to a record found by name, through
 * ReadGoalie. The new list is built apart from the loaded tables and swapped in after both exports
 * have been read, so a stop on the way leaves the league's players as they were. The reader hands
 * out one field after another, so the order and number of reads decide which column lands where.
 */
#include <string>
#include <vector>

#include "tools/seasondata/commands.h"

namespace tools {

namespace {

constexpr int kSkaterFields = 19;
constexpr int kGoalieFields = 16;

// The export's team: the trimmed last 3 characters of a longer text.
std::string TeamText(std::string team) {
  team = league::Trim(team);
  // A text joining two codes, such as ABC/DEF, thus counts for the last one, DEF.
  if (team.size() > 3) team = team.substr(team.size() - 3);
  return team;
}

// First name before the first blank, the trimmed rest (identifier and all)
// the last name.
void SetName(league::PlayerRecord& p, const std::string& name) {
  const std::size_t blank = name.find(' ');
  // Without a blank the whole text becomes the first name and LastName keeps its default.
  p.FirstName = name.substr(0, blank);
  if (blank != std::string::npos) p.LastName = league::Trim(std::string_view(name).substr(blank + 1));
}

template <class T>
T ByteOf(ExportFieldReader& in, double v) {
  // Values that round outside a byte are refused, not clipped; the test has to precede the cast,
  // which is undefined for such a double.
  const double r = RoundHalfEven(v);
  if (r < 0 || r > ByteMax) in.Fail(OutOfRangeText(r));
  return static_cast<T>(r);
}

league::PlayerRecord ReadSkater(ExportFieldReader& in, std::string team, const LeagueTables& t, int n,
                                const std::function<void(const std::string&)>& progress) {
  league::PlayerRecord p;
  p.PlayerNumber = static_cast<league::Integer>(n);
  p.TeamCode = static_cast<league::Integer>(t.TeamOfAbbreviation(TeamText(team)));
  SetName(p, in.Text());
  if (progress) progress(NumberText(n) + " " + PlayerName(p));
  p.ShortName = p.LastName.str();
  const std::string word = in.Text();
  if (!ApplyPositionWord(word, p.PositionFlags)) throw CommandStop(MissingPositionMessage(n, word));
  const std::string height = in.Text();
  p.HeightFeet = ByteOf<league::Byte>(in, LeadingNumber(height.substr(0, 2)));
  // Feet come from the first two characters and inches from the last two, so 6-02 is read as "6-"
  // and "02". The size test keeps size() - 2 from wrapping around on a shorter text.
  p.HeightInches = ByteOf<league::Byte>(in, LeadingNumber(height.size() >= 2 ? height.substr(height.size() - 2) : height));
  const double weight = RoundHalfEven(LeadingNumber(in.Text()));
  if (weight < IntegerMin || weight > IntegerMax) in.Fail("the weight is out of range");
  p.Weight = static_cast<league::Integer>(weight);
  p.Age = static_cast<league::Byte>(in.Whole(0, ByteMax));
  league::StatLine& s = p.SeasonStats[league::StatSetReal];
  s.GamesPlayed = static_cast<league::Byte>(in.Whole(0, ByteMax));
  s.Goals = static_cast<league::Byte>(in.Whole(0, ByteMax));
  s.Assists = static_cast<league::Integer>(in.Whole(IntegerMin, IntegerMax));
  // Reads with no target, here and further down, pass over columns that are not kept; dropping one
  // would shift the figures after it.
  in.Text();
  s.PlusMinus = static_cast<league::Integer>(in.Whole(IntegerMin, IntegerMax));
  s.PenaltyMinutes = static_cast<league::Integer>(in.Whole(IntegerMin, IntegerMax));
  in.Text();
  s.PowerPlayGoals = static_cast<league::Byte>(in.Whole(0, ByteMax));
  s.ShortHandedGoals = static_cast<league::Byte>(in.Whole(0, ByteMax));
  s.GameWinningGoals = static_cast<league::Byte>(in.Whole(0, ByteMax));
  s.ShotsOnGoal = static_cast<league::Integer>(in.Whole(IntegerMin, IntegerMax));
  in.Text();
  s.TimeOnIce = MinutesToSeconds(in.Decimal());
  p.SeasonYear = static_cast<league::Integer>(t.SeasonYear());
  p.PlayerKind = "P";
  p.InactiveFlag = league::PlayerActive;
  return p;
}

void ReadGoalie(ExportFieldReader& in, league::StatLine& s) {
  // The caller has already taken team and name. The reads here add up to 14 fields, the same
  // number ImportOutsideExports skips for a goalie row it does not use, and the two must stay
  // equal.
  in.Skip(5);
  s.Wins = static_cast<league::Byte>(in.Whole(0, ByteMax));
  s.Losses = static_cast<league::Byte>(in.Whole(0, ByteMax));
  s.Ties = static_cast<league::Byte>(in.Whole(0, ByteMax));
  s.GoalsAgainst = static_cast<league::Integer>(in.Whole(IntegerMin, IntegerMax));
  in.Skip(2);
  s.Saves = static_cast<league::Integer>(in.Whole(IntegerMin, IntegerMax));
  in.Text();
  s.Shutouts = static_cast<league::Byte>(in.Whole(0, ByteMax));
}

}  // namespace

CommandResult ImportOutsideExports(const std::filesystem::path& leagueFolder,
                                   const std::function<void(const std::string&)>& progress) {
  LeagueTables t = LoadLeagueTables(leagueFolder);
  CommandResult result;
  result.ReportKind = SeasonDataReportKind;
  std::vector<league::PlayerRecord> players(1);
  std::vector<std::string> namesakes;
  {
    ExportFieldReader in(leagueFolder / SeasonExportName(t.SeasonYear(), "Skaters.csv"));
    while (!in.AtEnd()) {
      const std::string team = in.Text();
      if (team == "Team") {
        in.Skip(kSkaterFields);
        continue;
      }
      // The size counts the unused slot 0 and so equals the number the next player would get; the
      // stop comes before a number above the limit is handed out.
      if (players.size() > static_cast<std::size_t>(league::MaxPlayerNumber))
        throw CommandStop("More than " + std::to_string(league::MaxPlayerNumber) + " players: nothing was changed.");
      const int n = static_cast<int>(players.size());
      // A row of no team in use gives a player of no team, on no roster.
      players.push_back(ReadSkater(in, team, t, n, progress));
    }
  }
  {
    const std::vector<std::string> keys = PlayerNameKeys(players, false);
    ExportFieldReader in(leagueFolder / SeasonExportName(t.SeasonYear(), "Goalies.csv"));
    while (!in.AtEnd()) {
      const std::string teamField = in.Text();
      if (teamField == "Team") {
        in.Skip(12);
        continue;
      }
      const std::string name = in.Text();
      // The row's player: his name split as the skater rows are, whatever
      // his team; of namesakes only the one on the row's team, and
      // namesakes it cannot tell apart get nothing.
      league::PlayerRecord named;
      SetName(named, name);
      const int team = t.TeamOfAbbreviation(TeamText(teamField));
      const std::vector<int> found =
          PlayersOfName(keys, NameKey(named), [&](int k) { return players[k].TeamCode == team; });
      if (found.size() == 1) {
        ReadGoalie(in, players[found.front()].SeasonStats[league::StatSetReal]);
        continue;
      }
      // A name that matches nobody is passed over without a report line; an ambiguous one is
      // listed.
      if (found.size() > 1) namesakes.push_back("Namesakes: " + league::Trim(teamField) + " - " + name);
      in.Skip(kGoalieFields - 2);
    }
  }
  // The export is whole: the league's players give way to its players.
  ReplacePlayersAndRosters(t, std::move(players), false);
  // Counted after the replacement, so this is the number of players imported.
  result.Message = NumberText(t.PlayerCount()) + " Zareze Guys!";
  if (!namesakes.empty()) {
    result.ReportLines.push_back("Goalie Namesakes Not Changed");
    result.ReportLines.emplace_back("");
    result.ReportLines.insert(result.ReportLines.end(), namesakes.begin(), namesakes.end());
  }
  return result;
}

}  // namespace tools
