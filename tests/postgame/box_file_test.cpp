/*
 * Pins the bytes of the stored game and leader records, then checks that they survive the disk.
 * Offsets and packed sizes are compared with fixed numbers, so a field moved, widened or dropped
 * fails by name. The packing tests build the expected image by hand or from a second record and
 * compare whole byte vectors. Further tests cover the order the leader sort leaves and the two
 * file name checks. Tests on the BoxFileStore fixture write and read real files in leagueDir; the
 * others work in memory.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <new>

#include "league/program_state.h"
#include "league/record_file.h"
#include "postgame/box_file.h"
#include "postgame/large_record.h"
#include "postgame/leaders_top40.h"
#include "support/fixture.h"

using namespace postgame;
using league::FieldOffset;
using league::PackedSize;
using testing_support::ProgramTest;

namespace {

// One row of an offset table: the name serves just to tell rows apart in a failure message, since
// one loop checks the whole table.
struct Layout {
  const char* field;
  long offset;
  long expected;
};

TEST(BoxFileLayout, FieldOffsetsOfTheFourRecords) {
  BoxScoreHead h;
  BoxScoreTail t;
  BoxEventsRecord e;
  BoxTeamRecord s;
  BoxPlayerLine p;
  // The tail starts after the head's 27655 bytes and two texts, each a two-byte length and one
  // character: 27655 + 3 + 3 = 27661. Tail offsets are counted from the tail's own start, so T is
  // added on both sides and cannot make a row fail.
  const long T = 27661;  // two one-character SideControl texts
  const Layout table[] = {
      {"Goals", FieldOffset(h, h.Goals), 2},
      {"Period", FieldOffset(h, h.Period), 24},
      {"IceState", FieldOffset(h, h.IceState), 29},
      {"ScheduleGame", FieldOffset(h, h.ScheduleGame), 50},
      {"PlayResultB", FieldOffset(h, h.PlayResultB), 77},
      {"TimeOnIce", FieldOffset(h, h.TimeOnIce), 97},
      {"Energy", FieldOffset(h, h.Energy), 1297},
      {"OnIce", FieldOffset(h, h.OnIce), 1797},
      {"GoalieWinCredit", FieldOffset(h, h.GoalieWinCredit), 1809},
      {"GameYear", FieldOffset(h, h.GameYear), 1813},
      {"StoredDate", FieldOffset(h, h.StoredDate), 1816},
      {"TeamRecordText", FieldOffset(h, h.TeamRecordText), 1836},
      {"PlayerNumber", FieldOffset(h, h.PlayerNumber), 1852},
      {"PlayerGameLine", FieldOffset(h, h.PlayerGameLine), 2052},
      {"PenaltyFlagF", FieldOffset(h, h.PenaltyFlagF), 5852},
      {"PlayoffGame", FieldOffset(h, h.PlayoffGame), 5955},
      {"InjuryReturnMonth", FieldOffset(h, h.InjuryReturnMonth), 5960},
      {"InjuryText", FieldOffset(h, h.InjuryText), 6260},
      {"EjectionText", FieldOffset(h, h.EjectionText), 6380},
      {"LineChoiceA", FieldOffset(h, h.LineChoiceA), 6440},
      {"LineChoiceB", FieldOffset(h, h.LineChoiceB), 6640},
      {"PenaltyMinutes", FieldOffset(h, h.PenaltyMinutes), 6940},
      {"TimeOfAttack", FieldOffset(h, h.TimeOfAttack), 6952},
      {"ShootoutTurn", FieldOffset(h, h.ShootoutTurn), 6961},
      {"ShootoutLines", FieldOffset(h, h.ShootoutLines), 7062},
      {"ShootoutGoals", FieldOffset(h, h.ShootoutGoals), 7912},
      {"PlayerMark", FieldOffset(h, h.PlayerMark), 7914},
      {"MajorPenalties", FieldOffset(h, h.MajorPenalties), 8116},
      {"GoalieWinSlot", FieldOffset(h, h.GoalieWinSlot), 8416},
      {"PeriodShots", FieldOffset(h, h.PeriodShots), 8420},
      {"BoxText", FieldOffset(h, h.BoxText), 8460},
      {"BoxTextCount", FieldOffset(h, h.BoxTextCount), 25710},
      {"PlayCallValue", FieldOffset(h, h.PlayCallValue), 25747},
      {"GameSuspensionText", FieldOffset(h, h.GameSuspensionText), 25767},
      {"SlotFlagB", FieldOffset(h, h.SlotFlagB), 26027},
      {"MisconductSeconds", FieldOffset(h, h.MisconductSeconds), 26329},
      {"PenaltySeconds", FieldOffset(h, h.PenaltySeconds), 26729},
      {"Fights", FieldOffset(h, h.Fights), 27331},
      {"OvertimeReached", FieldOffset(h, h.OvertimeReached), 27431},
      {"StarSide", FieldOffset(h, h.StarSide), 27435},
      {"PenaltyCount", FieldOffset(h, h.PenaltyCount), 27538},
      {"StrategyOptionB", FieldOffset(h, h.StrategyOptionB), 27652},
      {"GwgScorer", FieldOffset(h, h.GwgScorer), 27654},
      {"head size", static_cast<long>(PackedSize<BoxScoreHead>()), 27655},
      {"Marker99A", T + FieldOffset(t, t.Marker99A), T + 162},
      {"FormatStamp", T + FieldOffset(t, t.FormatStamp), T + 263},
      {"PlayerGameTableA", T + FieldOffset(t, t.PlayerGameTableA), T + 278},
      {"SituationGoals", T + FieldOffset(t, t.SituationGoals), T + 1582},
      {"GoalieSlot", T + FieldOffset(t, t.GoalieSlot), T + 1822},
      {"StoppageWait", T + FieldOffset(t, t.StoppageWait), T + 1828},
      {"SideFlagC", T + FieldOffset(t, t.SideFlagC), T + 2034},
      {"Spare200", T + FieldOffset(t, t.Spare200), T + 2036},
      {"player line size", static_cast<long>(PackedSize<BoxPlayerLine>()), 38},
      {"PlusMinus", FieldOffset(p, p.PlusMinus), 4},
      {"TimeOnIce of the line", FieldOffset(p, p.TimeOnIce), 6},
      {"PenaltyShotGoalsAllowed", FieldOffset(p, p.PenaltyShotGoalsAllowed), 31},
      {"Saves", FieldOffset(p, p.Saves), 35},
      {"PenaltySummaryCount", FieldOffset(e, e.PenaltySummaryCount), 2101},
      {"EventCount", FieldOffset(e, e.EventCount), 5602},
      {"EventTime", FieldOffset(e, e.EventTime), 5904},
      {"EventKind", FieldOffset(e, e.EventKind), 8904},
      {"EventText", FieldOffset(e, e.EventText), 11904},
      {"SideTableD", FieldOffset(e, e.SideTableD), 29304},
      {"Marker99B", FieldOffset(e, e.Marker99B), 29484},
      {"GameWordA", FieldOffset(e, e.GameWordA), 29485},
      {"record 2 size", static_cast<long>(PackedSize<BoxEventsRecord>()), 29687},
      {"Marker99C", FieldOffset(s, s.Marker99C), 28082},
      {"PlayerScoringChances", FieldOffset(s, s.PlayerScoringChances), 28483},
      {"record 3 size", static_cast<long>(PackedSize<BoxTeamRecord>()), 29533},
  };
  // EXPECT rather than ASSERT lets the loop run on, so one inserted field shows every later row it
  // shifted.
  for (const Layout& row : table) EXPECT_EQ(row.offset, row.expected) << row.field;
}

TEST(LeadersAndTop40Layout, FieldOffsets) {
  LeadersRecord l;
  Top40Record t;
  // The tables are stored with the first index running fastest. LeaderName counts from 0 in rows
  // of 31, so (3,2) is entry 3 + 31 * 2 = 65 and starts at 1 + 65 * 25 = 1626. Top40Value counts
  // from 1 in rows of 12, so (2,3) is entry 1 + 12 * 2 = 25 and starts at 1 + 25 * 4 = 101.
  const Layout table[] = {
      {"LeaderName(0,0)", FieldOffset(l, l.LeaderName(0, 0)), 1},
      {"LeaderName(3,2)", FieldOffset(l, l.LeaderName(3, 2)), 1 + (3 + 31 * 2) * 25},
      {"LeaderTeam", FieldOffset(l, l.LeaderTeam), 8526},
      {"LeaderValue", FieldOffset(l, l.LeaderValue), 9549},
      {"LeaderPlayer", FieldOffset(l, l.LeaderPlayer), 10231},
      {"leaders size", static_cast<long>(PackedSize<LeadersRecord>()), 10913},
      {"Top40Value(2,3)", FieldOffset(t, t.Top40Value(2, 3)), 1 + (1 + 12 * 2) * 4},
      {"Top40Name", FieldOffset(t, t.Top40Name), 1921},
      {"Top40Game", FieldOffset(t, t.Top40Game), 9121},
      {"Top40BoxFile", FieldOffset(t, t.Top40BoxFile), 18721},
      {"top-40 size", static_cast<long>(PackedSize<Top40Record>()), 28321},
  };
  for (const Layout& row : table) EXPECT_EQ(row.offset, row.expected) << row.field;
}

TEST(BoxFileLayout, SideControlTextsShiftTheRestOfRecordOne) {
  BoxScoreRecord rec;
  rec.SideControl[1] = "H";
  rec.SideControl[2] = "C";
  rec.Tail.SlotByRowA(1, 1) = 7;
  std::vector<league::Byte> image;
  PackBoxScoreInto(rec, image);
  // 27655 for the head, 3 for each text and 2236 for the tail make 29897.
  EXPECT_EQ(image.size(), 29897u);
  EXPECT_EQ(image[27661], 7);
  // An empty text still packs its two length bytes, so the tail moves back by just the two
  // characters, from 27661 to 27659.
  rec.SideControl[1] = rec.SideControl[2] = "";
  PackBoxScoreInto(rec, image);
  EXPECT_EQ(image.size(), 29895u);
  EXPECT_EQ(image[27659], 7);
}

// The large records are made without clearing their memory first: a field
// without its own initialiser would pack whatever the memory held.
template <class R, class PackAll>
void ExpectDefaultsOverGarbage(PackAll packAll) {
  // Raw storage, so that the bytes under the record can be set before it is constructed; the
  // alignment passed here has to be passed again to the matching delete.
  void* raw = ::operator new(sizeof(R), std::align_val_t(alignof(R)));
  std::memset(raw, 0xA5, sizeof(R));
  // No parentheses after R: with them, a class without a constructor of its own would be zeroed
  // first, and a missing initialiser would go unseen.
  R* overGarbage = new (raw) R;
  const std::vector<league::Byte> got = packAll(*overGarbage);
  // Placement new leaves the destructor to the caller; it must run before the storage is given
  // back, or strings held by the record would leak.
  overGarbage->~R();
  ::operator delete(raw, std::align_val_t(alignof(R)));
  // make_unique value-initialises, so here the zeroing does take place for such a class. A field
  // without an initialiser then packs as 0 on this side and as 0xA5 bytes on the other.
  const auto cleared = std::make_unique<R>();
  const std::vector<league::Byte> want = packAll(*cleared);
  ASSERT_EQ(got.size(), want.size());
  // Packed images are compared, not the objects' memory, so padding between members, which may
  // differ, does not count.
  EXPECT_TRUE(got == want) << "a field of the record has no initialiser";
}

TEST(LargeRecordDefaults, EveryFieldHasItsInitialiser) {
  ExpectDefaultsOverGarbage<BoxFile>([](const BoxFile& box) {
    std::vector<league::Byte> all;
    // This has to come first: PackBoxScoreInto replaces what the vector holds, while the other
    // three records are appended behind it.
    PackBoxScoreInto(box.Score, all);
    for (const auto& part : {league::Pack(box.Events), league::Pack(box.Sides[1]), league::Pack(box.Sides[2])})
      all.insert(all.end(), part.begin(), part.end());
    return all;
  });
  ExpectDefaultsOverGarbage<Top40Record>([](const Top40Record& t) { return league::Pack(t); });
  ExpectDefaultsOverGarbage<LeadersRecord>([](const LeadersRecord& l) { return league::Pack(l); });
  // The last entry of the name table: a default name is 15 blanks, not zero bytes, right to the
  // table's end.
  EXPECT_EQ(NewLargeRecord<Top40Record>()->Top40Name(12, 40).str(), std::string(15, ' '));
}

TEST(BoxFileLayout, PackIntoAUsedBufferGivesTheRecordAlone) {
  struct Case {
    std::string visitors, home;
  };
  // The lengths lie around the limit of 32767 characters: 40000 is cut to it, and exactly 32767 is
  // kept whole.
  const Case cases[] = {{"", ""}, {"H", "C"}, {std::string(40000, 'x'), "C"}, {"HC", std::string(32767, 'y')}};
  std::vector<league::Byte> used(70000, 0xEE);  // longer than any image, as a bigger box left it
  for (const Case& c : cases) {
    BoxScoreRecord rec;
    rec.Head.Goals[1] = 3;
    // GwgScorer is the head's last byte, at 27654, and SlotByRowA(1, 1) the tail's first, so the
    // two marks enclose the texts and show a text written too long or too short.
    rec.Head.GwgScorer = 9;
    rec.Tail.SlotByRowA(1, 1) = 7;
    rec.Tail.SideFlagC[2] = 5;
    rec.SideControl[1] = c.visitors;
    rec.SideControl[2] = c.home;
    std::vector<league::Byte> want = league::Pack(rec.Head);
    for (const std::string* text : {&c.visitors, &c.home}) {
      const std::size_t n = std::min<std::size_t>(text->size(), 32767);
      // The length goes low byte first: 2 characters give 02 00, and the cut text of 32767 gives
      // FF 7F.
      want.push_back(static_cast<league::Byte>(n & 0xFF));
      want.push_back(static_cast<league::Byte>(n >> 8));
      want.insert(want.end(), text->begin(), text->begin() + static_cast<long>(n));
    }
    const std::vector<league::Byte> tail = league::Pack(rec.Tail);
    want.insert(want.end(), tail.begin(), tail.end());
    // The same vector serves each case, so from the second on it holds the image of the case
    // before. The first case must shrink it from 70000 bytes to 29895.
    PackBoxScoreInto(rec, used);
    EXPECT_TRUE(used == want) << c.visitors.size() << " and " << c.home.size() << " characters";
  }
}

// Ties are not kept in their old order: a stable sort would give JABCDEFGHI for the last case,
// where J and A change places instead. Replacing the sort with a stable one would reorder tied
// leaders.
TEST(LeadersSort, HighestFirstTiesInTheOrderTheSortLeaves) {
  const struct {
    std::vector<int> values;
    std::string want;  // names of places 1.. in order
  } cases[] = {
      {{3, 9, 9}, "BCA"},           // the first 9 swaps up, then the second past A
      {{5, 5, 2}, "ABC"},           // in order already, ties kept
      {{1, 2, 3, 4}, "DCBA"},
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 7}, "JBCDEFGHIA"},  // the last leader swaps with the first
  };
  for (const auto& c : cases) {
    auto l = std::make_unique<LeadersRecord>();
    for (int p = 1; p <= 10; ++p) {
      // Places beyond the given values get -99, below every value used, so they sink under them
      // and the sort still has ten filled places.
      const int v = p <= static_cast<int>(c.values.size()) ? c.values[static_cast<std::size_t>(p - 1)] : -99;
      l->LeaderValue(4, p) = static_cast<league::Integer>(v);
      l->LeaderName(4, p) = std::string(1, static_cast<char>('A' + p - 1));
    }
    SortLeaderCategory(*l, 4);
    std::string got;
    // Names are compared for the given values alone; the order among the -99 places is left open,
    // though the loop below still checks their values.
    for (std::size_t p = 1; p <= c.want.size(); ++p) got += l->LeaderName(4, static_cast<int>(p)).view()[0];
    EXPECT_EQ(got, c.want);
    for (int p = 1; p < 10; ++p) EXPECT_GE(l->LeaderValue(4, p), l->LeaderValue(4, p + 1));
  }
}

// Letter case counts here: "BOX12.BOX" passes and "box12.box" does not. Two dots standing for a
// team in a .HAL name pass, but a name with a slash or backslash is refused.
TEST(BoxFileNames, OnlyTheBareNamesTheLeagueWrites) {
  for (const char* ok : {"BOX12.BOX", "BOX1.BOX", "BOX-EX.box", "TempBox", "Temp.box", "12-31-2024 Jan-5 ABC at DEF.HAL",
                         "12-31-2024 Jan-5 .. at .HAL"})
    EXPECT_TRUE(IsBoxFileName(ok)) << ok;
  for (const char* bad : {"", "box12.box", "BOX.BOX", "BOX1a.BOX", "B\\..\\..\\x", "../BOX1.BOX", "..\\x.HAL",
                          "a/b.HAL", "BOX12.BOX.txt"})
    EXPECT_FALSE(IsBoxFileName(bad)) << bad;
}

class BoxFileStore : public ProgramTest {};

TEST_F(BoxFileStore, MissingOrRefusedBoxCreatesNothing) {
  std::string error;
  EXPECT_FALSE(ReadBoxFile("BOX3.BOX", error).has_value());
  EXPECT_EQ(error, "box file missing");
  // Looking for a box must not leave an empty file behind, which a later read would find in place
  // of a missing one.
  EXPECT_FALSE(std::filesystem::exists(leagueDir / "BOX3.BOX"));
  EXPECT_FALSE(ReadBoxFile("B\\..\\..\\x", error).has_value());
  EXPECT_EQ(error, "box file name not accepted");
}

TEST_F(BoxFileStore, FourRecordsRoundTrip) {
  auto box = std::make_unique<BoxFile>();
  box->Score.Head.Goals[2] = 4;
  box->Score.SideControl[1] = "H";
  box->Score.SideControl[2] = "C";
  box->Score.Tail.FormatStamp = BoxFormatStamp;
  box->Events.EventTime[300] = "12:34";
  box->Sides[2].PbpTextLinesStored[350] = "last line";
  WriteBoxFile("BOX5.BOX", *box);
  // The first three records each take a full BoxRecordLength, whereas the file ends with the
  // fourth record's own 29533 bytes, without filling up its slot.
  EXPECT_EQ(std::filesystem::file_size(leagueDir / "BOX5.BOX"), 3 * BoxRecordLength + 29533);
  std::string error;
  auto back = ReadBoxFile("BOX5.BOX", error);
  ASSERT_TRUE(back.has_value()) << error;
  EXPECT_EQ(back->Score.Head.Goals[2], 4);
  EXPECT_EQ(back->Score.SideControl[1], "H");
  EXPECT_EQ(back->Score.Tail.FormatStamp, BoxFormatStamp);
  EXPECT_EQ(back->Events.EventTime[300].str(), "12:34");
  // A stored line comes back filled with blanks to its field's width, hence the trim; "12:34"
  // above is compared without one.
  EXPECT_EQ(league::RTrim(back->Sides[2].PbpTextLinesStored[350].str()), "last line");
}

TEST_F(BoxFileStore, ABoxAlreadyOnTheDiskIsWrittenInPlaceInABatchOrNot) {
  // Five records on the disk, the fifth marked: a write in place keeps it,
  // a box saved whole would cut the file after its fourth record.
  for (bool inBatch : {false, true}) {
    // Written afresh on each pass, so the batch pass does not start from the file the plain write
    // left.
    std::vector<league::Byte> old(5 * BoxRecordLength, 7);
    testing_support::WriteFileBytes(leagueDir / "BOX5.BOX", old);
    auto box = std::make_unique<BoxFile>();
    box->Score.Head.Goals[1] = 6;
    if (inBatch) {
      league::FolderSyncBatch batch;
      league::LeagueFile("BOX5.BOX");  // the folder listed, as a posting has it
      WriteBoxFile("BOX5.BOX", *box);
      // Finish comes before the file is read back, so the checks below see the state after the
      // whole batch.
      batch.Finish();
    } else {
      WriteBoxFile("BOX5.BOX", *box);
    }
    const std::vector<league::Byte> now = testing_support::ReadFileBytes(leagueDir / "BOX5.BOX");
    // ASSERT, because back() on an empty vector is undefined.
    ASSERT_EQ(now.size(), 5 * BoxRecordLength) << inBatch;
    EXPECT_EQ(now.back(), 7) << inBatch;
    std::string error;
    auto back = ReadBoxFile("BOX5.BOX", error);
    ASSERT_TRUE(back.has_value()) << error;
    EXPECT_EQ(back->Score.Head.Goals[1], 6) << inBatch;
  }
}

}  // namespace

namespace {

// Narrower than IsBoxFileName in form, as "TempBox", "BOX-EX.box" and .HAL names are refused, but
// looser in letter case: "box7.box" passes here. At least one digit is needed, and nothing but
// digits may stand between "BOX" and the extension.
TEST(PlayedGameBoxName, OnlyBoxDigitsBox) {
  const std::pair<const char*, bool> cases[] = {
      {"BOX12.BOX", true},   {"box7.box", true},      {"BOX.BOX", false},     {"BOX1a.BOX", false},
      {"..\\BOX1.BOX", false}, {"../BOX1.BOX", false}, {"C:BOX1.BOX", false},  {"BOX1.BOX.HAL", false},
      {"/tmp/BOX1.BOX", false}, {"BOX1.BOX/..", false}, {"TempBox", false},     {"BOX-EX.box", false},
      {"", false},
  };
  for (const auto& [name, ok] : cases) EXPECT_EQ(postgame::IsPlayedGameBoxName(name), ok) << name;
}

}  // namespace
