// The draft order and general managers windows over the demo league, driven
// through their controls: the order grid's entries, fills and refusals, and
// the managers' kinds and preferences, read back from the draft files.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "league/draft_file.h"
#include "league/record_file.h"
#include "season/draft/draft.h"
#include "season/draft/draft_managers_window.h"
#include "season/draft/draft_order_window.h"
#include "season/season_fixture.h"
#include "teams/loader/team_loader.h"

using namespace league;
using namespace season;

namespace {

// Each call goes back to Drafts(), so a test that resets, reloads or assigns the tables reads the
// new contents at its next call.
DraftRegisterRecord& Reg() { return Drafts().DraftGrid[1]; }
DraftLogRecord& Log() { return Drafts().DraftSettings[1]; }

// Entries are counted from 1, which leaves 0 free to mean that no free agent was found. The tests
// also use the result as the player's record number, so callers must rule out 0 first.
int FirstFreeAgent(const DraftPool& pool) {
  for (int n = 1; n <= pool.PlayerCount(); ++n)
    if (pool.Entries[static_cast<std::size_t>(n)].TeamCode == PlayerTeamCode::FreeAgent) return n;
  return 0;
}

class DraftWindowsTest : public season_test::DemoLeagueTest {
 protected:
  // A team missing from the list gives the list's size, one row past the end, so callers pass only
  // teams known to be listed.
  static int RowOf(const std::vector<int>& sorted, int team) {
    return static_cast<int>(std::find(sorted.begin(), sorted.end(), team) - sorted.begin());
  }
};

TEST_F(DraftWindowsTest, OrderGridEntriesFillsAndRefusals) {
  Log().DraftRounds = 4;
  Log().DraftStyle = OrderStyleLoop;
  // Saved as well as set in memory, so the tables and the files agree on rounds and style before
  // the window is shown.
  SaveDraftFiles();
  // A team above what a register cell holds.
  Teams().LeagueTeams[280].InUse = 1;
  // Register cells are written as Byte, which ends at 255. Cut down to a byte, 280 would become
  // 280 - 256 = 24, another team's number, hence the refusals expected below.
  Teams().LeagueTeams[280].City = "Far Harbour";
  QVDRAFTORDER w;
  w.Show();
  const int count = static_cast<int>(w.SortedTeams.size());
  // The extra one is team 280: it is listed for choosing even though it cannot be given a pick.
  ASSERT_EQ(count, static_cast<int>(built.TeamNumbers.size()) + 1);
  // Row 0 and column 0 hold headings, so a cell is addressed as (pick, round): four rounds make
  // five columns.
  EXPECT_EQ(w.Grid.Rows(), count + 1);
  EXPECT_EQ(w.Grid.Cols(), 5);
  EXPECT_EQ(w.Grid.TextMatrix(0, 3), "Round 3");
  EXPECT_EQ(w.Grid.TextMatrix(2, 0), "Pick 2");
  EXPECT_TRUE(w.DraftStyle[1].Value());

  // No team chosen yet; the cell becomes the draft's current pick all the same.
  CurrentDraftPick() = {};
  // The grid takes row then column, here pick 2 of round 1, while PickTeam takes the round first
  // and then the pick.
  w.Grid.UserClickCell(2, 1);
  EXPECT_EQ(host.messages.back().prompt, "You must select a team to enter.");
  EXPECT_EQ(CurrentDraftPick().Round, 1);
  EXPECT_EQ(CurrentDraftPick().Pick, 2);

  const int a = w.SortedTeams[0];
  w.TeamList.UserSelect(0);
  // The answer has to be queued before the click, because the click itself raises the question.
  host.answers = {ui::vbYes};  // fill every round
  w.Grid.UserClickCell(2, 1);
  EXPECT_EQ(host.messages.back().prompt, "Fill this selection for every round?");
  EXPECT_EQ(Reg().PickTeam(1, 2), a);
  // The loop style turns even rounds around, so pick p becomes count + 1 - p. Pick 2 is therefore
  // count - 1 in rounds 2 and 4; with 6 teams it would be pick 5. Rounds 1 and 3 keep pick 2.
  EXPECT_EQ(Reg().PickTeam(2, count - 1), a);
  EXPECT_EQ(Reg().PickTeam(3, 2), a);
  EXPECT_EQ(Reg().PickTeam(4, count - 1), a);
  EXPECT_EQ(w.Grid.TextMatrix(2, 3), RTrim(Teams().LeagueTeams[a].City.view()));
  // A heading click does nothing.
  const std::size_t before = host.messages.size();
  w.Grid.UserClickCell(0, 2);
  EXPECT_EQ(host.messages.size(), before);
  EXPECT_EQ(CurrentDraftPick().Round, 1);
  EXPECT_EQ(CurrentDraftPick().Pick, 2);

  // Team 280 is refused a pick and nothing changes.
  w.TeamList.UserSelect(RowOf(w.SortedTeams, 280));
  w.Grid.UserClickCell(3, 1);
  EXPECT_EQ(host.messages.back().prompt, TeamAbovePickLimitMessage);
  // Zero marks a cell without a team, so the refusal has left pick 3 empty.
  EXPECT_EQ(Reg().PickTeam(1, 3), 0);

  // The random order leaves it out, names it once, and stays in memory.
  host.answers = {ui::vbYes};
  w.RANDOMDRAFTORDER.UserClick();
  EXPECT_NE(host.messages.back().prompt.find("Far Harbour"), std::string::npos);
  // With one team left out, count - 1 teams fill picks 1 to count - 1, and the last pick of the
  // round stays empty.
  for (int k = 1; k <= count - 1; ++k) EXPECT_NE(Reg().PickTeam(1, k), 0) << k;
  EXPECT_EQ(Reg().PickTeam(1, count), 0);
  // The team drawn last is the one to enter: a click on pick 1 of round 2
  // now puts it there.
  const int last = Reg().PickTeam(1, count - 1);
  EXPECT_EQ(w.TeamToEnter, last);
  EXPECT_EQ(CurrentDraftPick().Pick, count - 1);  // the last pick drawn
  EXPECT_EQ(CurrentDraftPick().Round, 1);
  // Row 1, column 2 is pick 1 of round 2. No team is selected in the list beforehand, so the entry
  // relies on TeamToEnter as the draw left it.
  w.Grid.UserClickCell(1, 2);
  EXPECT_EQ(Reg().PickTeam(2, 1), last);
  EXPECT_EQ(CurrentDraftPick().Round, 2);
  EXPECT_EQ(CurrentDraftPick().Pick, 1);
  // Loading overwrites the tables, so a copy is kept and put back afterwards. Without it the drawn
  // order would be lost before Ok could save it.
  DraftTables inMemory = Drafts();
  LoadDraftFiles();
  EXPECT_EQ(Reg().PickTeam(1, 1), 0) << "not saved before Ok";
  Drafts() = inMemory;

  // The rounds list redraws the grid; Ok saves.
  w.RoundsList.UserSelect(9);
  EXPECT_EQ(w.Grid.Cols(), 11);
  w.DraftStyle[2].UserClick();
  EXPECT_EQ(Log().DraftStyle, OrderStyleStandard);
  const int first = Reg().PickTeam(1, 1);
  w.Command1.UserClick();
  EXPECT_FALSE(w.Visible());
  // Emptying the tables first makes sure the values checked next come from the files and not from
  // memory.
  ResetDrafts();
  LoadDraftFiles();
  EXPECT_EQ(Log().DraftRounds, 10);
  EXPECT_EQ(Reg().PickTeam(1, 1), first);
}

TEST_F(DraftWindowsTest, MadePickShowsThePlayerAndCancelReturnsHimToThePool) {
  Log().DraftRounds = 1;
  Log().DraftMode = DraftModeRoundByRound;
  const int team = built.TeamNumbers[0];
  Reg().PickTeam(1, 1) = static_cast<Byte>(team);
  // A free agent drafted at pick 1 through the pick loop's own placing.
  DraftPool pool = LoadAgents();
  const int agent = FirstFreeAgent(pool);
  ASSERT_NE(agent, 0) << "the demo league has free agents";
  // The last two arguments are round and pick. The checks on the cell and on cancelling all need
  // this pick to have succeeded, so a failure stops the test here.
  ASSERT_EQ(DraftSelectedPlayer(pool, DraftModeRoundByRound, team, agent, 1, 1), "");
  SaveDraftFiles();

  QVDRAFTORDER w;
  w.Show();
  // Read after the pick was made, so this copy already carries the drafted state. It is written
  // back once the flag cases are done.
  const PlayerRecord p = ReadPlayerRecord(agent);
  const std::string cell = w.Grid.TextMatrix(1, 1);
  // Searching backwards from position 0 can match only at the start, so a result of 0 means the
  // cell begins with this text.
  EXPECT_EQ(cell.rfind(Trim(Teams().LeagueTeams[team].Abbrev.view()) + " - " + RTrim(p.ShortName.view()) + "(", 0), 0u)
      << cell;
  EXPECT_EQ(cell.back(), ')');
  // The positions between the brackets: each forward flag a blank and its
  // abbreviation, all three "F", then " D" and " G".
  struct Flags {
    int lw, c, rw, d, g;
    const char* shown;
  };
  const Flags flags[] = {{0, 1, 0, 0, 0, "( C)"},   {1, 1, 1, 0, 0, "(F)"},    {0, 0, 0, 1, 0, "( D)"},
                         {1, 0, 1, 0, 0, "( LW RW)"}, {1, 1, 1, 1, 0, "(F D)"}, {0, 0, 0, 0, 1, "( G)"},
                         {0, 0, 0, 0, 0, "()"}};
  for (const Flags& f : flags) {
    // Flags 1 to 5 stand for left wing, centre, right wing, defence and goal. Each case is written
    // to the player's record before the redraw, since the cell has to follow the stored flags.
    PlayerRecord q = ReadPlayerRecord(agent);
    q.PositionFlags[1] = static_cast<Byte>(f.lw), q.PositionFlags[2] = static_cast<Byte>(f.c);
    q.PositionFlags[3] = static_cast<Byte>(f.rw), q.PositionFlags[4] = static_cast<Byte>(f.d);
    q.PositionFlags[5] = static_cast<Byte>(f.g);
    WritePlayerRecord(q);
    w.DisplayGrid();
    EXPECT_EQ(w.Grid.TextMatrix(1, 1), Trim(Teams().LeagueTeams[team].Abbrev.view()) + " - " +
                                           RTrim(p.ShortName.view()) + f.shown);
  }
  WritePlayerRecord(p);
  // No keeps the pick; Yes cancels it.
  host.answers = {ui::vbNo};
  w.Grid.UserClickCell(1, 1);
  EXPECT_EQ(host.messages.back().prompt, "Cancel This Selection?");
  EXPECT_EQ(host.messages.back().buttons, ui::vbYesNo) << "Yes and No, no icon";
  EXPECT_EQ(host.messages.back().title, RTrim(p.ShortName.view()) + " was selected here!");
  EXPECT_EQ(Reg().PickPlayer(1, 1), agent);
  host.answers = {ui::vbYes};
  w.Grid.UserClickCell(1, 1);
  EXPECT_EQ(Reg().PickPlayer(1, 1), 0);
  // Cancelling removes the player but leaves the pick with its team, so the cell goes back to
  // showing the city name.
  EXPECT_EQ(Reg().PickTeam(1, 1), team);
  EXPECT_EQ(w.Grid.TextMatrix(1, 1), RTrim(Teams().LeagueTeams[team].City.view()));
  EXPECT_EQ(ReadPlayerRecord(agent).TeamCode, PlayerTeamCode::FreeAgent);
  // The team is read from its file, not from Teams(), to show that the stored roster has let go of
  // the player too.
  RecordFile teamsFile(LeagueFile(TeamsFileName), TeamRecordLength);
  const TeamRecord stored = teamsFile.Get<TeamRecord>(team);
  for (int k = 1; k <= 50; ++k) EXPECT_NE(stored.RosterPlayers[k], agent) << k;
}

TEST_F(DraftWindowsTest, ClearDraftGridKeepsMadePicksAndSavesTheRest) {
  Log().DraftRounds = 2;
  Log().DraftMode = DraftModeRoundByRound;
  const int team = built.TeamNumbers[0], other = built.TeamNumbers[1];
  // Here c is the round and r the pick: one team holds pick 1 in both rounds, the other holds
  // picks 2 and 3.
  for (int c = 1; c <= 2; ++c)
    for (int r = 1; r <= 3; ++r) Reg().PickTeam(c, r) = static_cast<Byte>(r == 1 ? team : other);
  DraftPool pool = LoadAgents();
  const int agent = FirstFreeAgent(pool);
  ASSERT_NE(agent, 0) << "the demo league has free agents";
  ASSERT_EQ(DraftSelectedPlayer(pool, DraftModeRoundByRound, team, agent, 1, 1), "");
  SaveDraftFiles();

  QVDRAFTORDER w;
  w.Show();
  host.answers = {ui::vbNo};
  w.CLEARDRAFTGRID.UserClick();
  EXPECT_EQ(host.messages.back().prompt, "Clear all undrafted positions?");
  EXPECT_EQ(host.messages.back().buttons, ui::vbYesNo) << "Yes and No, no icon";
  EXPECT_EQ(Reg().PickTeam(2, 3), other) << "No clears nothing";
  host.answers = {ui::vbYes};
  w.CLEARDRAFTGRID.UserClick();
  // Saved, so a fresh load sees the same grid.
  ResetDrafts();
  LoadDraftFiles();
  // Only round 1, pick 1 has a player and survives. Pick 1 of round 2 belongs to the same team but
  // has no player, so it is cleared with the rest.
  EXPECT_EQ(Reg().PickTeam(1, 1), team);
  EXPECT_EQ(Reg().PickPlayer(1, 1), agent);
  for (int c = 1; c <= 2; ++c)
    for (int r = 1; r <= 3; ++r)
      if (c != 1 || r != 1) EXPECT_EQ(Reg().PickTeam(c, r), 0) << c << "," << r;
  EXPECT_EQ(w.Grid.TextMatrix(2, 1), "");
}

TEST_F(DraftWindowsTest, ManagersKindsAndPreferencesReachTheFileOnlyThroughOk) {
  QVDRAFTGENERALMANAGERS w;
  w.Show();
  ASSERT_EQ(w.TeamList.ListIndex(), 0);
  const int first = w.SortedTeams[0];
  const std::string name = RTrim(Teams().LeagueTeams[first].City.view());
  EXPECT_EQ(w.Frame2.Caption(), name + " General Manager");
  EXPECT_EQ(w.Frame3.Caption(), name + " Preferences");
  EXPECT_TRUE(w.GMOption[1].Value());
  EXPECT_EQ(w.TOOLSMENU.Caption(), "&Tools");
  EXPECT_EQ(w.ALLCOMPUTERGM.Caption(), "All &Computer General Managers");
  EXPECT_EQ(w.ALLHUMANGM.Caption(), "All &Human General Managers");

  // This changes every team in memory only. Hiding the window without Ok must drop it, which the
  // loop over all teams confirms after the second showing.
  w.ALLCOMPUTERGM.UserClick();
  EXPECT_TRUE(w.GMOption[2].Value());
  // Closed another way: the next showing reads the file again.
  w.Hide();
  w.Show();
  EXPECT_TRUE(w.GMOption[1].Value());
  for (int t : w.SortedTeams) EXPECT_EQ(Log().GmSettings(t, 0), ManagerHuman);

  w.TeamList.UserSelect(1);
  const int second = w.SortedTeams[1];
  w.GMOption[2].UserClick();
  EXPECT_EQ(Log().GmSettings(second, 0), ManagerComputer);
  w.GMOption[1].UserClick();  // "Human" stores 0 at once
  EXPECT_EQ(Log().GmSettings(second, 0), ManagerHuman);
  // Set back to computer so that the value saved by Ok differs from the human setting the file
  // started with.
  w.GMOption[2].UserClick();
  EXPECT_EQ(w.TeamLabel.ForeColor(), Teams().LeagueTeams[second].HomeForeColor);
  EXPECT_EQ(w.TeamLabel.BackColor(), Teams().LeagueTeams[second].HomeBackColor);
  // Scroll bar n is kept in setting n of the selected team; setting 0 holds the kind of manager.
  w.Scroll[1].UserChange(10);
  w.Scroll[3].UserChange(4);
  EXPECT_EQ(Log().GmSettings(second, 1), 10);
  // Moving to another team and back shows that the controls are refilled per team: the first still
  // has 0, the second gets its 10 again.
  w.TeamList.UserSelect(0);
  EXPECT_EQ(w.Scroll[1].Value(), 0);
  w.TeamList.UserSelect(1);
  EXPECT_EQ(w.Scroll[1].Value(), 10);
  EXPECT_TRUE(w.GMOption[2].Value());
  w.Command1.UserClick();
  EXPECT_FALSE(w.Visible());
  ResetDrafts();
  LoadDraftFiles();
  EXPECT_EQ(Log().GmSettings(second, 0), ManagerComputer);
  EXPECT_EQ(Log().GmSettings(second, 1), 10);
  EXPECT_EQ(Log().GmSettings(second, 3), 4);
  // The first team stays human, so neither the dropped change to all teams nor the second team's
  // edits reached its saved settings.
  EXPECT_EQ(Log().GmSettings(first, 0), ManagerHuman);
}

}  // namespace
