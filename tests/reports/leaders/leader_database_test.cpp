#include "reports/leaders/leader_database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "league/era_file.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/team_file.h"
#include "support/fixture.h"
#include "support/league_builder.h"

using namespace reports;
using testing_support::LeagueBuilder;
using testing_support::Position;

namespace {

class LeaderDatabaseTest : public testing_support::ProgramTest {
 protected:
  void Name(league::PlayerRecord& p, const std::string& first, const std::string& last, int identity) {
    p.FirstName = first;
    p.LastName = last;
    p.ShortName = first.substr(0, 1) + ". " + last;
    p.Age = identity;
    p.SeasonStats[league::StatSetReplay] = league::StatLine{};
  }
  long Entry(const std::string& text) {
    const LeaderDatabase& d = LeaderData();
    for (long k = 1; k <= league::ActivePlayers().PlayerCount; ++k)
      if (d.LeaderListText[k].starts_with(text)) return k;
    return 0;
  }
};

TEST_F(LeaderDatabaseTest, ASplitSeasonIsListedOnceWithEveryCountSummed) {
  LeagueBuilder b;
  const int now = b.AddTeam("Alder Bay", "", "ALD", 5), before = b.AddTeam("Birch Falls", "", "BIR", 12);
  for (int t : {now, before}) b.Team(t).Wins = 40;
  // Each added player may move the others: their records are taken afterwards.
  const int presentNumber = b.AddPlayer(now, Position::Goalie).PlayerNumber;
  const int formerNumber = b.AddPlayer(before + 1000, Position::Goalie, false).PlayerNumber;
  const int otherNumber = b.AddPlayer(999, Position::Center, false).PlayerNumber;
  league::PlayerRecord& present = b.Player(presentNumber);
  league::PlayerRecord& former = b.Player(formerNumber);
  Name(present, "Tomas", "Vale", 27);
  Name(former, "Tomas", "Vale", 27);
  league::StatLine& a = present.SeasonStats[league::StatSetReplay];
  league::StatLine& c = former.SeasonStats[league::StatSetReplay];
  a.GamesPlayed = 20, c.GamesPlayed = 15;
  a.PlusMinus = 4, c.PlusMinus = -7;
  a.Wins = 12, c.Wins = 9;
  a.Shutouts = 2, c.Shutouts = 1;
  a.Saves = 30000, c.Saves = 5000;  // past 16 bits: kept at the field's largest
  a.GoalsAgainst = 50, c.GoalsAgainst = 40;
  a.FaceoffsWon = 3, c.FaceoffsWon = 4;
  a.TimeOnIce = 72000, c.TimeOnIce = 54000;
  league::PlayerRecord& other = b.Player(otherNumber);
  Name(other, "Tomas", "Vale", 28);  // another player of the same name
  other.SeasonStats[league::StatSetReplay].GamesPlayed = 3;
  b.Write();

  LoadDataBase();
  const LeaderDatabase& d = LeaderData();
  const long combined = Entry("T. Vale      B-A");
  ASSERT_NE(combined, 0);
  const league::PlayerRecord& p = league::ActivePlayers().PlayerDatabase[combined];
  EXPECT_EQ(p.TeamCode, ComboTeamCode);
  EXPECT_EQ(league::Trim(p.Reserved10.str()), "B-A");
  const league::StatLine& sum = p.SeasonStats[league::StatSetReplay];
  EXPECT_EQ(sum.GamesPlayed, 35);
  EXPECT_EQ(sum.PlusMinus, -3);
  EXPECT_EQ(sum.Wins, 21);
  EXPECT_EQ(sum.Shutouts, 3);
  EXPECT_EQ(sum.Saves, 32767);
  EXPECT_EQ(sum.GoalsAgainst, 90);
  EXPECT_EQ(sum.FaceoffsWon, 7);
  EXPECT_EQ(sum.TimeOnIce, 126000);
  // Neither of his own records is listed; the other player of that name is, as a free agent.
  EXPECT_EQ(Entry("T. Vale      ALD"), 0);
  EXPECT_NE(Entry("T. Vale      FA "), 0);
  EXPECT_DOUBLE_EQ(d.SavePercent[combined][league::StatSetReplay], 32767.0 / (32767 + 90));

  // The leaders file: the merged records with team code 0, the combined one at the end.
  league::RecordFile file(leagueDir / LeadersFileName, league::PlayerRecordLength);
  EXPECT_EQ(file.Count(0.5), 6);  // three records, one combined, two empty
  league::PlayerRecord stored;
  file.Get(1, stored);
  EXPECT_EQ(stored.TeamCode, 0);
  file.Get(4, stored);
  EXPECT_EQ(stored.TeamCode, ComboTeamCode);

  // The copy went through the scratch file of the current folder, which
  // keeps the copied record (his opening record, before the sums).
  const std::filesystem::path scratchPath = programDir / "TempCombo";
  ASSERT_TRUE(std::filesystem::exists(scratchPath));
  EXPECT_EQ(std::filesystem::file_size(scratchPath), league::PlayerRecordLength);
  league::RecordFile scratch(scratchPath, league::PlayerRecordLength);
  league::PlayerRecord copied;
  scratch.Get(1, copied);
  EXPECT_EQ(league::Trim(copied.LastName.str()), "Vale");
  EXPECT_EQ(copied.TeamCode, before + 1000);
  EXPECT_EQ(copied.SeasonStats[league::StatSetReplay].GamesPlayed, 15);
}

// The merge rules record by record, on the scan itself: who opens a search,
// who is a partner, when records are passed over, the team letters and the
// stand-in for a combined record of too many games.
TEST_F(LeaderDatabaseTest, ComboScanMergesByTheRules) {
  auto& teams = league::Teams().LeagueTeams;
  const std::pair<int, const char*> inUse[] = {{5, "ald"}, {12, "BIR"}, {20, "CED"}, {21, "DUN"}};
  for (auto [t, abbrev] : inUse) {
    teams[t].InUse = 1;
    teams[t].Abbrev = abbrev;
    teams[t].Wins = 40;  // every team has played 40 games
  }
  struct Rec {
    const char* last;
    int identity, code, games;
    long timeOnIce;
    int marker;
  };
  const Rec recs[] = {
      {"Aa", 1, 1012, 10, 100, 0},  // 1: a former record opens, his present one (2) is the partner
      {"Aa", 1, 5, 20, 200, 0},
      {"Bb", 1, 1012, 10, 0, 0},  // 3, 4: other identity bytes, never combined
      {"Bb", 2, 5, 10, 0, 0},
      {"Cc", 1, 1012, 30, 0, 0},  // 5, 6: 50 games together, past team 12's 40
      {"Cc", 1, 5, 20, 0, 0},
      {"Dd", 1, 1012, 30, 0, 1},  // 7, 8: the same with the marker: combined, from 8's copy
      {"Dd", 1, 5, 20, 0, 0},
      {"Ee", 1, 1012, 5, 1, 0},  // 9 to 12: four teams' letters
      {"Ee", 1, 1020, 5, 2, 0},
      {"Ee", 1, 1021, 5, 3, 0},
      {"Ee", 1, 5, 5, 4, 0},
      {"Ff", 1, 999, 0, 0, 0},  // 13: a free agent is never a partner
      {"Ff", 1, 1012, 0, 0, 0},
      {"Gg", 1, 1012, 0, 0, 0},  // 15, 16: team code 0 without games: combined
      {"Gg", 1, 0, 0, 0, 0},
      {"Hh", 1, 1012, 3, 0, 0},  // 17, 18: team code 0 with games together: not
      {"Hh", 1, 0, 0, 0, 0},
      {"Ii", 1, 1012, 0, 0, 1},  // 19 to 21: 50 games combined, past 40 + 3
      {"Ii", 1, 5, 50, 900, 0},
      {"Ii", 1, 1020, 5, 1000, 0},
      {"Jj", 1, 12, 5, 10, 0},  // 22: team 12's player on team 5's roster opens nothing
      {"Jj", 1, 1005, 5, 20, 0},
      {"Kk", 1, 1012, 20, 1, 0},  // 24, 25: 40 games together, as many as each team's: combined
      {"Kk", 1, 5, 20, 2, 0},
  };
  std::vector<league::PlayerRecord> players(1);
  for (const Rec& r : recs) {
    league::PlayerRecord& p = players.emplace_back();
    Name(p, "Lee", r.last, r.identity);
    p.TeamCode = static_cast<league::Integer>(r.code);
    p.SeasonStats[league::StatSetReplay].GamesPlayed = static_cast<league::Byte>(r.games);
    p.SeasonStats[league::StatSetReplay].TimeOnIce = r.timeOnIce;
    p.Reserved9 = static_cast<league::Byte>(r.marker);
    p.Reserved10 = "XYZ";
  }
  const int roster[] = {2, 6, 8, 12, 20, 22, 25};
  for (int k = 0; k < 7; ++k) teams[5].RosterPlayers[k + 1] = roster[k];

  const ComboScan scan = ComboPlayerScan(players, ComboRosterTeams(players, teams));
  EXPECT_EQ(scan.ComboScanCount, 25);
  ASSERT_EQ(players.size(), 33u);  // seven combined records, 26 to 32
  struct Combined {
    long entry;
    const char* codes;
    const char* code;
    int games;
  };
  const Combined expected[] = {{26, "B-A", "B-A", 30},  {27, "B-A", "B-A", 20},    {28, "B-C-D-A", "B-C-D", 20},
                               {29, "B-FA", "B-FA", 0}, {30, "B-A-C", "B-A-C", 5}, {31, "A-B", "A-B", 10},
                               {32, "B-A", "B-A", 40}};
  for (const Combined& c : expected) {
    SCOPED_TRACE(c.entry);
    const league::PlayerRecord& p = players[c.entry];
    EXPECT_EQ(p.TeamCode, ComboTeamCode);
    EXPECT_EQ(scan.ComboRecordFlag[c.entry], 1);
    EXPECT_EQ(scan.ComboCodes[c.entry], c.codes);
    EXPECT_EQ(league::Trim(p.Reserved10.str()), c.code);
    EXPECT_EQ(p.SeasonStats[league::StatSetReplay].GamesPlayed, c.games);
  }
  // The stand-in is the record with the most time on ice (21), not his copy of 20.
  EXPECT_EQ(players[30].SeasonStats[league::StatSetReplay].TimeOnIce, 1000);
  EXPECT_EQ(players[27].SeasonStats[league::StatSetReplay].TimeOnIce, 0);
  const std::set<long> merged = {1, 2, 7, 8, 9, 10, 11, 12, 15, 16, 19, 20, 21, 22, 23, 24, 25};
  for (long k = 1; k <= 25; ++k) {
    EXPECT_EQ(scan.ComboMerged[k], merged.contains(k) ? 1 : 0) << k;
    EXPECT_EQ(league::Trim(players[k].Reserved10.str()), "") << k;  // every scanned record's code cleared
  }
}

// A league without a players file: the players file is created empty, the
// leaders file holds the two empty records and the list is empty.
TEST_F(LeaderDatabaseTest, AMissingPlayersFileIsCreatedEmpty) {
  LeagueBuilder b;
  b.AddTeam("Alder Bay", "", "ALD");
  b.Write();
  std::filesystem::remove(leagueDir / "QVPLAYER");
  {
    // A leaders file of an earlier load.
    league::RecordFile old(leagueDir / LeadersFileName, league::PlayerRecordLength);
    league::PlayerRecord p;
    p.TeamCode = 1;
    for (long k = 1; k <= 5; ++k) old.Put(k, p);
  }
  LoadDataBase();
  ASSERT_TRUE(std::filesystem::exists(leagueDir / "QVPLAYER"));
  EXPECT_EQ(std::filesystem::file_size(leagueDir / "QVPLAYER"), 0u);
  EXPECT_EQ(league::ActivePlayers().PlayerCount, 0);
  league::RecordFile file(leagueDir / LeadersFileName, league::PlayerRecordLength);
  EXPECT_EQ(file.Count(0.5), 2);
  league::PlayerRecord stored;
  file.Get(1, stored);
  EXPECT_EQ(stored.TeamCode, 0);
}

TEST_F(LeaderDatabaseTest, QualificationBySeasonShare) {
  LeagueBuilder b;
  const int team = b.AddTeam("Alder Bay", "", "ALD");
  b.Team(team).Wins = 50;
  b.Era(2005).GamesPro = 80;
  b.Era(2008).GamesPro = 0;
  struct Case {
    Position position;
    int realGames, replayGames, year;
    bool real, replay;
  };
  const Case cases[] = {
      {Position::Center, 50, 35, 2005, false, true},  // 0.625 < 0.7; 35 >= 0.7 x 50
      {Position::Goalie, 50, 20, 2005, true, true},   // 0.625 >= 0.6; 20 = 0.4 x 50
      {Position::Goalie, 50, 19, 2005, true, false},
      {Position::Center, 80, 40, 0, false, true},  // year 0 is 2008, whose era has no games
      // At each share and one game short of it.
      {Position::Center, 56, 35, 2005, true, true},   // 0.7 of 80; 35 = 0.7 x 50
      {Position::Center, 55, 34, 2005, false, false},
      {Position::Goalie, 48, 20, 2005, true, true},   // 0.6 of 80
      {Position::Goalie, 47, 20, 2005, false, true},
  };
  int k = 0;
  for (const Case& c : cases) {
    league::PlayerRecord& p = b.Player(b.AddPlayer(team, c.position).PlayerNumber);
    Name(p, "Player", "Number" + std::to_string(++k), 20);
    p.SeasonYear = c.year;
    p.SeasonStats[league::StatSetReal].GamesPlayed = c.realGames;
    p.SeasonStats[league::StatSetReal].TimeOnIce = c.position == Position::Goalie ? 0 : 60000;
    p.SeasonStats[league::StatSetReplay].GamesPlayed = c.replayGames;
    p.SeasonStats[league::StatSetReplay].TimeOnIce = 36000;
  }
  b.Write();
  LoadDataBase();
  const LeaderDatabase& d = LeaderData();
  const int count = static_cast<int>(std::size(cases));
  ASSERT_EQ(league::ActivePlayers().PlayerCount, count);
  for (int e = 1; e <= count; ++e) {
    SCOPED_TRACE(e);
    EXPECT_EQ(d.LeaderQualified[e][1], cases[e - 1].real);
    EXPECT_EQ(d.LeaderQualified[e][2], cases[e - 1].replay);
    EXPECT_DOUBLE_EQ(d.Per60Factor[e][2], cases[e - 1].replay ? 0.1 : 0.0);
  }
  // A goalie without real time on ice gets a game's hour for each game.
  EXPECT_EQ(league::ActivePlayers().PlayerDatabase[2].SeasonStats[league::StatSetReal].TimeOnIce, 50 * 3600);
  EXPECT_DOUBLE_EQ(d.Per60Factor[2][1], 0.0);
}

// The load ends by reading the teams file again, whatever the team table
// held when it started, record by record as stored: a blank abbreviation
// stays blank (the team loader would take the city's first letters).
TEST_F(LeaderDatabaseTest, TheTeamsFileIsReadAgainAfterwards) {
  LeagueBuilder b;
  const int team = b.AddTeam("Alder Bay", "", "ALD");
  const int blank = b.AddTeam("Birch Falls", "", "BIR");
  b.Team(team).Wins = 50;
  b.AddPlayer(team, Position::Center);
  b.Write();
  {
    league::RecordFile file(leagueDir / league::TeamsFileName, league::TeamRecordLength);
    league::TeamRecord t;
    file.Get(blank, t);
    t.Abbrev = "   ";
    file.Put(blank, t);
  }
  league::LoadTeams();
  ASSERT_EQ(league::Teams().LeagueTeams[blank].Abbrev.str(), "Bir");
  league::Teams().LeagueTeams[team].Wins = 7;
  LoadDataBase();
  EXPECT_EQ(league::Teams().LeagueTeams[team].Wins, 50);
  EXPECT_EQ(league::Teams().LeagueTeams[blank].Abbrev.str(), "   ");

  // During a game the team table is the game's: it stays.
  league::Program().GameInProgress = "Y";
  league::Teams().LeagueTeams[team].Wins = 7;
  LoadDataBase();
  EXPECT_EQ(league::Teams().LeagueTeams[team].Wins, 7);
  league::Program().GameInProgress = "N";
}

}  // namespace
