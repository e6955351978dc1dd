// "Clean League Folder" on a small players file: the players the rosters of
// the teams in use list and the free agents stay, every other record goes;
// the kept players are numbered afresh in file order, and each one's own
// team's roster follows his new number.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <utility>
#include <string>
#include <vector>

#include "league/player_record.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/team_file.h"
#include "leaguesetup/league_utilities.h"
#include "leaguesetup_fixture.h"
#include "ui/control.h"
#include "ui/host.h"

namespace {

namespace fs = std::filesystem;
using league::PlayerRecord;

constexpr int kFreeAgent = league::PlayerTeamCode::FreeAgent;

class LeagueCleanUpTest : public leaguesetup_test::DemoLeagueTest {
 protected:
  // Teams 1 and 2 in use with the rosters given, team 3 out of use with its
  // own; every other slot out of use with an empty roster. Teams 1 and 2
  // have played (a team that has not takes its unlisted players in when it
  // is loaded).
  void Teams(const std::vector<int>& roster1, const std::vector<int>& roster2, const std::vector<int>& roster3) {
    league::TeamsState& t = league::Teams();
    const std::vector<int>* rosters[] = {&roster1, &roster2, &roster3};
    for (int team = 1; team <= league::MaxTeams; ++team) {
      league::TeamRecord& r = t.LeagueTeams[team];
      r.RosterPlayers = {};
      r.InUse = team <= 2 ? 1 : 0;
      r.Wins = team <= 2 ? 1 : 0;
      if (team <= 3)
        for (std::size_t k = 0; k < rosters[team - 1]->size(); ++k)
          r.RosterPlayers[static_cast<int>(k) + 1] = static_cast<league::Integer>((*rosters[team - 1])[k]);
    }
    league::SaveTeams();
  }
  // Record i holds the player "Player i" of team codes[i - 1].
  void Players(const std::vector<int>& codes) {
    const fs::path path = league::LeagueFile(league::PlayersFileName);
    fs::remove(path);
    league::RecordFile file(path, league::PlayerRecordLength);
    for (std::size_t k = 0; k < codes.size(); ++k) {
      PlayerRecord p;
      p.PlayerNumber = static_cast<league::Integer>(k + 1);
      p.TeamCode = static_cast<league::Integer>(codes[k]);
      p.FirstName = "Player";
      p.LastName = std::to_string(k + 1);
      file.Put(static_cast<long>(k + 1), p);
    }
  }
  // The last names of the records in the players file ("" for a blank one).
  static std::vector<std::string> Names() {
    league::RecordFile file(league::LeagueFile(league::PlayersFileName), league::PlayerRecordLength);
    std::vector<std::string> names;
    for (long i = 1; i <= file.Count(0.5); ++i) names.push_back(league::Trim(file.Get<PlayerRecord>(i).LastName.str()));
    return names;
  }
  static PlayerRecord Record(long i) {
    return league::RecordFile(league::LeagueFile(league::PlayersFileName), league::PlayerRecordLength)
        .Get<PlayerRecord>(i);
  }
  static std::vector<int> Roster(int team) {
    league::LoadTeams();
    std::vector<int> out;
    for (int r = 1; r <= 50; ++r)
      if (const int n = league::Teams().LeagueTeams[team].RosterPlayers[r]) out.push_back(n);
    return out;
  }
};

TEST_F(LeagueCleanUpTest, RosteredPlayersAndFreeAgentsStayTheRestGo) {
  // Players 1 to 10: team 1 lists 1 to 5, 6 is a free agent, 7 to 10 carry
  // team 1's code on no roster.
  Teams({1, 2, 3, 4, 5}, {}, {});
  Players({1, 1, 1, 1, 1, kFreeAgent, 1, 1, 1, 1});
  EXPECT_EQ(leaguesetup::CleanLeagueFolder(false), 4);
  EXPECT_EQ(Names(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
  EXPECT_EQ(Roster(1), (std::vector<int>{1, 2, 3, 4, 5}));
  for (long i = 1; i <= 6; ++i) EXPECT_EQ(Record(i).PlayerNumber, i);
  EXPECT_EQ(league::Program().NewsStale, "Y");
}

TEST_F(LeagueCleanUpTest, WhatADroppedRecordCanBe) {
  // Record by record: what it is, and whether it stays.
  struct Case {
    const char* what;
    int code;
    bool kept;
  };
  const std::vector<Case> cases = {
      {"listed by team 1", 1, true},
      {"listed by team 2, team 1's code", 1, true},
      {"a free agent on no roster", kFreeAgent, true},
      {"team code 0, listed by team 1", 0, true},
      {"team code 0, on no roster", 0, false},
      {"a former player of team 1", league::PlayerTeamCode::FormerPlayerBase + 1, false},
      {"combined totals", league::PlayerTeamCode::CombinedTotals, false},
      {"listed only by team 3, out of use", 3, false},
      {"a second copy of team 2's player", 2, false},
      {"listed by team 2", 2, true},
  };
  // Team 1 lists records 1 and 4, team 2 records 2 and 10, team 3 record 8.
  Teams({1, 4}, {2, 10}, {8});
  std::vector<int> codes;
  for (const Case& c : cases) codes.push_back(c.code);
  Players(codes);
  EXPECT_EQ(leaguesetup::CleanLeagueFolder(false), 5);
  // The kept records close up in file order, each holding its new number.
  std::vector<std::string> kept;
  std::vector<int> keptCodes;
  for (std::size_t k = 0; k < cases.size(); ++k)
    if (cases[k].kept) {
      kept.push_back(std::to_string(k + 1));
      keptCodes.push_back(cases[k].code);
    }
  EXPECT_EQ(Names(), kept);
  for (std::size_t n = 1; n <= kept.size(); ++n) {
    SCOPED_TRACE(kept[n - 1]);
    EXPECT_EQ(Record(static_cast<long>(n)).PlayerNumber, static_cast<int>(n));
    EXPECT_EQ(Record(static_cast<long>(n)).TeamCode, keptCodes[n - 1]);
  }
  // Record 10 (team 2's code) is now 5 in team 2's roster; record 4 of team
  // code 0 belongs to no team, so no roster follows it.
  EXPECT_EQ(Roster(1), (std::vector<int>{1, 4}));
  EXPECT_EQ(Roster(2), (std::vector<int>{2, 5}));
}

TEST_F(LeagueCleanUpTest, PlayersAfterADroppedRecordMoveUpInTheirOwnTeamsRoster) {
  // Record 5 dropped, 1 to 4 and 6 to 8 kept: 6, 7 and 8 become 5, 6 and 7,
  // and a record whose own number was wrong holds its new one.
  Teams({1, 2, 3, 4, 6, 7}, {8}, {});
  Players({1, 1, 1, 1, 1, 1, 1, 2});
  {
    league::RecordFile file(league::LeagueFile(league::PlayersFileName), league::PlayerRecordLength);
    PlayerRecord p = file.Get<PlayerRecord>(7);
    p.PlayerNumber = 70;
    file.Put(7, p);
  }
  EXPECT_EQ(leaguesetup::CleanLeagueFolder(false), 1);
  EXPECT_EQ(Names(), (std::vector<std::string>{"1", "2", "3", "4", "6", "7", "8"}));
  for (long n = 1; n <= 7; ++n) EXPECT_EQ(Record(n).PlayerNumber, n);
  EXPECT_EQ(Roster(1), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(Roster(2), (std::vector<int>{7}));
}

TEST_F(LeagueCleanUpTest, AnotherTeamsRosterKeepsTheOldNumber) {
  // Player 7 of team 1's code is listed by teams 1 and 2; records 5 and 6
  // go, so he becomes 5 in team 1's roster only.
  Teams({1, 2, 3, 4, 7}, {7}, {});
  Players({1, 1, 1, 1, 1, 1, 1});
  EXPECT_EQ(leaguesetup::CleanLeagueFolder(false), 2);
  EXPECT_EQ(Names(), (std::vector<std::string>{"1", "2", "3", "4", "7"}));
  EXPECT_EQ(Roster(1), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(Roster(2), (std::vector<int>{7}));
}

// The hourglass stands from the answer Yes until the work is done, before
// the closing message; No sets no pointer.
TEST_F(LeagueCleanUpTest, TheHourglassStandsOnlyWhileTheWorkRuns) {
  Teams({1}, {}, {});
  Players({1, 1});
  std::vector<std::pair<int, std::size_t>> pointer;  // kind, messages shown by then
  auto record = [&](int kind) { pointer.emplace_back(kind, host.messages.size()); };
  host.answers = {ui::vbNo};
  EXPECT_EQ(leaguesetup::CleanLeagueFolder(true, record), -1);
  EXPECT_TRUE(pointer.empty());
  host.messages.clear();
  host.answers = {ui::vbYes};
  EXPECT_EQ(leaguesetup::CleanLeagueFolder(true, record), 1);
  ASSERT_EQ(host.messages.size(), 2u);
  EXPECT_EQ(host.messages[1].prompt, "Clean Complete!");
  EXPECT_EQ(pointer, (std::vector<std::pair<int, std::size_t>>{{ui::vbHourglass, 1}, {ui::vbDefault, 1}}));

  pointer.clear();
  host.messages.clear();
  league::ProgramState& prog = league::Program();
  prog.LogoFolder = (leagueDir / "logos").string();
  prog.UniformFolder = (leagueDir / "uniforms").string();
  prog.PhotoFolder = (leagueDir / "photos").string();
  const fs::path logos = prog.LogoFolder;
  fs::create_directories(logos);
  std::ofstream(logos / "Blank.jpg", std::ios::binary) << std::string(10, 'x');
  host.answers = {ui::vbNo};
  EXPECT_TRUE(leaguesetup::CleanMediaFolders(true, record).empty());
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].prompt, "Clean logo, photo, and uniform folders by removing blank or invalid files?");
  EXPECT_TRUE(fs::exists(logos / "Blank.jpg"));  // No changes nothing
  EXPECT_TRUE(pointer.empty());
  host.answers = {ui::vbYes};
  fs::create_directories(prog.UniformFolder);
  fs::create_directories(prog.PhotoFolder);
  EXPECT_EQ(leaguesetup::CleanMediaFolders(true, record), std::vector<std::string>{"Blank.jpg"});
  EXPECT_EQ(host.messages.size(), 2u);  // no message at the end
  EXPECT_EQ(pointer, (std::vector<std::pair<int, std::size_t>>{{ui::vbHourglass, 2}, {ui::vbDefault, 2}}));
}

TEST_F(LeagueCleanUpTest, NoChangesNothing) {
  Teams({1}, {}, {});
  Players({1, 1, league::PlayerTeamCode::FormerPlayerBase + 1});
  const auto before = testing_support::FolderBytes(leagueDir);
  host.answers = {ui::vbNo};
  EXPECT_EQ(leaguesetup::CleanLeagueFolder(), -1);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].prompt, "Clean folder by removing duplicate or damaged player data?");
  EXPECT_EQ(testing_support::FolderBytes(leagueDir), before);
  host.answers = {ui::vbYes};
  EXPECT_EQ(leaguesetup::CleanLeagueFolder(), 2);
  EXPECT_EQ(host.messages.back().prompt, "Clean Complete!");
  EXPECT_EQ(Names(), (std::vector<std::string>{"1"}));
}

}  // namespace
