// The draft window driven through its commands over a small league: the pool
// load, a two-round draft with computer managers and one human pick, the
// checks before placing, the deletes, the player panel, the reports and the
// CSV export.
#include "season/draft/draft_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "league/dice.h"
#include "league/draft_file.h"
#include "league/era_file.h"
#include "league/program_state.h"
#include "teams/team_slots.h"
#include "league/record_file.h"
#include "players/card_entry.h"
#include "reports/pipeline/report_router.h"
#include "reports/save_dialogs.h"
#include "season/season_fixture.h"

using namespace league;
using namespace season;

namespace {

class DraftWindowTest : public season_test::DemoLeagueTest {
 protected:
  void Customise(tools::LeagueOptions& o) override {
    o.Teams = 6;
    o.Divisions = 1;
    o.PlayersPerTeam = 20;
    o.FreeAgents = 14;
  }
  void SetUp() override {
    DemoLeagueTest::SetUp();
    ResetDrafts();
    ResetDraftWindow();
    Program().DraftStartTeam = 0;
    RulesRecord& r = Rules();
    r.DraftAgeMin = 0, r.DraftAgeMax = 99, r.DraftYearMin = 0, r.DraftYearMax = 9999;
    r.DraftGamesMin = 0, r.DraftGamesMax = 999, r.DraftMinutesMin = 0, r.DraftMinutesMax = 9999;
    for (int year : {2008, 2009, 2018}) {
      EraRecord& e = EraTable().Era[year];
      e.GamesPro = 82, e.GoalsPerGamePro = 2.9, e.AssistsPerGoalPro = 1.7;
    }
    SeedRandom(11);
    reports::SetStatReport([this] { ++reportsRouted; });
  }
  void TearDown() override {
    reports::SetStatReport(nullptr);
    players::SetPlayerCardWindow(nullptr);
    ResetDraftWindow();
    DemoLeagueTest::TearDown();
  }
  // Shows the draft window modally and runs body inside it.
  void WithWindow(const std::function<void(QVDRAFTFORM&)>& body) {
    host.modalScripts["QVDRAFTFORM"] = [&](ui::Form& f) {
      body(static_cast<QVDRAFTFORM&>(f));
      if (f.Visible()) static_cast<QVDRAFTFORM&>(f).Command1.UserClick();
    };
    ShowDraftWindow();
  }
  static DraftLogRecord& Settings() { return Drafts().DraftSettings[1]; }
  static DraftRegisterRecord& Reg() { return Drafts().DraftGrid[1]; }
  static std::string FileBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Every file of the league folder and its bytes.
  std::map<std::string, std::string> FolderBytes() const {
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(leagueDir))
      if (e.is_regular_file()) files[e.path().string()] = FileBytes(e.path());
    return files;
  }
  static TeamRecord StoredTeam(int t) {
    RecordFile f(LeagueFile(TeamsFileName), TeamRecordLength);
    return f.Get<TeamRecord>(t);
  }
  static std::vector<std::string> ReportFile() {
    std::ifstream in(LeagueFile("VZ.txt"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    return lines;
  }
  // Writes a free agent over record n with the given name, season and games.
  static void FreeAgent(long n, const char* first, const char* last, int year, int games) {
    PlayerRecord p = ReadPlayerRecord(n);
    p.PlayerNumber = static_cast<Integer>(n);
    p.TeamCode = PlayerTeamCode::FreeAgent;
    p.FirstName = first;
    p.LastName = last;
    p.ShortName = last;
    p.SeasonYear = static_cast<Integer>(year);
    p.Age = 25;
    p.SeasonStats[1].GamesPlayed = static_cast<Byte>(games);
    WritePlayerRecord(p);
  }
  // A press on the header strip as the screen gives it: a left press is
  // followed by its click on release.
  static void PressHeader(QVDRAFTFORM& w, int column, int button) {
    w.HeaderGrid.SetMouseCell(0, column);
    w.HeaderGrid.UserMouseDown(button, 0, 0, 0);
    if (button == ui::vbLeftButton) w.HeaderGrid.UserClickCell(0, column);
  }
  int RowOf(const QVDRAFTFORM& w, int entry) {
    for (int r = 1; r < w.Grid.Rows(); ++r)
      if (w.Grid.TextMatrix(r, 0) == std::to_string(entry)) return r;
    return -1;
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> out;
    for (const auto& m : host.messages) out.push_back(m.prompt);
    return out;
  }
  int reportsRouted = 0;
};

TEST_F(DraftWindowTest, TwoRoundDraftWithComputerManagersPlacesEveryPickOnce) {
  // The order: a loop over the six teams, every manager a computer but the
  // team holding pick 3 of round 1.
  Settings().DraftRounds = 2;
  ASSERT_EQ(RandomDraftOrder(built.TeamNumbers, OrderStyleLoop), "");
  for (int t : built.TeamNumbers) Settings().GmSettings(t, 0) = ManagerComputer;
  const int human = Reg().PickTeam(1, 3);
  Settings().GmSettings(human, 0) = ManagerHuman;
  SaveDraftFiles();
  // A season year the pool repairs: only that record is written back.
  PlayerRecord old = ReadPlayerRecord(built.Players);
  old.SeasonYear = 2008;
  WritePlayerRecord(old);
  const std::map<std::string, std::string> before = FolderBytes();
  old.SeasonYear = 1895;
  WritePlayerRecord(old);

  WithWindow([&](QVDRAFTFORM& w) {
    // Opening the window reads the pool and writes back the repaired year.
    EXPECT_EQ(FolderBytes(), before);
    EXPECT_EQ(w.Pool().PlayerCount(), built.Players);
    EXPECT_EQ(w.Grid.Rows(), 1 + built.FreeAgents);
    EXPECT_TRUE(w.DraftOption[DraftModeManual].Value());
    w.DraftOption[DraftModeRoundByRound].UserClick();
    EXPECT_FALSE(w.TeamList.Enabled());
    w.ContinueCommand.UserClick();
    // Two computer picks, then the human team is on the clock.
    EXPECT_EQ(w.DraftRound, 1);
    EXPECT_EQ(w.DraftPick, 3);
    EXPECT_EQ(Program().DraftStartTeam, human);
    EXPECT_EQ(w.TeamLabel.Caption(), RTrim(Teams().LeagueTeams[human].City.str()));
    EXPECT_TRUE(w.DraftCommand.Enabled());
    EXPECT_EQ(w.Grid.Rows(), 1 + built.FreeAgents - 2);
    // The last computer pick is left as the suggestion and the selection.
    EXPECT_EQ(w.SuggestedPlayer, Reg().PickPlayer(1, 2));
    EXPECT_EQ(w.SelectedPlayer, Reg().PickPlayer(1, 2));
    w.Grid.UserClickCell(1, 1);
    const int chosen = w.SelectedPlayer;
    ASSERT_GT(chosen, 0);
    EXPECT_EQ(w.PlayerFrame.Caption().find(TrimText(w.Pool().Entries[chosen].FirstName.str())), 0u);
    w.DraftCommand.UserClick();
    // The human pick is made and the loop runs on to the team's next pick,
    // the fourth of the second round.
    EXPECT_EQ(Reg().PickPlayer(1, 3), chosen);
    EXPECT_EQ(w.SelectedPlayer, 0);
    EXPECT_EQ(w.PlayerFrame.Caption(), "  ");
    EXPECT_EQ(w.PickLabel.Caption(), "Round:1");
    EXPECT_EQ(w.DraftRound, 2);
    EXPECT_EQ(w.DraftPick, 4);
    EXPECT_TRUE(host.messages.empty());
    w.Grid.UserClickCell(2, 1);
    const int second = w.SelectedPlayer;
    ASSERT_GT(second, 0);
    w.DraftCommand.UserClick();
    EXPECT_EQ(Reg().PickPlayer(2, 4), second);
    EXPECT_EQ(w.PickLabel.Caption(), "Round:2");
    EXPECT_EQ(w.Grid.Rows(), 1 + built.FreeAgents - 12);
    // The team draft report of the human team: title and its two picks.
    const auto at = std::find(w.SortedTeams.begin(), w.SortedTeams.end(), human);
    ASSERT_NE(at, w.SortedTeams.end());
    w.ViewPicksList.UserSelect(static_cast<int>(at - w.SortedTeams.begin()));
  });
  EXPECT_EQ(Messages(), std::vector<std::string>{"Round-By-Round Draft Is Complete!"});
  EXPECT_EQ(Program().ReportKind, "DRAFTLOG");
  EXPECT_EQ(reportsRouted, 1);
  const PlayerRecord humanPick = ReadPlayerRecord(Reg().PickPlayer(1, 3));
  const std::vector<std::string> report = ReportFile();
  ASSERT_EQ(report.size(), 3u);
  EXPECT_EQ(report[2].substr(0, 7), " 2-4   ");
  EXPECT_EQ(report[0], TrimText(Teams().LeagueTeams[human].City.str()) + " Draft Report");
  EXPECT_EQ(report[1].substr(0, 7), " 1-3   ");
  EXPECT_EQ(report[1].substr(7), TrimText(humanPick.FirstName.str()) + " " + TrimText(humanPick.LastName.str()) +
                                     " - " + PositionText(humanPick));

  // The register as saved agrees with the players file and the rosters.
  ResetDrafts();
  LoadDraftFiles();
  EXPECT_EQ(Settings().DraftMode, DraftModeRoundByRound);
  std::set<int> taken;
  for (int r = 1; r <= 2; ++r)
    for (int k = 1; k <= 6; ++k) {
      const int team = Reg().PickTeam(r, k), player = Reg().PickPlayer(r, k);
      ASSERT_GT(player, 0) << r << "-" << k;
      EXPECT_TRUE(taken.insert(player).second) << "player " << player << " taken twice";
      EXPECT_EQ(ReadPlayerRecord(player).TeamCode, team);
      const TeamRecord stored = StoredTeam(team);
      int onRoster = 0;
      for (int s = 1; s <= 50; ++s) onRoster += stored.RosterPlayers[s] == player;
      EXPECT_EQ(onRoster, 1);
    }
  EXPECT_EQ(Reg().PickTeam(2, 4), human);  // the loop's second round reverses the order
  EXPECT_EQ(taken.size(), 12u);
  // Nothing went to the signing log.
  EXPECT_EQ(Drafts().DraftTakenLog[1].TakenPlayers(1, 1), 0);
  EXPECT_EQ(Program().DraftStartTeam, 0);
}

TEST_F(DraftWindowTest, AComputerTeamWithoutACandidateStopsTheDraftWithOneMessage) {
  Settings().DraftRounds = 1;
  Settings().DraftMode = DraftModeRoundByRound;
  ASSERT_EQ(RandomDraftOrder(built.TeamNumbers, OrderStyleStandard), "");
  for (int t : built.TeamNumbers) Settings().GmSettings(t, 0) = ManagerComputer;
  SaveDraftFiles();
  Rules().DraftAgeMax = 1;  // nobody is eligible
  WithWindow([&](QVDRAFTFORM& w) {
    EXPECT_EQ(w.Grid.Rows(), 1);
    for (int press = 1; press <= 2; ++press) {
      w.ContinueCommand.UserClick();
      EXPECT_EQ(host.messages.size(), static_cast<std::size_t>(press));
      EXPECT_EQ(host.messages.back().prompt, "No Player Selected!");
      EXPECT_EQ(host.beeps, press);  // the placing of no player beeps
      EXPECT_EQ(w.DraftRound, 1);
      EXPECT_EQ(w.DraftPick, 1);
      EXPECT_FALSE(w.DraftCommand.Enabled());
    }
  });
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(Reg().PickPlayer(1, k), 0);
}

// A draft of computer teams only runs to its end in one press; each pick
// turns "&Draft" off, and the last one is left selected. A press that makes
// no pick leaves the button as it was.
TEST_F(DraftWindowTest, ComputerPicksToTheEndTurnDraftOff) {
  Settings().DraftRounds = 1;
  Settings().DraftMode = DraftModeRoundByRound;
  ASSERT_EQ(RandomDraftOrder(built.TeamNumbers, OrderStyleStandard), "");
  for (int t : built.TeamNumbers) Settings().GmSettings(t, 0) = ManagerComputer;
  SaveDraftFiles();
  WithWindow([&](QVDRAFTFORM& w) {
    ASSERT_TRUE(w.DraftCommand.Enabled());
    w.ContinueCommand.UserClick();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Round-By-Round Draft Is Complete!"});
    EXPECT_FALSE(w.DraftCommand.Enabled());
    const int last = Reg().PickPlayer(1, static_cast<int>(built.TeamNumbers.size()));
    ASSERT_GT(last, 0);
    EXPECT_EQ(w.SelectedPlayer, last);
    w.DraftOption[DraftModeRoundByRound].UserClick();  // turns it on again
    w.ContinueCommand.UserClick();
    EXPECT_EQ(host.messages.size(), 2u);
    EXPECT_TRUE(w.DraftCommand.Enabled());
  });
}

// A human team first on the clock: the press makes no pick, so the list is
// left as the user sorted it; a computer pick before it redraws the list.
TEST_F(DraftWindowTest, ContinueRedrawsTheListOnlyAfterAComputerPick) {
  Settings().DraftRounds = 1;
  Settings().DraftMode = DraftModeRoundByRound;
  ASSERT_EQ(RandomDraftOrder(built.TeamNumbers, OrderStyleStandard), "");
  for (int t : built.TeamNumbers) Settings().GmSettings(t, 0) = ManagerHuman;
  SaveDraftFiles();
  auto order = [](const QVDRAFTFORM& w) {
    std::vector<std::string> rows;
    for (int r = 1; r < w.Grid.Rows(); ++r) rows.push_back(w.Grid.TextMatrix(r, 0));
    return rows;
  };
  WithWindow([&](QVDRAFTFORM& w) {
    ASSERT_GT(w.Grid.Rows(), 3);
    PressHeader(w, 4, ui::vbLeftButton);
    PressHeader(w, 4, ui::vbLeftButton);  // "Age" ascending
    const std::vector<std::string> sorted = order(w);
    w.ContinueCommand.UserClick();
    EXPECT_TRUE(w.DraftCommand.Enabled());
    EXPECT_EQ(order(w), sorted);
    // The first team on the clock goes to the computer: its pick leaves the
    // list at the next press.
    Settings().GmSettings(Reg().PickTeam(1, 1), 0) = ManagerComputer;
    w.ContinueCommand.UserClick();
    const int taken = Reg().PickPlayer(1, 1);
    ASSERT_GT(taken, 0);
    EXPECT_EQ(RowOf(w, taken), -1);
    EXPECT_EQ(static_cast<int>(order(w).size()), static_cast<int>(sorted.size()) - 1);
    // He is now the selection: "&Draft" and "Delete" refuse him, so he
    // stays with the team that drafted him.
    EXPECT_EQ(w.SelectedPlayer, taken);
    const int drafter = Reg().PickTeam(1, 1);
    host.messages.clear();
    w.DraftCommand.UserClick();
    EXPECT_EQ(Messages(), std::vector<std::string>{"No Player Selected!"});
    EXPECT_EQ(Reg().PickPlayer(1, 2), 0);
    w.Command8.UserClick();
    EXPECT_EQ(host.messages.back().prompt, "You must specify a player!");
    EXPECT_EQ(ReadPlayerRecord(taken).TeamCode, drafter);
    EXPECT_EQ(w.Pool().Entries[static_cast<std::size_t>(taken)].TeamCode, drafter);
  });
}

TEST_F(DraftWindowTest, ManualDraftValidatesLogsAndRefusesStalePicks) {
  WithWindow([&](QVDRAFTFORM& w) {
    w.DraftCommand.UserClick();
    EXPECT_EQ(host.messages.back().prompt, "You must specify a team!");
    w.Command5.UserClick();
    EXPECT_EQ(host.messages.back().prompt, "You must specify a team!");
    w.TeamList.UserSelect(0);
    const int team = w.SortedTeams[0];
    EXPECT_EQ(Program().DraftStartTeam, team);
    EXPECT_EQ(Program().CurrentTeam, team);
    w.DraftCommand.UserClick();
    EXPECT_EQ(host.messages.back().prompt, "You must specify a player!");
    // The computer's suggestion for the team is shown and drafted.
    w.Command5.UserClick();
    const int suggested = w.SuggestedPlayer;
    ASSERT_GT(suggested, 0);
    EXPECT_EQ(w.SelectedPlayer, suggested);
    w.DraftCommand.UserClick();
    EXPECT_EQ(ReadPlayerRecord(suggested).TeamCode, team);
    EXPECT_EQ(RowOf(w, suggested), -1);
    EXPECT_EQ(Drafts().DraftTakenLog[1].TakenPlayers(1, 1), team);
    EXPECT_EQ(Drafts().DraftTakenLog[1].TakenPlayers(1, 2), suggested);

    // Round by round never continued (round and pick 0): the player goes to
    // the team, then the message; nothing reaches a register or the log.
    w.DraftOption[DraftModeRoundByRound].UserClick();
    w.Grid.UserClickCell(1, 1);
    const int player = w.SelectedPlayer;
    ASSERT_GT(player, 0);
    ASSERT_EQ(w.DraftRound, 0);
    w.DraftCommand.UserClick();
    EXPECT_EQ(host.messages.back().prompt,
              "You must specify the number of rounds and drafting order for a round by round draft.");
    EXPECT_EQ(ReadPlayerRecord(player).TeamCode, team);
    EXPECT_EQ(Drafts().DraftTakenLog[1].TakenPlayers(2, 1), 0);
    // The choice is not saved by its click: the draft files reload when the
    // draft window comes back to the front, and the saved manual draft shows.
    host.modalScripts["QvCsv"] = [](ui::Form& f) { f.Hide(); };
    w.CsvCommand.UserClick();
    EXPECT_TRUE(w.DraftOption[DraftModeManual].Value());
    EXPECT_EQ(Settings().DraftMode, DraftModeManual);
    w.DraftOption[DraftModeRoundByRound].UserClick();
    EXPECT_EQ(Settings().DraftMode, DraftModeRoundByRound);
    w.DraftOption[DraftModeManual].UserClick();
  });
  // The log as saved: the manual signing.
  ResetDrafts();
  LoadDraftFiles();
  EXPECT_GT(Drafts().DraftTakenLog[1].TakenPlayers(1, 2), 0);
  EXPECT_EQ(Drafts().DraftTakenLog[1].TakenPlayers(2, 1), 0);
  EXPECT_EQ(Settings().DraftMode, DraftModeManual);
}

TEST_F(DraftWindowTest, DeletePartialPlayersAsksOnceAndLooksOnlyAtThePool) {
  // Records 1..20 are the first team's players; the free agents follow.
  const long fa = built.Players - built.FreeAgents + 1;
  FreeAgent(fa, "Ivo", "Marrow", 2018, 20);
  FreeAgent(fa + 1, "Ivo", "Marrow", 2018, 40);
  FreeAgent(fa + 2, "Ivo", "Marrow", 2018, 60);
  FreeAgent(fa + 3, "Ivo", "Marrow", 2017, 10);  // another season of his
  FreeAgent(fa + 4, "Kel", "Tarn", 2018, 40);
  FreeAgent(fa + 5, "Kel", "Tarn", 2018, 40);  // equal games: both stay
  // A rostered namesake with fewer games is no pool entry.
  PlayerRecord rostered = ReadPlayerRecord(1);
  const int rosteredTeam = rostered.TeamCode;
  rostered.FirstName = "Ivo", rostered.LastName = "Marrow", rostered.SeasonYear = 2018, rostered.Age = 25;
  rostered.SeasonStats[1].GamesPlayed = 5;
  WritePlayerRecord(rostered);
  // A rostered full-season record still counts: the pool's partial record
  // of that season goes.
  FreeAgent(fa + 6, "Ode", "Brask", 2018, 30);
  PlayerRecord rosteredFull = ReadPlayerRecord(2);
  const int rosteredFullTeam = rosteredFull.TeamCode;
  rosteredFull.FirstName = "Ode", rosteredFull.LastName = "Brask", rosteredFull.SeasonYear = 2018, rosteredFull.Age = 25;
  rosteredFull.SeasonStats[1].GamesPlayed = 70;
  WritePlayerRecord(rosteredFull);
  // One game fewer is enough.
  FreeAgent(fa + 7, "Uma", "Lind", 2018, 59);
  FreeAgent(fa + 8, "Uma", "Lind", 2018, 60);

  WithWindow([&](QVDRAFTFORM& w) {
    EXPECT_EQ(PartialSeasonRecords(w.Pool()), (std::vector<int>{static_cast<int>(fa), static_cast<int>(fa + 1),
                                                                static_cast<int>(fa + 6), static_cast<int>(fa + 7)}));
    // No at the question changes nothing.
    host.answers = {ui::vbNo};
    w.DELETEPARTIALPLAYERS.UserClick();
    EXPECT_EQ(ReadPlayerRecord(fa).TeamCode, PlayerTeamCode::FreeAgent);
    EXPECT_GT(RowOf(w, static_cast<int>(fa)), 0);
    // Yes: the one question, then the partial records go.
    host.answers = {ui::vbYes};
    w.DELETEPARTIALPLAYERS.UserClick();
    EXPECT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(RowOf(w, static_cast<int>(fa)), -1);
    EXPECT_GT(RowOf(w, static_cast<int>(fa + 2)), 0);
  });
  EXPECT_EQ(host.messages.front().prompt,
            "Delete All Partail Season Player Records For Players Who Played With Multiple Teams?");
  EXPECT_EQ(ReadPlayerRecord(fa).TeamCode, 0);
  EXPECT_EQ(ReadPlayerRecord(fa + 1).TeamCode, 0);
  for (long n : {fa + 2, fa + 3, fa + 4, fa + 5}) EXPECT_EQ(ReadPlayerRecord(n).TeamCode, PlayerTeamCode::FreeAgent);
  EXPECT_EQ(ReadPlayerRecord(fa + 6).TeamCode, 0);
  EXPECT_EQ(ReadPlayerRecord(fa + 7).TeamCode, 0);
  EXPECT_EQ(ReadPlayerRecord(fa + 8).TeamCode, PlayerTeamCode::FreeAgent);
  EXPECT_EQ(ReadPlayerRecord(1).TeamCode, rosteredTeam);
  EXPECT_EQ(ReadPlayerRecord(2).TeamCode, rosteredFullTeam);
}

// Activation repairs the draft log's choices: a pause of 0 or above 3 is
// "After Draft", a draft mode other than 1 or 2 is "Manual Draft"; "&Ok"
// stores what the window shows.
TEST_F(DraftWindowTest, ActivationRepairsThePauseAndTheDraftMode) {
  struct Case {
    int pause, wantPause, mode, wantMode;
  };
  const Case cases[] = {{0, 3, 0, 1}, {1, 1, 1, 1}, {3, 3, 2, 2}, {4, 3, 3, 1}, {7, 3, 0, 1}};
  for (const Case& c : cases) {
    ResetDraftWindow();
    LoadDraftFiles();
    Settings().PauseMode = static_cast<Byte>(c.pause);
    Settings().DraftMode = static_cast<Byte>(c.mode);
    SaveDraftFiles();
    WithWindow([&](QVDRAFTFORM& w) {
      for (int k = 1; k <= 3; ++k) EXPECT_EQ(w.PauseOption[k].Value(), k == c.wantPause) << c.pause << " " << k;
      for (int k = 1; k <= 2; ++k) EXPECT_EQ(w.DraftOption[k].Value(), k == c.wantMode) << c.mode << " " << k;
      EXPECT_EQ(w.ContinueCommand.Enabled(), c.wantMode == 2) << c.mode;
      EXPECT_EQ(w.TeamList.Enabled(), c.wantMode == 1) << c.mode;
    });
    ResetDrafts();
    LoadDraftFiles();
    EXPECT_EQ(Settings().PauseMode, c.wantPause) << c.pause;
    EXPECT_EQ(Settings().DraftMode, c.wantMode) << c.mode;
  }
}

TEST_F(DraftWindowTest, DeleteAsksTwiceAndViewOpensTheCardOnACopy) {
  std::vector<players::CardContext> cards;
  // The view writes no draft file: once it is over the draft files are read
  // back, so a change not yet saved is gone and the file's value is there.
  players::SetPlayerCardWindow([&](const players::CardContext& c) { cards.push_back(c); });
  WithWindow([&](QVDRAFTFORM& w) {
    w.Command8.UserClick();
    EXPECT_EQ(host.messages.back().prompt, "You must specify a player!");
    w.Command4.UserClick();
    EXPECT_EQ(host.messages.back().prompt, "You must specify a player!");
    w.Grid.UserClickCell(1, 1);
    const int entry = w.SelectedPlayer;
    ASSERT_GT(entry, 0);
    const int saved = league::Drafts().DraftGrid[1].PickTeam(1, 1);
    league::Drafts().DraftGrid[1].PickTeam(1, 1) = static_cast<league::Byte>(saved + 7);  // not yet in the files
    league::Program().FormModeA = 4;  // an earlier window's list: the card gets none
    w.Command4.UserClick();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(league::Program().FormModeA, 1);
    EXPECT_EQ(league::Drafts().DraftGrid[1].PickTeam(1, 1), saved);
    EXPECT_EQ(cards[0].Opener, players::CardOpener::Draft);
    // The copy: roster slot 51 of team slot 1, through "TEMPPLAYER".
    EXPECT_EQ(cards[0].TeamSlot, 1);
    EXPECT_EQ(cards[0].RosterSlot, 51);
    EXPECT_EQ(league::Pack(teams::Slots().GamePlayers(1, 51)), league::Pack(w.Pool().Entries[entry]));
    {
      league::RecordFile scratch(league::ProgramFile("TEMPPLAYER"), league::PlayerRecordLength);
      EXPECT_EQ(scratch.Get<league::PlayerRecord>(1).LastName.str(), w.Pool().Entries[entry].LastName.str());
    }

    const std::string name = TrimText(w.Pool().Entries[entry].ShortName.str());
    host.answers = {ui::vbYes, ui::vbNo};
    w.Command8.UserClick();
    EXPECT_EQ(host.messages.back().prompt, "Please Confirm..Delete " + name + "?");
    EXPECT_GT(RowOf(w, entry), 0);
    EXPECT_EQ(ReadPlayerRecord(entry).TeamCode, PlayerTeamCode::FreeAgent);
    host.answers = {ui::vbYes, ui::vbYes};
    w.Command8.UserClick();
    EXPECT_EQ(RowOf(w, entry), -1);
    EXPECT_EQ(ReadPlayerRecord(entry).TeamCode, 0);
  });
}

// "  Toi" shows the whole minutes nearest the seconds on ice, half a minute
// rounding up, in the basic display and the statistics one.
TEST_F(DraftWindowTest, TimeOnIceShowsTheNearestWholeMinute) {
  struct Case {
    int seconds;
    const char* minutes;
  } cases[] = {{0, "0"}, {29, "0"}, {30, "1"}, {89, "1"}, {90, "2"}, {3629, "60"}, {3630, "61"}};
  const long first = built.Players - built.FreeAgents + 1;
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    const long n = first + static_cast<long>(k);
    const std::string last = "Case" + std::string(1, static_cast<char>('A' + k));
    FreeAgent(n, "Toi", last.c_str(), 2018, 1);
    PlayerRecord p = ReadPlayerRecord(n);
    p.SeasonStats[1].TimeOnIce = cases[k].seconds;
    WritePlayerRecord(p);
  }
  WithWindow([&](QVDRAFTFORM& w) {
    for (int display : {0, 2}) {
      w.DisplayList.UserSelect(display);
      const int column = display == 0 ? 10 : 17;
      ASSERT_EQ(w.HeaderGrid.TextMatrix(0, column), "  Toi");
      for (std::size_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE(std::to_string(cases[k].seconds) + " s, display " + std::to_string(display));
        const int row = RowOf(w, static_cast<int>(first + static_cast<long>(k)));
        ASSERT_GT(row, 0);
        EXPECT_EQ(w.Grid.TextMatrix(row, column), cases[k].minutes);
      }
    }
  });
}

TEST_F(DraftWindowTest, PanelFiltersSortAndThePoolExports) {
  const long fa = built.Players - built.FreeAgents + 1;
  FreeAgent(fa, "Ann", "=Sum", 2018, 12);
  PlayerRecord p = ReadPlayerRecord(fa);
  p.OffenseRating = 101, p.DefenseRating = 100, p.GoalieRating = 5;
  p.PassingRating = 10, p.SkatingRating = 11, p.PenaltyKillRating = 0, p.DurabilityRating = 14;
  p.SalaryValue = 99999;
  p.PositionFlags = {};
  p.PositionFlags[1] = p.PositionFlags[2] = 1;
  WritePlayerRecord(p);
  WithWindow([&](QVDRAFTFORM& w) {
    // Before any click the rows stand in descending pool order.
    EXPECT_EQ(w.Grid.TextMatrix(1, 0), std::to_string(built.Players));
    const int row = RowOf(w, static_cast<int>(fa));
    ASSERT_GT(row, 0);
    EXPECT_EQ(w.Grid.TextMatrix(row, 1), "=Sum,Ann");
    EXPECT_EQ(w.Grid.TextMatrix(row, 3), "LW C");
    EXPECT_EQ(w.Grid.TextMatrix(row, 12), "10+");
    EXPECT_EQ(w.Grid.TextMatrix(row, 13), "10.0");
    EXPECT_EQ(w.Grid.TextMatrix(row, 14), "0.5");
    w.Grid.UserClickCell(row, 1);
    EXPECT_EQ(w.PlayerFrame.Caption(), "Ann =Sum LW C");
    EXPECT_EQ(w.RatingsGrid.TextMatrix(1, 1), "10+");
    EXPECT_EQ(w.RatingsGrid.TextMatrix(8, 1), "10");
    EXPECT_EQ(w.RatingsGrid.TextMatrix(14, 1), "0.5");
    EXPECT_EQ(w.RatingsGrid.TextMatrix(2, 1), "10");
    EXPECT_EQ(w.RatingsGrid.TextMatrix(6, 1), "10+");
    EXPECT_EQ(w.RatingsGrid.TextMatrix(12, 1), "         -");
    EXPECT_EQ(w.RatingsGrid.TextMatrix(17, 1), "14");
    w.Pool().Entries[static_cast<std::size_t>(fa)].PenaltyKillRating = 4;  // no mark for 4
    w.DisplayPlayer();
    EXPECT_EQ(w.RatingsGrid.TextMatrix(12, 0), "Penalty Kill");
    EXPECT_EQ(w.RatingsGrid.TextMatrix(12, 1), "");

    // Name search and the year boxes.
    w.SearchText.UserEdit("=su");
    EXPECT_EQ(w.Grid.Rows(), 2);
    w.SearchText.UserEdit(" =su");
    EXPECT_EQ(w.Grid.Rows(), 1);
    w.SearchText.UserEdit("");
    w.FirstYearText.UserEdit("2019");
    w.Command6.UserClick();
    EXPECT_EQ(w.Grid.Rows(), 1);
    w.FirstYearText.UserEdit("1869");
    w.Command6.UserClick();
    EXPECT_EQ(w.Grid.Rows(), 1 + built.FreeAgents);
    // The year boxes take 1870 to 2100 and set no limit outside them.
    struct YearBox {
      ui::TextBox* box;
      const char* text;
      bool none;
    };
    const YearBox years[] = {{&w.LastYearText, "1870", true}, {&w.LastYearText, "1869", false},
                             {&w.FirstYearText, "2100", true}, {&w.FirstYearText, "2101", false}};
    for (const YearBox& y : years) {
      y.box->UserEdit(y.text);
      w.Command6.UserClick();
      EXPECT_EQ(w.Grid.Rows(), y.none ? 1 : 1 + built.FreeAgents) << y.text;
      y.box->UserEdit("");
    }
    w.PositionList.UserSelect(4);  // "Goalies"
    for (int r = 1; r < w.Grid.Rows(); ++r) EXPECT_NE(w.Grid.TextMatrix(r, 3).find('G'), std::string::npos);
    w.PositionList.UserSelect(0);
    // The other two displays: the ratings and more of the statistics.
    w.DisplayList.UserSelect(1);
    EXPECT_EQ(Settings().DisplayChoice, 1);
    ASSERT_EQ(w.Grid.Cols(), 19);
    EXPECT_EQ(w.HeaderGrid.TextMatrix(0, 5), "  Off");
    EXPECT_EQ(w.Grid.TextMatrix(RowOf(w, static_cast<int>(fa)), 5), "10+");
    EXPECT_EQ(w.Grid.TextMatrix(RowOf(w, static_cast<int>(fa)), 10), "10+");  // skating 11
    w.DisplayList.UserSelect(2);
    ASSERT_EQ(w.Grid.Cols(), 19);
    EXPECT_EQ(w.HeaderGrid.TextMatrix(0, 5), "  GP");
    EXPECT_EQ(w.Grid.TextMatrix(RowOf(w, static_cast<int>(fa)), 5), "12");
    w.DisplayList.UserSelect(0);

    // The salary column and its sort by the plain value.
    w.SalaryCheck.UserClick();
    ASSERT_EQ(w.SalaryColumn, 16);
    EXPECT_EQ(w.HeaderGrid.TextMatrix(0, 16), "     Salary");
    EXPECT_EQ(w.Grid.TextMatrix(RowOf(w, static_cast<int>(fa)), 16), "99,999,000");
    PressHeader(w, 16, ui::vbLeftButton);
    EXPECT_EQ(w.Sort.SortColumn, 17);
    EXPECT_EQ(w.Sort.SortDirection, 2);
    EXPECT_EQ(w.Grid.TextMatrix(1, 0), std::to_string(fa));
    PressHeader(w, 16, ui::vbLeftButton);
    EXPECT_EQ(w.Sort.SortDirection, 1);
    // Any button sorts; the middle and right ones by the column highlighted
    // (the salary), not the one under the pointer.
    PressHeader(w, 4, ui::vbMiddleButton);
    EXPECT_EQ(w.Sort.SortColumn, 17);
    EXPECT_EQ(w.Sort.SortDirection, 2);
    EXPECT_EQ(w.Grid.TextMatrix(1, 0), std::to_string(fa));
    PressHeader(w, 4, ui::vbRightButton);
    EXPECT_EQ(w.Sort.SortColumn, 17);
    EXPECT_EQ(w.Sort.SortDirection, 1);

    // The pool list report and the CSV export.
    w.Command7.UserClick();
    EXPECT_EQ(Program().ReportKind, "DATABASE");
    const std::vector<std::string> lines = ReportFile();
    ASSERT_EQ(static_cast<int>(lines.size()), 1 + w.Grid.Rows());
    EXPECT_EQ(lines[0].substr(0, 19), "All Players     Pos");
    {
      // Heading and body columns: the width is the column's twips / 100, 11
      // for the last two; headings keep their last characters, body cells
      // stand right, the position cell left in 6.
      const int cols = w.Grid.Cols();
      const auto widthOf = [&](int c) {
        return c >= cols - 2 ? 11u : static_cast<std::size_t>(RoundHalfEven(w.Grid.ColWidth(c) / 100.0));
      };
      const auto last = [](const std::string& t, std::size_t n) { return n >= t.size() ? t : t.substr(t.size() - n); };
      std::string head = w.HeaderGrid.TextMatrix(0, 1).substr(0, 13);
      head.resize(16, ' ');
      head += "Pos   ";
      for (int c = 3; c < cols; ++c) head += last(std::string(10, ' ') + w.HeaderGrid.TextMatrix(0, c), widthOf(c));
      EXPECT_EQ(lines[0], head);
      const int r = RowOf(w, static_cast<int>(fa));
      std::string body = w.Grid.TextMatrix(r, 1).substr(0, 12);
      body.resize(16, ' ');
      body += (Trim(w.Grid.TextMatrix(r, 2)) + std::string(10, ' ')).substr(0, 6);
      for (int c = 3; c < cols; ++c) body += last(std::string(13, ' ') + Trim(w.Grid.TextMatrix(r, c)), widthOf(c));
      EXPECT_EQ(lines[static_cast<std::size_t>(r) + 1], body);
    }
    bool csvShown = false;
    host.modalScripts["QvCsv"] = [&](ui::Form& f) {
      csvShown = true;
      const std::vector<std::string> csv = reports::CsvLines(static_cast<reports::QvCsv&>(f).Grid);
      ASSERT_EQ(static_cast<int>(csv.size()), w.Grid.Rows());
      bool neutralised = false;
      for (const std::string& line : csv) neutralised = neutralised || line.find("'=Sum,Ann") != std::string::npos;
      EXPECT_TRUE(neutralised);
      f.Hide();
    };
    w.CsvCommand.UserClick();
    EXPECT_TRUE(csvShown);
    w.DisplayList.UserSelect(1);
  });
  // A new window opens on the display chosen last.
  ResetDraftWindow();
  WithWindow([&](QVDRAFTFORM& w) {
    EXPECT_EQ(w.DisplayList.Text(), "Ratings");
    EXPECT_EQ(w.HeaderGrid.TextMatrix(0, 5), "  Off");
  });
}

}  // namespace
