/*
 * Checks the packed draft records and their trip through the files DraftLog and DraftRegister. The
 * layout test fixes sizes and offsets without touching the disk; the others change the tables
 * behind Drafts(), then save, load or log through the league functions and look at the tables
 * again. That state is shared, so a test that is to prove a load first resets or alters what is in
 * memory.
 */
#include "league/draft_file.h"

#include <gtest/gtest.h>

#include "league/record_file.h"
#include "support/fixture.h"

using namespace league;

namespace {
class DraftTest : public testing_support::ProgramTest {};
}  // namespace

TEST(DraftRecordLayout, PackedLengthsAndOffsets) {
  EXPECT_EQ(PackedSize<DraftLogRecord>(), 1451u);
  EXPECT_EQ(PackedSize<DraftLogTable>(), 32000u);
  EXPECT_EQ(PackedSize<DraftRegisterRecord>(), 29085u);
  DraftLogRecord s;
  DraftLogTable l;
  DraftRegisterRecord g;
  // The first subscript runs fastest. GmSettings has one-byte entries and a second subscript that
  // starts at 0, so (1, 1) lies a column of 288 past the start, 11 + 288 = 299, and (288, 4) is
  // the last byte, 1450. PickPlayer follows 35 * 255 PickTeam bytes, hence 8925.
  const std::pair<long, long> offsets[] = {{FieldOffset(s, s.PositionChoice), 2},
                                           {FieldOffset(s, s.DraftMode), 5},
                                           {FieldOffset(s, s.DraftRounds), 6},
                                           {FieldOffset(s, s.DraftStyle), 7},
                                           {FieldOffset(s, s.PauseMode), 8},
                                           {FieldOffset(s, s.DisplayChoice), 9},
                                           {FieldOffset(s, s.Reserved10), 10},
                                           {FieldOffset(s, s.GmSettings), 11},
                                           {FieldOffset(s, s.GmSettings(1, 1)), 299},
                                           {FieldOffset(s, s.GmSettings(288, 4)), 1450},
                                           {FieldOffset(l, l.TakenPlayers(8000, 1)), 15998},
                                           {FieldOffset(l, l.TakenPlayers(1, 2)), 16000},
                                           {FieldOffset(g, g.PickTeam(2, 1)), 1},
                                           {FieldOffset(g, g.PickTeam(1, 2)), 35},
                                           {FieldOffset(g, g.PickPlayer), 8925},
                                           {FieldOffset(g, g.PickPlayer(1, 288)), 8925 + 2 * 35 * 287}};
  for (auto [got, want] : offsets) EXPECT_EQ(got, want);
}

TEST_F(DraftTest, SavedFilesHaveTheirLengthsAndLoadBack) {
  DraftTables& d = Drafts();
  d.DraftSettings[1].DraftRounds = 7;
  // These are the last entries of their arrays, so a file cut short would lose them. The 200 below
  // does not fit a signed byte.
  d.DraftSettings[1].GmSettings(288, 4) = 3;
  d.DraftTakenLog[1].TakenPlayers(8000, 2) = 1234;
  d.DraftGrid[1].PickTeam(35, 255) = 200;
  d.DraftGrid[1].PickPlayer(35, 288) = 29999;
  SaveDraftFiles();
  EXPECT_EQ(std::filesystem::file_size(leagueDir / "DraftLog"), 64000u);
  EXPECT_EQ(std::filesystem::file_size(leagueDir / "DraftRegister"), 29085u);

  auto settings = Pack(d.DraftSettings[1]);
  auto log = Pack(d.DraftTakenLog[1]);
  auto grid = Pack(d.DraftGrid[1]);
  ResetDrafts();
  LoadDraftFiles();
  EXPECT_EQ(Pack(Drafts().DraftSettings[1]), settings);
  EXPECT_EQ(Pack(Drafts().DraftTakenLog[1]), log);
  EXPECT_EQ(Pack(Drafts().DraftGrid[1]), grid);
}

TEST_F(DraftTest, MissingFilesGiveAnEmptyDraft) {
  // A value for the load to overwrite: without it the 0 expected below could be left over from the
  // start.
  Drafts().DraftSettings[1].DraftRounds = 3;
  LoadDraftFiles();
  EXPECT_EQ(Drafts().DraftSettings[1].DraftRounds, 0);
  EXPECT_EQ(Drafts().DraftGrid[1].PickTeam(1, 1), 0);
  EXPECT_TRUE(std::filesystem::exists(leagueDir / "DraftLog"));
}

TEST_F(DraftTest, TakenPlayerGoesIntoTheLowestFreeEntry) {
  auto& taken = Drafts().DraftTakenLog[1].TakenPlayers;
  taken(1, 1) = 4;
  taken(3, 1) = 9;
  // An entry is free when its first column is 0. Entries 1 and 3 are used, so the calls fill 2 and
  // then 4; with all 8000 used the result is 0.
  EXPECT_EQ(LogTakenPlayer(12, 501), 2);
  EXPECT_EQ(taken(2, 1), 12);
  EXPECT_EQ(taken(2, 2), 501);
  EXPECT_EQ(LogTakenPlayer(13, 502), 4);
  for (int k = 1; k <= 8000; ++k) taken(k, 1) = 1;
  EXPECT_EQ(LogTakenPlayer(14, 503), 0);
}

TEST_F(DraftTest, IndexesReadFromTheFilesAreKeptInRange) {
  DraftTables& d = Drafts();
  d.DraftSettings[1].DraftRounds = 40;
  // A first column above 288 clears the whole entry, so 300 takes its 77 with it. A negative
  // second column clears only itself: entry 3 keeps 288 and loses -5.
  d.DraftTakenLog[1].TakenPlayers(1, 1) = 300;
  d.DraftTakenLog[1].TakenPlayers(1, 2) = 77;
  d.DraftTakenLog[1].TakenPlayers(2, 1) = -1;
  d.DraftTakenLog[1].TakenPlayers(3, 1) = 288;
  d.DraftTakenLog[1].TakenPlayers(3, 2) = -5;
  d.DraftTakenLog[1].TakenPlayers(4, 1) = 12;
  d.DraftTakenLog[1].TakenPlayers(4, 2) = 88;
  d.DraftGrid[1].PickPlayer(2, 2) = -7;
  SaveDraftFiles();
  LoadDraftFiles();
  EXPECT_EQ(d.DraftSettings[1].DraftRounds, 35);
  EXPECT_EQ(d.DraftTakenLog[1].TakenPlayers(1, 1), 0);
  EXPECT_EQ(d.DraftTakenLog[1].TakenPlayers(1, 2), 0);
  EXPECT_EQ(d.DraftTakenLog[1].TakenPlayers(2, 1), 0);
  EXPECT_EQ(d.DraftTakenLog[1].TakenPlayers(3, 1), 288);
  EXPECT_EQ(d.DraftTakenLog[1].TakenPlayers(3, 2), 0);
  EXPECT_EQ(d.DraftTakenLog[1].TakenPlayers(4, 1), 12);
  EXPECT_EQ(d.DraftTakenLog[1].TakenPlayers(4, 2), 88);
  EXPECT_EQ(d.DraftGrid[1].PickPlayer(2, 2), 0);
}
