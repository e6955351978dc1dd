#include <cctype>
#include <string>

#include "tools/seasondata/commands.h"

namespace tools {

namespace {

constexpr int kGoalieFields = 26;

// Columns 6 to 26 of a matched row into the player's real figures.
void ReadFigures(ExportFieldReader& in, league::StatLine& s) {
  in.Text();
  s.Wins = static_cast<league::Byte>(in.Whole(0, ByteMax));
  s.Losses = static_cast<league::Byte>(in.Whole(0, ByteMax));
  s.Ties = static_cast<league::Byte>(in.Whole(0, ByteMax));
  s.GoalsAgainst = static_cast<league::Integer>(in.Whole(IntegerMin, IntegerMax));
  in.Text();
  s.Saves = static_cast<league::Integer>(in.Whole(IntegerMin, IntegerMax));
  in.Skip(2);
  s.Shutouts = static_cast<league::Byte>(in.Whole(0, ByteMax));
  in.Text();
  s.TimeOnIce = static_cast<league::Long>(in.Whole(0, LongMax / 60) * 60);
  in.Skip(5);
  s.GamesPlayed = static_cast<league::Byte>(in.Whole(0, ByteMax));
  s.Assists = static_cast<league::Integer>(in.Whole(IntegerMin, IntegerMax));
  in.Text();
  s.PenaltyMinutes = static_cast<league::Integer>(in.Whole(IntegerMin, IntegerMax));
}

// The player column begins with the player's name (case counts); the key
// must not end inside a longer name ("FIRST LAST\ID" is that player,
// "FIRST LASTER" is not).
bool ColumnNamesPlayer(const std::string& column, const league::PlayerRecord& p) {
  const std::string key = league::Trim(p.FirstName.view()) + " " + league::Trim(p.LastName.view());
  if (column.compare(0, key.size(), key) != 0) return false;
  return column.size() == key.size() || !std::isalnum(static_cast<unsigned char>(column[key.size()]));
}

}  // namespace

CommandResult CorrectGoalies(const std::filesystem::path& leagueFolder) {
  LeagueTables t = LoadLeagueTables(leagueFolder);
  ExportFieldReader in(leagueFolder / SeasonExportName(t.SeasonYear(), "Goalies.txt"));
  in.Skip(kGoalieFields);
  while (!in.AtEnd()) {
    in.Text();
    const std::string column = in.Text();
    in.Text();
    const std::string team = OutsideTeamCode(in.Text(), TeamCodeRows::All);
    in.Text();  // games column: the figures below carry the games played
    league::PlayerRecord* found = nullptr;
    for (int n = 1; n <= t.PlayerCount() && !found; ++n) {
      league::PlayerRecord& p = t.Players[n];
      if (league::IsTeamNumber(p.TeamCode) && ColumnNamesPlayer(column, p) && t.TeamAbbreviation(p.TeamCode) == team)
        found = &p;
    }
    if (found)
      ReadFigures(in, found->SeasonStats[league::StatSetReal]);
    else
      in.Skip(kGoalieFields - 5);
  }
  SavePlayers(t);
  return {"Done Correcting Goalies!", {}, {}};
}

}  // namespace tools
