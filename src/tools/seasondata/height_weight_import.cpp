#include <string>
#include <vector>

#include "tools/seasondata/commands.h"

namespace tools {

namespace {

constexpr int kFields = 4;
constexpr std::size_t kMostRows = 2000;

struct Row {
  std::string Name;
  league::Byte Feet = 0, Inches = 0;
  league::Integer Weight = 0;
};

}  // namespace

CommandResult ImportHeightsAndWeights(const std::filesystem::path& leagueFolder) {
  LeagueTables t = LoadLeagueTables(leagueFolder);
  const std::string file = SeasonExportName(t.SeasonYear(), "Height.csv");
  ExportFieldReader in(leagueFolder / file);
  in.Skip(kFields);
  std::vector<Row> rows;
  while (!in.AtEnd()) {
    Row r;
    in.Text();
    r.Name = in.Text();
    // Feet in the first character, inches from the third ("6-2", "6-11").
    const std::string height = league::Trim(in.Text());
    const double feet = RoundHalfEven(LeadingNumber(height.substr(0, 1)));
    const double inches = RoundHalfEven(LeadingNumber(height.size() > 2 ? height.substr(2, 2) : ""));
    if (feet < 0 || feet > ByteMax || inches < 0 || inches > ByteMax) in.Fail("\"" + height + "\" is no height");
    r.Feet = static_cast<league::Byte>(feet);
    r.Inches = static_cast<league::Byte>(inches);
    r.Weight = static_cast<league::Integer>(in.Whole(IntegerMin, IntegerMax));
    CheckRowRoom(rows.size(), kMostRows, file);
    rows.push_back(r);
  }
  for (int n = 1; n <= t.PlayerCount(); ++n) {
    league::PlayerRecord& p = t.Players[n];
    const std::string key = NameKey(p);
    for (const Row& r : rows)
      if (r.Name == key) {
        p.Weight = r.Weight;
        p.HeightFeet = r.Feet;
        p.HeightInches = r.Inches;
      }
  }
  SavePlayers(t);
  return {std::to_string(rows.size()), {}, {}};
}

}  // namespace tools
