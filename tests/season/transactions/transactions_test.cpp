// The transactions window over the demo league, driven through its
// controls: the lists, the availability edits and their save on exit, and
// the roster commands with their messages, every result read back from the
// league's files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "league/record_file.h"
#include "league/setup_file.h"
#include "players/card_entry.h"
#include "players/editor_entry.h"
#include "players/windows/editors/player_editor_window.h"
#include "season/transactions/transactions_window.h"
#include "season/team_lists.h"
#include "season/season_fixture.h"
#include "teams/trades/player_trade.h"
#include "teams/record_numbers.h"
#include "teams/team_slots.h"
#include "teams/player_import_frame.h"

using namespace league;
using namespace season;
namespace fs = std::filesystem;

namespace {

// The first team offered for a trade that is not the player's own.
int OtherTeam(int team) {
  for (int t : teams::TradeTeams())
    if (t != team) return t;
  // 0 means no second team is offered. The trade test indexes rosters with the result, so it needs
  // a league with at least two trade teams.
  return 0;
}

// Each test drives a real QvTransactions, but the windows it would open are replaced by a link
// that only notes their names in opened. Tests that need the other window to act put their own
// function in the link. Results are checked on three levels: the window's controls, the roster
// slots in memory (side 1), and the records read back from the files.
class TransactionsTest : public season_test::DemoLeagueTest {
 protected:
  void SetUp() override {
    DemoLeagueTest::SetUp();
    TransactionsLinks().OpenWindow = [this](const std::string& name) { opened.push_back(name); };
  }
  void TearDown() override {
    // The link outlives the test, and the functions put in it capture the fixture or a test's
    // locals, so it has to be emptied before those are gone.
    TransactionsLinks().OpenWindow = nullptr;
    DemoLeagueTest::TearDown();
  }
  // Opens the teams file anew on each call, so the answer is what has been written and not what
  // Teams() holds in memory.
  static TeamRecord StoredTeam(int team) {
    RecordFile file(LeagueFile(TeamsFileName), TeamRecordLength);
    return file.Get<TeamRecord>(team);
  }
  // The list's roster slots, row 0 first (entries 1..FormModeA).
  static std::vector<int> Rows(const QvTransactions& w) {
    // Entry 0 of the table is skipped: with FormModeA at 3, entries 1, 2 and 3 become rows 0, 1
    // and 2. With FormModeA at 0 both ends meet and the result is empty.
    return {w.RosterSlotTable.begin() + 1, w.RosterSlotTable.begin() + 1 + w.FormModeA};
  }
  // The row of the player in roster slot k.
  static int RowOf(const QvTransactions& w, int slot) {
    for (std::size_t r = 0; r < Rows(w).size(); ++r)
      if (Rows(w)[r] == slot) return static_cast<int>(r);
    // Tests also use -1 as proof that a player has left the list. They hold on to the slot and ask
    // for the row again, since a row moves when the list is rebuilt and a slot does not.
    return -1;
  }
  // SortedTeams is in list order, so the list row is its index. A team must be selected, because a
  // ListIndex of -1 is no valid index here.
  int Team(const QvTransactions& w) const { return w.SortedTeams[static_cast<std::size_t>(w.TeamList.ListIndex())]; }
  std::vector<std::string> opened;
};

TEST(TransactionLineTest, FieldsOfAPlayerLine) {
  PlayerRecord p;
  p.LastName = "Andersby";
  p.FirstName = "Tomas";
  // Four flags give only the two letters "F D", so several positions share a letter; flag 5 alone
  // gives "G" below.
  p.PositionFlags[1] = p.PositionFlags[2] = p.PositionFlags[3] = p.PositionFlags[4] = 1;
  p.SeasonStats[StatSetReal].GamesPlayed = 10;
  // 10200 + 300 is 10500 seconds, over 10 games 1050 seconds each. The half minute decides the
  // expected text: cutting it off would show 17, rounding shows 18.
  p.SeasonStats[StatSetReal].TimeOnIce = 10 * 60 * 17 + 300;  // 17.5 minutes a game
  const std::string line = TransactionPlayerLine(p);
  EXPECT_EQ(line, "A Andersby, Tomas           F D       10    18");
  // The fields are fixed columns: games end at column 40 and minutes at column 46, in this line as
  // in the one for the inactive goalie.
  EXPECT_EQ(line.size(), 46u);
  p.InactiveFlag = PlayerInactive;
  // With no games there is nothing to divide the ice time by, and the line must still come out
  // with 0 minutes.
  p.SeasonStats[StatSetReal] = StatLine{};
  p.PositionFlags = {};
  p.PositionFlags[5] = 1;
  EXPECT_EQ(TransactionPlayerLine(p), "  Andersby, Tomas           G          0     0");
}

// A double click shows the card on the row's player, with this window's
// list (name order, not slot order) as the card's player list.
TEST_F(TransactionsTest, ADoubleClickOpensTheCardWithThisWindowsList) {
  QvTransactions w;
  w.Show();
  const std::vector<int> rows = Rows(w);
  ASSERT_GE(rows.size(), 3u);
  // If the name order happened to equal the slot order, the test could not tell which of the two
  // the card was given.
  ASSERT_FALSE(std::is_sorted(rows.begin(), rows.end()));
  std::vector<int> cardList;
  int cardSlot = 0, cardSide = 0;
  players::SetPlayerCardWindow([&](const players::CardContext& c) {
    cardSlot = c.RosterSlot;
    cardSide = c.TeamSlot;
    // Read from Program() while the card is open, because the shared table is where the card finds
    // its list; the window's own table is compared with it afterwards.
    cardList.assign(Program().RosterSlotTable.begin() + 1, Program().RosterSlotTable.begin() + 1 + Program().FormModeA);
  });
  w.PlayerList.SetListIndex(2);
  w.PlayerList.UserDblClick();
  // The function refers to this test's locals, so it is taken out before they go.
  players::SetPlayerCardWindow(nullptr);
  EXPECT_EQ(cardSide, 1);
  EXPECT_EQ(cardSlot, rows[2]);
  EXPECT_EQ(cardList, rows);
  EXPECT_EQ(w.PlayerList.ListIndex(), 2);  // its selection back once the card is closed
}

TEST_F(TransactionsTest, ListsAndSummaryOfTheFirstTeam) {
  QvTransactions w;
  w.Show();
  ASSERT_EQ(w.TeamList.ListCount(), static_cast<int>(built.TeamNumbers.size()));
  EXPECT_EQ(w.TeamList.ListIndex(), 0);
  const int team = Team(w);
  EXPECT_EQ(Program().CurrentTeam, team);
  const int players = static_cast<int>(Rows(w).size());
  ASSERT_GT(players, 0);
  EXPECT_EQ(w.PlayerList.ListCount(), players);
  // The active players are counted from the slots themselves, so the caption is checked against
  // the records and not against the list's own marks.
  int active = 0;
  for (int slot : Rows(w)) active += teams::SlotPlayer(1, slot).InactiveFlag == PlayerActive ? 1 : 0;
  EXPECT_EQ(w.RosterLabel.Caption(), "  " + Trim(Teams().LeagueTeams[team].City.view()) + "       Players: " +
                                         std::to_string(players) + " (" + std::to_string(active) + " Active)  ");
  // Comparing the two truths catches both errors: an active player without the "A " mark and an
  // inactive one with it.
  for (int r = 0; r < players; ++r)
    EXPECT_EQ(w.PlayerList.List(r).substr(0, 2) == "A ",
              teams::SlotPlayer(1, Rows(w)[static_cast<std::size_t>(r)]).InactiveFlag == PlayerActive);
  EXPECT_EQ(w.Frame1.Caption(), "Select A Player To Edit");
  EXPECT_FALSE(w.ReleaseCommand.Enabled());
  EXPECT_FALSE(w.Frame2.Enabled());
  // The list is in last-name-then-first-name order.
  for (std::size_t r = 1; r < Rows(w).size(); ++r) {
    const PlayerRecord& a = teams::SlotPlayer(1, Rows(w)[r - 1]);
    const PlayerRecord& b = teams::SlotPlayer(1, Rows(w)[r]);
    // Equal keys are allowed, since two players may share a full name.
    EXPECT_LE(Trim(a.LastName.view()) + Trim(a.FirstName.view()), Trim(b.LastName.view()) + Trim(b.FirstName.view()));
  }
  // Twelve months and a leading "None". In these lists the row is the stored value, so row 0
  // stores 0 and row 7 stores 7. StartMonthList has no "None" and only 12 entries, so there row 0
  // stores 1.
  EXPECT_EQ(w.InactiveStartMonth[5].ListCount(), 13);
  EXPECT_EQ(w.InactiveStopDay[1].ListCount(), 32);
  // With no player highlighted the availability lists stand at their
  // defaults: December 1 to June 31.
  const std::pair<const ui::ComboBox*, std::string> defaults[] = {
      {&w.StartMonthList, "December"}, {&w.StartDayList, " 1"}, {&w.EndMonthList, "June"}, {&w.EndDayList, " 31"}};
  for (const auto& [list, text] : defaults) EXPECT_EQ(list->List(list->ListIndex()), text);
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(w.InactiveStopDay[k].List(w.InactiveStopDay[k].ListIndex()), "None");
  // Showing it again builds each list once.
  w.Hide();
  w.Show();
  EXPECT_EQ(w.InactiveStartMonth[5].ListCount(), 13);
  EXPECT_EQ(w.StartMonthList.ListCount(), 12);
}

// A team without players, the crossed colours, the name keys joined without
// a separator, and a stored month of 0.
TEST_F(TransactionsTest, EmptyTeamColoursKeysAndUnsetMonths) {
  // The window lists its teams in this same order, so sorted[0] will be row 0 and sorted[1] row 1.
  const std::vector<int> sorted = SortedTeamsByName();
  ASSERT_GE(sorted.size(), 2u);
  const int empty = sorted[0], second = sorted[1];
  TeamRecord& look = Teams().LeagueTeams[empty];
  look.HomeForeColor = ui::vbBlack;
  look.HomeBackColor = ui::vbYellow;
  // The colours go to the file as well as to memory, so they survive if the window reads the team
  // again.
  RecordFile(LeagueFile(TeamsFileName), TeamRecordLength).Put(empty, look);
  // The team is emptied through its players' records only. Its roster slots keep their numbers,
  // which also shows that a slot counts for the list only while the player's own TeamCode names
  // the team.
  for (int k = 1; k <= 50; ++k)
    if (const long n = look.RosterPlayers[k]; n > 0) {
      PlayerRecord p = ReadPlayerRecord(n);
      p.TeamCode = PlayerTeamCode::FreeAgent;
      WritePlayerRecord(p);
    }
  std::vector<long> own;
  // A roster number alone does not make a player the team's own, so the record's TeamCode is
  // checked too; renaming someone the list leaves out would prove nothing.
  for (int k = 1; k <= 50; ++k)
    if (const long n = Teams().LeagueTeams[second].RosterPlayers[k]; n > 0 && ReadPlayerRecord(n).TeamCode == second)
      own.push_back(n);
  ASSERT_GE(own.size(), 2u);
  // Joined, the keys are "AbZed" and "AbCdAnn". They first differ at the third letter, where C
  // comes before Z, so AbCd is listed first. Sorting by last name alone, or with a blank between
  // the names, would put Ab first.
  const std::pair<const char*, const char*> names[] = {{"Ab", "Zed"}, {"AbCd", "Ann"}};
  for (std::size_t i = 0; i < 2; ++i) {
    PlayerRecord p = ReadPlayerRecord(own[i]);
    p.LastName = names[i].first;
    p.FirstName = names[i].second;
    WritePlayerRecord(p);
  }

  QvTransactions w;
  w.Show();
  ASSERT_EQ(Team(w), empty);
  EXPECT_EQ(w.PlayerList.ListCount(), 0);
  EXPECT_EQ(w.RosterLabel.Caption(), "  " + Trim(look.City.view()) + "       Players: 0 (0 Active)  ");
  for (const ui::Label* l : {&w.RosterLabel, &w.PlayerLabel}) {
    // The team's black on yellow shows as yellow on black: the label's text takes HomeBackColor
    // and its ground takes HomeForeColor.
    EXPECT_EQ(l->ForeColor(), ui::vbYellow);
    EXPECT_EQ(l->BackColor(), ui::vbBlack);
  }

  w.TeamList.UserSelect(1);
  ASSERT_EQ(Team(w), second);
  int abcd = -1, ab = -1;
  for (int r = 0; r < w.PlayerList.ListCount(); ++r) {
    // The first two characters are the availability mark, so the name starts at offset 2.
    if (w.PlayerList.List(r).substr(2, 9) == "AbCd, Ann") abcd = r;
    if (w.PlayerList.List(r).substr(2, 8) == "Ab, Zed ") ab = r;
  }
  ASSERT_GE(abcd, 0);
  ASSERT_GE(ab, 0);
  EXPECT_LT(abcd, ab) << "AbCdAnn before AbZed";
  const int slot = Rows(w)[static_cast<std::size_t>(abcd)];
  // Set before the row is chosen, because choosing it is what fills the date lists from the slot.
  teams::SlotPlayer(1, slot).StartMonth = 0;  // the loader itself never leaves a 0
  w.PlayerList.UserSelect(abcd);
  // A stored month m stands at row m - 1, so 0 leads to -1, which is no selection.
  EXPECT_EQ(w.StartMonthList.ListIndex(), -1) << "a stored 0 chooses no entry";
  w.StartMonthList.UserSelect(0);
  EXPECT_EQ(teams::SlotPlayer(1, slot).StartMonth, 1) << "September";
  // Gives each of the five periods a value other than 0, so the clearing below has something to
  // clear in every one.
  for (int k = 1; k <= 5; ++k) w.InactiveStopMonth[k].UserSelect(k);
  w.Command1.UserClick();
  const PlayerRecord& cleared = teams::SlotPlayer(1, slot);
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(cleared.InactiveStartMonth[k] + cleared.InactiveStartDay[k] + cleared.InactiveStopMonth[k] +
                  cleared.InactiveStopDay[k],
              0);
    EXPECT_EQ(w.InactiveStopMonth[k].List(w.InactiveStopMonth[k].ListIndex()), "None");
  }
}

// Team names sort as blank-padded fields by character code (a blank before
// capitals, capitals before small letters); the list drops trailing blanks only.
TEST_F(TransactionsTest, TeamsSortByTheirPaddedNames) {
  ASSERT_GE(built.TeamNumbers.size(), 3u);
  const char* names[] = {"apes", "Zebras", " Owls"};
  // Only the table in memory is renamed, before the window is shown, so the order checked below
  // comes from Teams() and not from the file.
  for (int k = 0; k < 3; ++k) Teams().LeagueTeams[built.TeamNumbers[static_cast<std::size_t>(k)]].City = names[k];
  QvTransactions w;
  w.Show();
  const int n = w.TeamList.ListCount();
  ASSERT_EQ(n, static_cast<int>(built.TeamNumbers.size()));
  EXPECT_EQ(w.TeamList.List(0), " Owls");
  EXPECT_EQ(w.TeamList.List(n - 1), "apes");
  int zebras = -1;
  for (int r = 0; r < n; ++r)
    if (w.TeamList.List(r) == "Zebras") zebras = r;
  // Only the ends of the list are fixed, since the league may have more teams than the three
  // renamed. A blank is code 32, Z is 90 and a is 97, so Zebras must lie strictly between the
  // other two.
  EXPECT_GE(zebras, 1);
  EXPECT_LT(zebras, n - 1);
  // " Owls" went to the third team built yet is listed first, so the table of team numbers has to
  // be sorted along with the names.
  EXPECT_EQ(w.SortedTeams[0], built.TeamNumbers[2]);
}

TEST_F(TransactionsTest, AvailabilityEditsAreStoredAsChosenAndSavedByATeamDisplayOnly) {
  QvTransactions w;
  w.Show();
  const int team = Team(w);
  const int slot = Rows(w)[0];
  // Edits are checked in two places: the slot shows what the window holds, the record under this
  // number shows what has been saved.
  const long number = teams::SlotPlayer(1, slot).PlayerNumber;
  w.PlayerList.UserSelect(0);
  EXPECT_TRUE(w.Frame2.Enabled());
  EXPECT_TRUE(w.ReleaseCommand.Enabled());
  EXPECT_EQ(w.Frame1.Caption(), Trim(Teams().LeagueTeams[team].City.view()));
  const PlayerRecord before = ReadPlayerRecord(number);
  EXPECT_EQ(teams::SlotPlayer(1, slot).StartMonth, before.StartMonth) << "showing a player changes nothing";
  EXPECT_EQ(teams::SlotPlayer(1, slot).EndDay, before.EndDay);
  EXPECT_EQ(teams::SlotPlayer(1, slot).InactiveStartMonth[1], before.InactiveStartMonth[1]);

  // These two lists have no "None", so the stored month is the row plus one: row 0 stores 1 and
  // row 5 stores 6.
  w.StartMonthList.UserSelect(0);  // September
  w.EndMonthList.UserSelect(5);    // February
  EXPECT_EQ(teams::SlotPlayer(1, slot).StartMonth, 1);
  EXPECT_EQ(teams::SlotPlayer(1, slot).EndMonth, 6);
  // No check orders the dates: a start after the end, a period that stops
  // before it starts, and one with only some parts set are stored as chosen.
  const std::size_t messages = host.messages.size();
  w.StartMonthList.UserSelect(8);  // May, after the February end
  EXPECT_EQ(teams::SlotPlayer(1, slot).StartMonth, 9);
  EXPECT_EQ(w.StartMonthList.ListIndex(), 8);
  w.StartMonthList.UserSelect(0);  // September again
  w.InactiveStartMonth[2].UserSelect(5);  // February 10 .. February 3
  w.InactiveStartDay[2].UserSelect(10);
  w.InactiveStopMonth[2].UserSelect(5);
  w.InactiveStopDay[2].UserSelect(3);
  EXPECT_EQ(teams::SlotPlayer(1, slot).InactiveStopDay[2], 3);
  w.InactiveStartMonth[4].UserSelect(7);  // only its start month
  EXPECT_EQ(teams::SlotPlayer(1, slot).InactiveStartMonth[4], 7);
  EXPECT_EQ(teams::SlotPlayer(1, slot).InactiveStartDay[4], 0);
  EXPECT_EQ(host.messages.size(), messages) << "no message of its own";
  w.InactiveStartMonth[4].UserSelect(0);  // "None" stores 0
  EXPECT_EQ(teams::SlotPlayer(1, slot).InactiveStartMonth[4], 0);
  w.InactiveStopDay[2].UserSelect(20);
  EXPECT_EQ(teams::SlotPlayer(1, slot).InactiveStopDay[2], 20);
  EXPECT_EQ(ReadPlayerRecord(number).InactiveStopDay[2], 0) << "held in the team until it is saved";

  // Exit writes nothing and asks nothing; the next showing reads the team
  // afresh, so the edits are gone.
  const std::size_t beforeExit = host.messages.size();
  w.OKCommand.UserClick();
  EXPECT_FALSE(w.Visible());
  EXPECT_EQ(host.messages.size(), beforeExit);
  // The flag stands at "Y" after leaving, though no edit has reached the file.
  EXPECT_EQ(Program().NewsStale, "Y");
  EXPECT_EQ(ReadPlayerRecord(number).StartMonth, before.StartMonth);
  EXPECT_EQ(ReadPlayerRecord(number).InactiveStopDay[2], before.InactiveStopDay[2]);
  w.Show();
  // Showing the window fills the slot from the file again, which drops the 20 chosen above.
  EXPECT_EQ(teams::SlotPlayer(1, slot).InactiveStopDay[2], before.InactiveStopDay[2]);
  w.PlayerList.UserSelect(RowOf(w, slot));
  w.EndDayList.UserSelect(10);
  w.OKCommand.UserClick();
  w.Show();
  // The End Day edit is lost the same way: neither leaving nor showing the window again writes the
  // slots first.
  EXPECT_EQ(ReadPlayerRecord(number).EndDay, before.EndDay);

  // A team display saves them: choosing the team again.
  w.PlayerList.UserSelect(RowOf(w, slot));
  w.StartMonthList.UserSelect(0);  // September
  w.EndMonthList.UserSelect(5);    // February
  w.InactiveStartDay[2].UserSelect(10);
  // Choosing the row that is already chosen still runs a team display. It must write the slots
  // before it reads the team again; the other way round would overwrite the edits with the old
  // records.
  w.TeamList.UserSelect(w.TeamList.ListIndex());
  PlayerRecord stored = ReadPlayerRecord(number);
  EXPECT_EQ(stored.StartMonth, 1);
  EXPECT_EQ(stored.EndMonth, 6);
  EXPECT_EQ(stored.InactiveStartDay[2], 10);

  // "Clear Inactive Dates" then Active off is saved by the team display it
  // runs.
  w.OKCommand.UserClick();
  w.Show();
  w.PlayerList.UserSelect(RowOf(w, slot));
  w.Command1.UserClick();
  // The clear itself touches only the slot and the lists. It reaches the file with the Active
  // click that follows.
  EXPECT_EQ(w.InactiveStartDay[2].ListIndex(), 0);
  // The click both changes the flag and displays the team again, so the cleared dates and the new
  // flag are saved together without a further choice of team.
  w.ActiveCheck.UserClick();
  EXPECT_EQ(ReadPlayerRecord(number).InactiveFlag, PlayerInactive);
  EXPECT_EQ(ReadPlayerRecord(number).InactiveStartDay[2], 0);
  EXPECT_EQ(w.PlayerList.ListIndex(), RowOf(w, slot)) << "the same player stays highlighted";
  EXPECT_EQ(w.PlayerList.List(RowOf(w, slot)).substr(0, 2), "  ");
  EXPECT_NE(w.RosterLabel.Caption().find("Active)"), std::string::npos);
  const std::size_t messagesBefore = host.messages.size();
  w.OKCommand.UserClick();
  EXPECT_EQ(host.messages.size(), messagesBefore);
}

// The commands' refusals and questions: the message, its title, and that
// nothing changed in the files.
TEST_F(TransactionsTest, MessagesOfTheRosterCommands) {
  // One refusal or question. arrange runs after the window is shown and changes memory only;
  // command then has to raise exactly one message. prompt and title are matched as beginnings, and
  // a leading blank in prompt means the player's short name comes before both.
  struct Case {
    const char* what;
    std::function<void(QvTransactions&, int team)> arrange;
    std::function<void(QvTransactions&)> command;
    std::string prompt, title;
  };
  auto fillRoster = [](QvTransactions&, int team) {
    // Fills both the slots and the team's roster numbers, so the two agree that the roster is
    // full. The numbers 1 to 50 are made up and never saved, so the case must end with LoadTeams.
    for (int k = 1; k <= 50; ++k) {
      PlayerRecord& p = teams::SlotPlayer(1, k);
      p.TeamCode = static_cast<Integer>(team);
      p.PlayerNumber = static_cast<Integer>(k);
      Teams().LeagueTeams[team].RosterPlayers[k] = static_cast<Integer>(k);
    }
  };
  // Full but for a former player who never played: his slot is not taken.
  auto fullButAFormer = [fillRoster](QvTransactions& w, int team) {
    fillRoster(w, team);
    PlayerRecord& former = teams::SlotPlayer(1, 50);
    // The team number plus the base marks him as this team's former player. The command is still
    // refused, so neither that mark nor his lack of replay games frees slot 50 for a new player.
    former.TeamCode = static_cast<Integer>(team + PlayerTeamCode::FormerPlayerBase);
    former.SeasonStats[StatSetReplay].GamesPlayed = 0;
  };
  auto playedFirst = [](QvTransactions& w, int) {
    // The games are put in the replay set, the one the delete command looks at, and before the row
    // is chosen.
    teams::SlotPlayer(1, Rows(w)[0]).SeasonStats[StatSetReplay].GamesPlayed = 3;
    w.PlayerList.UserSelect(0);
  };
  auto pickFirst = [](QvTransactions& w, int) { w.PlayerList.UserSelect(0); };
  auto nothing = [](QvTransactions&, int) {};
  auto shortName = [](QvTransactions& w) { return RTrim(teams::SlotPlayer(1, Rows(w)[0]).ShortName.view()); };
  const Case cases[] = {
      {"create, full", fillRoster, [](QvTransactions& w) { w.CreateCommand.UserClick(); }, "This roster is full!",
       "This roster is full!"},
      {"create, full but a former player", fullButAFormer, [](QvTransactions& w) { w.CreateCommand.UserClick(); },
       "This roster is full!", "This roster is full!"},
      {"import, full", fillRoster, [](QvTransactions& w) { w.ImportPlayerCommand.UserClick(); }, "This team is full!",
       "This team is full!"},
      {"delete, played", playedFirst, [](QvTransactions& w) { w.DeleteCommand.UserClick(); },
       " has already played games and may not be deleted!", " may not be deleted!"},
      {"release, no highlight", nothing, [](QvTransactions& w) { w.ReleaseCommand_Click(); },
       "You must highlight a player to release!", "No player highlighted!"},
      {"release, No", pickFirst,
       [this](QvTransactions& w) {
         // The answer is queued before the click, because the question is asked and answered
         // inside it.
         host.answers = {ui::vbNo};
         w.ReleaseCommand.UserClick();
       },
       "Release ", "Release "},
  };
  for (const Case& c : cases) {
    QvTransactions w;
    w.Show();
    const int team = Team(w);
    // Taken before arrange alters the table, so it is the state the files must still have after
    // the command.
    const TeamRecord teamBefore = StoredTeam(team);
    // A new player record would lengthen the file, so an unchanged size shows that none was added.
    const std::uintmax_t playersBefore = std::filesystem::file_size(LeagueFile(PlayersFileName));
    c.arrange(w, team);
    // Read before the command runs, so the name is the one the message was built from, whatever
    // the command does to the slot.
    const std::string name = shortName(w);
    const std::size_t shown = host.messages.size();
    c.command(w);
    ASSERT_EQ(host.messages.size(), shown + 1) << c.what;
    const testing_support::MessageBoxCall& m = host.messages.back();
    // For the delete case the title " may not be deleted!" is matched as the short name followed
    // by that text. "Release " has no leading blank and is matched as it stands, leaving the rest
    // of the question open.
    const bool named = c.prompt[0] == ' ';
    EXPECT_EQ(m.prompt.rfind(named ? name + c.prompt : c.prompt, 0), 0u) << c.what << ": " << m.prompt;
    EXPECT_EQ(m.title.rfind(named ? name + c.title : c.title, 0), 0u) << c.what << ": " << m.title;
    EXPECT_EQ(std::filesystem::file_size(LeagueFile(PlayersFileName)), playersBefore) << c.what;
    EXPECT_EQ(StoredTeam(team).RosterPlayers[1], teamBefore.RosterPlayers[1]) << c.what;
    w.Hide();
    // Reads the team table back from the file, so the next case does not start with this one's
    // made-up roster.
    LoadTeams();
  }
}

// The steps build on each other: the player created is the one deleted, the veteran refused for
// deletion is the one released, and the full roster comes last because it overwrites every slot.
TEST_F(TransactionsTest, RosterCommandsAndTheirMessages) {
  QvTransactions w;
  w.Show();
  const int team = Team(w);

  // Release with no highlight.
  w.ReleaseCommand_Click();
  EXPECT_EQ(host.messages.back().prompt, "You must highlight a player to release!");
  EXPECT_EQ(host.messages.back().title, "No player highlighted!");

  // Create: a default "Noname" centre in an empty slot, under the one
  // allocator's number, then the editor.
  const long expected = teams::AllocatePlayerRecordNumber();
  const int before = static_cast<int>(Rows(w).size());
  // Set to another value first, so the 1 found after the click is known to come from the command.
  Program().StatSet = 2;
  w.CreateCommand.UserClick();
  EXPECT_EQ(Program().StatSet, 1);
  EXPECT_EQ(opened, std::vector<std::string>{"QvModifyPlayer"});
  ASSERT_EQ(static_cast<int>(Rows(w).size()), before + 1);
  // The number was asked for before the click and is the one Create then used, so asking the
  // allocator does not use a number up.
  const PlayerRecord created = ReadPlayerRecord(expected);
  EXPECT_EQ(created.TeamCode, team);
  for (const auto* name : {&created.FirstName, &created.LastName, &created.ShortName})
    EXPECT_EQ(Trim(name->view()), "Noname");
  EXPECT_EQ(created.PositionFlags[2], 1);
  EXPECT_EQ(created.PositionFlags[1] + created.PositionFlags[3] + created.PositionFlags[4] + created.PositionFlags[5],
            0);
  EXPECT_EQ(created.SeasonStats[StatSetReal].GamesPlayed, 0);
  EXPECT_EQ(created.SeasonStats[StatSetReplay].TimeOnIce, 0);
  bool listed = false;
  // Create may take any empty slot, so all 50 are searched, in the stored team and not in memory.
  for (int k = 1; k <= 50; ++k) listed = listed || StoredTeam(team).RosterPlayers[k] == expected;
  EXPECT_TRUE(listed);

  // Delete: refused for a player with replay games, done for the new one.
  const int veteranSlot = Rows(w)[0];
  // This is a reference to the slot, not a copy of the player. It is read again further down for
  // the release, so the slot must still hold the same man after the create and the delete.
  PlayerRecord& veteran = teams::SlotPlayer(1, veteranSlot);
  veteran.SeasonStats[StatSetReplay].GamesPlayed = 3;
  const std::string shortName = RTrim(veteran.ShortName.view());
  w.PlayerList.UserSelect(0);
  w.DeleteCommand.UserClick();
  EXPECT_EQ(host.messages.back().prompt, shortName + " has already played games and may not be deleted!");
  EXPECT_EQ(host.messages.back().title, shortName + " may not be deleted!");
  int createdSlot = 0;
  for (int k = 1; k <= 50; ++k)
    if (teams::SlotPlayer(1, k).PlayerNumber == expected) createdSlot = k;
  // Slots count from 1, so 0 means the new player was not found.
  ASSERT_NE(createdSlot, 0);
  w.PlayerList.UserSelect(RowOf(w, createdSlot));
  // The question names him by his first and last names, not his short name.
  teams::SlotPlayer(1, createdSlot).FirstName = " Ivo";
  // Only the slot is renamed and ShortName stays "Noname", so the expected question can come only
  // from these two fields. It also shows the blank before Ivo trimmed.
  teams::SlotPlayer(1, createdSlot).LastName = "Lent";
  host.answers = {ui::vbYes};
  w.DeleteCommand.UserClick();
  EXPECT_EQ(host.messages.back().prompt, "Delete Ivo Lent?");
  EXPECT_EQ(host.messages.back().title, "Delete Ivo Lent?");
  // Deleting keeps the record in the file and marks it as no player; only the team's slot goes
  // back to 0.
  EXPECT_EQ(ReadPlayerRecord(expected).TeamCode, PlayerTeamCode::NoPlayer);
  EXPECT_EQ(StoredTeam(team).RosterPlayers[createdSlot], 0);
  EXPECT_EQ(static_cast<int>(Rows(w).size()), before);

  // Release of a player with replay games: a free-agent copy at the next
  // number, the old record the team's former player.
  const long veteranNumber = veteran.PlayerNumber;
  // Asked for before the release, since afterwards the copy has taken this number.
  const long copyNumber = teams::AllocatePlayerRecordNumber();
  w.PlayerList.UserSelect(RowOf(w, veteranSlot));
  host.answers = {ui::vbNo};
  w.ReleaseCommand.UserClick();
  EXPECT_EQ(ReadPlayerRecord(veteranNumber).TeamCode, team);
  w.PlayerList.UserSelect(RowOf(w, veteranSlot));
  host.answers = {ui::vbYes};
  w.ReleaseCommand.UserClick();
  EXPECT_EQ(ReadPlayerRecord(copyNumber).TeamCode, PlayerTeamCode::FreeAgent);
  // The 3 games were set only in memory above, so finding them here shows that the copy carries
  // the replay statistics along.
  EXPECT_EQ(ReadPlayerRecord(copyNumber).SeasonStats[StatSetReplay].GamesPlayed, 3);
  EXPECT_EQ(ReadPlayerRecord(veteranNumber).TeamCode, team + PlayerTeamCode::FormerPlayerBase);
  // The former player keeps his number and his roster slot. It is his new TeamCode that takes him
  // off the list, which is why his row is -1 while the slot is still filled.
  EXPECT_EQ(StoredTeam(team).RosterPlayers[veteranSlot], veteranNumber);
  EXPECT_EQ(RowOf(w, veteranSlot), -1);

  // A roster whose 50 slots hold its own players.
  for (int k = 1; k <= 50; ++k) {
    PlayerRecord& p = teams::SlotPlayer(1, k);
    p.TeamCode = static_cast<Integer>(team);
    p.PlayerNumber = static_cast<Integer>(k);
    Teams().LeagueTeams[team].RosterPlayers[k] = static_cast<Integer>(k);
  }
  w.CreateCommand.UserClick();
  EXPECT_EQ(host.messages.back().prompt, "This roster is full!");
  w.ImportPlayerCommand.UserClick();
  EXPECT_EQ(host.messages.back().prompt, "This team is full!");
}

TEST_F(TransactionsTest, TradeMovesThePlayerAndImportKeepsTheLeague) {
  TransactionsLinks().OpenWindow = [this](const std::string& name) {
    opened.push_back(name);
    if (name == "QVTRADEPLAYER") {
      // The trade is made inside the opening call, as if the user had finished it there, so the
      // window must show its changed roster once the call returns.
      teams::TradePlayer(Program().CurrentTeam, Program().SelectedPlayer, OtherTeam(Program().CurrentTeam));
    }
  };
  QvTransactions w;
  w.Show();
  const int team = Team(w);
  const int slot = Rows(w)[0];
  const long number = teams::SlotPlayer(1, slot).PlayerNumber;
  const int receiving = OtherTeam(team);
  w.PlayerList.UserSelect(0);
  w.TradeCommand.UserClick();
  EXPECT_EQ(opened.back(), "QVTRADEPLAYER");
  EXPECT_EQ(RowOf(w, slot), -1);
  EXPECT_EQ(w.Frame1.Caption(), "Select A Player To Edit");
  bool received = false;
  for (int k = 1; k <= 50; ++k) {
    const Integer n = StoredTeam(receiving).RosterPlayers[k];
    // The player is looked for by team and last name, not by number, so the check holds whether or
    // not the trade gives him a new record.
    if (n != 0 && ReadPlayerRecord(n).TeamCode == receiving &&
        ReadPlayerRecord(n).LastName.str() == ReadPlayerRecord(number).LastName.str())
      received = true;
  }
  EXPECT_TRUE(received);

  const std::string folder = Program().LeagueFolder;
  const std::string city = StoredTeam(team).City.str();
  // The import window browses another league through the shared folder,
  // team table and team slot 2; the opener hands over an empty scratch file.
  const fs::path elsewhere = fs::path(folder).parent_path() / "elsewhere";
  bool sawEmptyScratch = false;
  TransactionsLinks().OpenWindow = [&](const std::string& name) {
    opened.push_back(name);
    std::error_code ec;
    // On a missing file file_size reports an error through ec, so only a file that exists and has
    // no bytes counts as empty.
    sawEmptyScratch = fs::file_size(teams::ImportPlayerFile(), ec) == 0 && !ec;
    EXPECT_EQ(Program().ImportTargetTeam, team);
    EXPECT_EQ(Program().SavedLeagueFolder, folder);
    // From here the function leaves the shared state as browsing would: another folder, a changed
    // team name, side 2 and another current team. The command has to put all of it back.
    Program().LeagueFolder = elsewhere.string();
    Teams().LeagueTeams[team].City = "Browsed";
    Program().SideSlot = 2;
    Program().CurrentTeam = receiving;
    // The settings saved meanwhile keep the active league as the one to open.
    EXPECT_TRUE(SaveSetup());
    // LeagueFolder already points elsewhere at this moment, so the setup must have been saved from
    // SavedLeagueFolder.
    EXPECT_EQ(fs::path(StoredLeagueFolder(Settings().ProgramSetup)), fs::path(folder));
  };
  {
    // Old content of 1500 bytes makes the empty file seen later the command's own doing. The inner
    // block closes the stream, so the bytes are written before the click.
    std::ofstream old(teams::ImportPlayerFile(), std::ios::binary);
    old << std::string(1500, 'x');
  }
  w.ImportPlayerCommand.UserClick();
  EXPECT_EQ(opened.back(), "QVImportPlayer");
  EXPECT_TRUE(sawEmptyScratch);
  EXPECT_EQ(Program().LeagueFolder, folder);
  // An empty saved folder means no import is under way; left filled, it would go on standing for
  // the league to open.
  EXPECT_TRUE(Program().SavedLeagueFolder.empty());
  EXPECT_EQ(Teams().LeagueTeams[team].City.str(), city);
  EXPECT_EQ(Program().SideSlot, 1);
  EXPECT_EQ(Program().CurrentTeam, team);
  EXPECT_EQ(Team(w), team);
}

}  // namespace

// The editor opened from here lists this window's players: Modify in the
// list's order, Create every slot of the team in slot order.
TEST_F(TransactionsTest, TheEditorListsItsOpenersPlayers) {
  QvTransactions w;
  w.Show();
  const int team = Team(w);
  std::vector<std::string> listed;
  TransactionsLinks().OpenWindow = [&](const std::string& name) {
    opened.push_back(name);
    players::QvModifyPlayer editor;
    // The editor takes its opener's list when it is shown, so it is shown here, inside the opening
    // call, while that list is on offer.
    editor.Show();
    listed.clear();
    for (int i = 0; i < editor.PlayerList.ListCount(); ++i) listed.push_back(editor.PlayerList.List(i));
    editor.Hide();
  };
  auto names = [](const std::vector<int>& slots) {
    std::vector<std::string> v;
    for (int k : slots) {
      const PlayerRecord& p = teams::SlotPlayer(1, k);
      v.push_back(Trim(p.LastName.view()) + ", " + Trim(p.FirstName.view()));
    }
    return v;
  };
  ASSERT_GT(Rows(w).size(), 1u);
  const std::vector<int> order = Rows(w);
  w.PlayerList.UserSelect(0);
  w.ModifyRatingsCommand.UserClick();
  EXPECT_EQ(listed, names(order));
  // The editor has already taken the list, so a later one opened from elsewhere cannot be given
  // this window's players by mistake.
  EXPECT_FALSE(players::TakeEditorPlayers().has_value());  // for that showing only

  w.CreateCommand.UserClick();
  // Collected after the create, so it includes the new player; that is why it is one longer than
  // the list noted before.
  std::vector<int> bySlot;
  for (int k = 1; k <= 50; ++k)
    if (teams::SlotPlayer(1, k).TeamCode == team) bySlot.push_back(k);
  ASSERT_EQ(bySlot.size(), order.size() + 1);
  EXPECT_EQ(listed, names(bySlot));
  EXPECT_EQ(opened, (std::vector<std::string>{"QvModifyPlayer", "QvModifyPlayer"}));
}
