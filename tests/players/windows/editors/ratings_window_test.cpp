// The generator window over a demo league team, headless: a run rates only
// the team's own players, each rating within its scale, and what the team
// saves afterwards differs from a plain save in rating bytes only.
#include "players/windows/editors/ratings_window.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "league/dice.h"
#include "league/era_file.h"
#include "league/program_state.h"
#include "league/record.h"
#include "support/fixture.h"
#include "support/test_host.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"
#include "tools/leaguebuilder/league_builder.h"

using namespace testing_support;

namespace {

constexpr std::size_t RecordLength = 1500;

// Disk offsets of the rating bytes and their scales.
struct RatingByte {
  std::size_t offset;
  int top;
};
constexpr RatingByte RatingBytes[] = {{113, 10}, {114, 10},  {115, 10},  {116, 10},  {117, 10},
                                      {118, 10}, {119, 10},  {120, 10},  {121, 10},  {122, 10},
                                      {124, 3},  {125, 100}, {126, 100}, {127, 100}, {145, 10}};

int TeamCodeAt(const std::vector<league::Byte>& file, std::size_t record) {
  const std::size_t at = record * RecordLength + 2;
  return static_cast<std::int16_t>(file[at] | (file[at + 1] << 8));
}

class RatingsWindowTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    tools::BuildLeague(leagueDir, tools::DemoLeagueOptions(SourceDataFolder() / "era-averages.csv"));
    // The era table as the program has it at start-up.
    league::BuildShippedEraTable(SourceDataFolder() / "era-averages.csv", programDir / league::EraFileName);
    league::LoadEra();
    league::ProgramState& p = league::Program();
    p.CurrentTeam = 1;
    p.SideSlot = 1;
    p.GameTeam[1] = 1;
  }
  void TearDown() override {
    playerwindows::ResetRatingsWindow();
    ProgramTest::TearDown();
  }
  std::vector<league::Byte> Players() { return ReadFileBytes(leagueDir / league::PlayersFileName); }
};

}  // namespace

TEST_F(RatingsWindowTest, RunOnOneTeamChangesOnlyItsPlayersRatings) {
  // What a plain load and save writes, to tell the run's changes apart
  // (the same dice for the loader's draws).
  league::SeedRandom(47);
  teams::LoadTeam(1, 1);
  teams::SaveTeam(1, 1);
  const std::vector<league::Byte> before = Players();

  league::SeedRandom(47);
  teams::LoadTeam(1, 1);
  std::ofstream(programDir / players::RatingFileName) << "short,line\nNo,One,0,0,0,0,0,0,0,0,0,0,0,0,0,,0\n";
  TestHost host;
  host.modalScripts["Qvratings"] = [](ui::Form& form) {
    auto& w = static_cast<playerwindows::Qvratings&>(form);
    EXPECT_EQ(w.SeasonLengthText.Text(), "82");  // from the era row of the team's season
    w.LeagueShotsText.SetText("0");
    w.GenerateData_Click();  // refused: the window stays
    EXPECT_TRUE(w.Visible());
    w.LeagueShotsText.SetText("31.5");
    w.TeamShotsText.SetText("12");
    w.Command4_Click();  // the team's own shot totals into its boxes
    EXPECT_NE(w.TeamShotsText.Text(), "12");
    w.GenerateData_Click();
  };
  playerwindows::ShowRatingsWindow();
  ASSERT_EQ(host.messages.size(), 2U);
  EXPECT_EQ(host.messages[0].prompt, "Shots per game must be between 1 and 60");
  EXPECT_NE(host.messages[1].prompt.find("line 1: 2 fields"), std::string::npos);
  teams::SaveTeam(1, 1);
  const std::vector<league::Byte> after = Players();

  ASSERT_EQ(before.size(), after.size());
  std::set<std::size_t> ratingOffsets;
  for (const RatingByte& r : RatingBytes) ratingOffsets.insert(r.offset);
  int teamPlayers = 0, changed = 0;
  for (std::size_t record = 0; record * RecordLength < after.size(); ++record) {
    const bool ofTeam = TeamCodeAt(after, record) == 1;
    teamPlayers += ofTeam;
    bool differs = false;
    for (std::size_t i = 0; i < RecordLength; ++i) {
      const std::size_t at = record * RecordLength + i;
      if (before[at] == after[at]) continue;
      differs = true;
      EXPECT_TRUE(ofTeam) << "record " << record + 1 << " of another team changed at " << i;
      EXPECT_TRUE(ratingOffsets.count(i)) << "record " << record + 1 << " changed at " << i;
    }
    changed += differs;
    if (!ofTeam) continue;
    for (const RatingByte& r : RatingBytes)
      EXPECT_LE(after[record * RecordLength + r.offset], r.top) << "record " << record + 1 << " at " << r.offset;
  }
  EXPECT_GE(teamPlayers, 20);
  EXPECT_GT(changed, teamPlayers / 2);  // the league's shots moved: most ratings move with them
}

TEST_F(RatingsWindowTest, EstimateAndCancel) {
  teams::LoadTeam(1, 1);
  TestHost host;
  host.modalScripts["Qvratings"] = [](ui::Form& form) {
    auto& w = static_cast<playerwindows::Qvratings&>(form);
    w.GetShotsFromGoalies_Click();
    EXPECT_EQ(w.AverageTeamGoalieText.Caption().rfind("Average Goalie: ", 0), 0U);
    EXPECT_NE(w.AverageTeamGoalieText.Caption(), "Average Goalie: 0.0");
    EXPECT_EQ(w.TeamShotsAllowedText.ForeColor(), 255);  // red until edited
    w.TeamShotsAllowedText.UserEdit("29");
    EXPECT_EQ(w.TeamShotsAllowedText.ForeColor(), 0);
    w.Command3_Click();
    for (ui::CheckBox* c : w.RatingChecks()) EXPECT_EQ(c->Value(), ui::vbUnchecked);
    w.Command1_Click();
  };
  const league::PlayerRecord first = teams::SlotPlayer(1, 1);
  playerwindows::ShowRatingsWindow();
  EXPECT_EQ(teams::SlotPlayer(1, 1).OffenseRating, first.OffenseRating);
  EXPECT_TRUE(host.messages.empty());
}

// The estimate's probe: save % box 90, two goalies averaging 6.0 with 250
// goals allowed over an 82-game season.
TEST_F(RatingsWindowTest, ShotsAllowedEstimateShowsInTheLabelsAndTheBox) {
  teams::LoadTeam(1, 1);
  for (int slot = 1; slot <= 50; ++slot) teams::SlotPlayer(1, slot).TeamCode = 0;
  for (int slot : {1, 2}) {
    league::PlayerRecord& g = teams::SlotPlayer(1, slot);
    g = league::PlayerRecord{};
    g.TeamCode = 1;
    g.PositionFlags[5] = 1;
    g.GoalieRating = 60;
    g.SeasonStats[league::StatSetReal].GamesPlayed = 41;
    g.SeasonStats[league::StatSetReal].GoalsAgainst = 125;
  }
  playerwindows::Qvratings w;
  w.SavePctText.SetText("90");
  w.SeasonLengthText.SetText("82");
  w.GetShotsFromGoalies_Click();
  EXPECT_EQ(w.AverageTeamGoalieText.Caption(), "Average Goalie: 6.0");
  EXPECT_EQ(w.EstSavePercentLabel.Caption(), "Est. Save%: 89.5%");
  EXPECT_EQ(w.TeamShotsAllowedText.Text(), "28.9");
  EXPECT_EQ(w.TeamShotsAllowedText.ForeColor(), 255);
  // No goalie games: nothing to estimate from, the box keeps its figure.
  for (int slot : {1, 2}) teams::SlotPlayer(1, slot).SeasonStats[league::StatSetReal].GamesPlayed = 0;
  w.TeamShotsAllowedText.SetText("31");
  w.GetShotsFromGoalies_Click();
  EXPECT_EQ(w.TeamShotsAllowedText.Text(), "31");
}
