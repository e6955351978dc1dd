/*
 * Checks the program's settings record: its byte layout, the defaults and repairs a load applies,
 * the league folder it names, and how its file is saved and recovered. Two loaders share
 * Settings().ProgramSetup: LoadSetup settles the league folder and writes the result back, while
 * LoadSetupRecord changes memory only, until a save runs. Groups of options have marker bytes that
 * tell a loader whether their defaults were already applied. Tests therefore store a prepared
 * record with chosen markers, run a loader, and compare memory with the file.
 */
#include "league/setup_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "league/ice_display_file.h"
#include "league/labels.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "support/fixture.h"
#include "support/test_host.h"

using namespace league;
using testing_support::ReadFileBytes;

namespace {

// Store and Stored work on the file, Mem() on the live settings. Keeping the two apart matters
// because a load can change memory without touching the file.
class SetupTest : public testing_support::ProgramTest {
 protected:
  std::filesystem::path File() const { return programDir / "QuarnoSetup2020.dat"; }
  // Put replaces record 1 in place, and the RecordFile lasts only for the statement, so none is
  // held while a loader reads or replaces the file.
  void Store(const SetupRecord& r) { RecordFile(File(), kSetupRecordLength).Put(1, r); }
  SetupRecord Stored() { return RecordFile(File(), kSetupRecordLength).Get<SetupRecord>(1); }
  // A record whose LoadSetup markers are all set, so only repairs apply.
  static SetupRecord WithLoadSetupMarkers() {
    // Each of these marker values tells LoadSetup that a group of options already has its
    // defaults. With a marker left at 0 the load could overwrite the very values a test stores,
    // and a repair could not be told from a default.
    SetupRecord r;
    r.FirstUseMarker = 1;
    r.ReportModeMarker = 99;
    r.RosterOptionAMarker = 111;
    r.SpareMarker = 199;
    r.PbpSpeedMarkerB = 111;
    r.RosterOptionBMarker = 99;
    r.EncyclopediaMarker = 55;
    r.GoalMusicMarker = 99;
    r.ReportFontMarker = 222;
    // 5 lies inside the accepted range of 1 to 10, so the repair of the table leaves it alone.
    r.PercentTable.Fill(5);
    return r;
  }
  const SetupRecord& Mem() { return Settings().ProgramSetup; }
};

}  // namespace

TEST(SetupRecordLayout, PackedLengthAndOffsets) {
  SetupRecord r;
  // The last field, PbpOptionMarker, is one byte at offset 13540, which gives the 13541. Files
  // saved by the loaders are expected to have exactly this length.
  EXPECT_EQ(PackedSize<SetupRecord>(), 13541u);
  // Offsets fix the array bounds as well as the order: DatabaseViewColumns runs from 2126 to 7176,
  // and those 5050 bytes are 25 columns of 101 two-byte codes. A resized array would shift each
  // field after it and misread files already saved.
  const std::pair<long, long> offsets[] = {
      {FieldOffset(r, r.LeagueFolder), 0},
      {FieldOffset(r, r.FirstUseMarker), 70},
      {FieldOffset(r, r.PbpSpeed), 71},
      {FieldOffset(r, r.ExportName), 73},
      {FieldOffset(r, r.DatabaseView), 103},
      {FieldOffset(r, r.DatabaseTeamFilter), 104},
      {FieldOffset(r, r.DatabaseViewNames), 106},
      {FieldOffset(r, r.DatabaseViewColumns), 2126},
      {FieldOffset(r, r.SpareViewColumns), 7176},
      {FieldOffset(r, r.SpareViewNames), 11868},
      {FieldOffset(r, r.SpareByteA), 12888},
      {FieldOffset(r, r.LeaderStatSet), 12889},
      {FieldOffset(r, r.SpareByteB), 12890},
      {FieldOffset(r, r.SpareBytesA), 12891},
      {FieldOffset(r, r.SpareBytesB), 12942},
      {FieldOffset(r, r.PercentTable), 12993},
      {FieldOffset(r, r.LeagueReportChoice), 13008},
      {FieldOffset(r, r.LeagueReportOption), 13009},
      {FieldOffset(r, r.SpareIntegerA), 13010},
      {FieldOffset(r, r.SpareIntegerB), 13012},
      {FieldOffset(r, r.PbpPause), 13014},
      {FieldOffset(r, r.SpareByteC), 13016},
      {FieldOffset(r, r.SpareIntegerC), 13017},
      {FieldOffset(r, r.SpareBytesC), 13019},
      {FieldOffset(r, r.GameOptionsChoice), 13070},
      {FieldOffset(r, r.InstantPlay), 13071},
      {FieldOffset(r, r.SpareText3), 13072},
      {FieldOffset(r, r.SpareByteD), 13075},
      {FieldOffset(r, r.TeamColorsOnPbp), 13076},
      {FieldOffset(r, r.TeamColorOptionB), 13077},
      {FieldOffset(r, r.GameOptionsByteA), 13078},
      {FieldOffset(r, r.SpareByteG), 13079},
      {FieldOffset(r, r.PbpFontBold), 13080},
      {FieldOffset(r, r.SpareByteH), 13081},
      {FieldOffset(r, r.PbpFontOptionB), 13082},
      {FieldOffset(r, r.PbpFontOptionC), 13083},
      {FieldOffset(r, r.GameOptionsByteB), 13084},
      {FieldOffset(r, r.OpeningScreenPage), 13085},
      {FieldOffset(r, r.SpareByteI), 13086},
      {FieldOffset(r, r.GameFolderChoice), 13087},
      {FieldOffset(r, r.GameFolderMarker), 13088},
      {FieldOffset(r, r.GameOptionsByteC), 13089},
      {FieldOffset(r, r.SpareByteJ), 13090},
      {FieldOffset(r, r.SoundOn), 13091},
      {FieldOffset(r, r.ReportOutputMode), 13092},
      {FieldOffset(r, r.UnzipDoneMarker), 13093},
      {FieldOffset(r, r.InstallDoneMarker), 13094},
      {FieldOffset(r, r.SpareText5), 13095},
      {FieldOffset(r, r.LeaderConference), 13100},
      {FieldOffset(r, r.LeaderConferenceMarker), 13101},
      {FieldOffset(r, r.LinesTabOption), 13102},
      {FieldOffset(r, r.LinesTabMarker), 13103},
      {FieldOffset(r, r.LeaderTeamAbbrev), 13104},
      {FieldOffset(r, r.LeaderTab), 13107},
      {FieldOffset(r, r.LeaderCategory), 13108},
      {FieldOffset(r, r.PbpSpeedMarker), 13109},
      {FieldOffset(r, r.MuteWhistle), 13110},
      {FieldOffset(r, r.GoalSoundEffectsOnly), 13111},
      {FieldOffset(r, r.RosterViewOption), 13112},
      {FieldOffset(r, r.PbpOption), 13113},
      {FieldOffset(r, r.DisplayGoalieRating), 13114},
      {FieldOffset(r, r.GoalieRatingMarker), 13115},
      {FieldOffset(r, r.PbpSpeedMarkerB), 13116},
      {FieldOffset(r, r.TeamReportColumnsA), 13117},
      {FieldOffset(r, r.TeamReportColumnsB), 13138},
      {FieldOffset(r, r.PhraseFileName), 13159},
      {FieldOffset(r, r.PhraseFileMarker), 13209},
      {FieldOffset(r, r.DisplayUniform), 13210},
      {FieldOffset(r, r.DisplayUniformMarker), 13211},
      {FieldOffset(r, r.ScrollingPbp), 13212},
      {FieldOffset(r, r.ScrollingPbpMarker), 13213},
      {FieldOffset(r, r.ReportFontMarker), 13214},
      {FieldOffset(r, r.ReportFontSize), 13215},
      {FieldOffset(r, r.CurrentEncyclopedia), 13216},
      {FieldOffset(r, r.EncyclopediaNames), 13217},
      {FieldOffset(r, r.EncyclopediaMarker), 13417},
      {FieldOffset(r, r.NarratorMarker), 13418},
      {FieldOffset(r, r.NarratorStartingLineups), 13419},
      {FieldOffset(r, r.NarratorExtra), 13420},
      {FieldOffset(r, r.NarratorScoring), 13421},
      {FieldOffset(r, r.NarratorPeriodScores), 13422},
      {FieldOffset(r, r.NarratorFouls), 13423},
      {FieldOffset(r, r.NarratorMisc), 13424},
      {FieldOffset(r, r.NarratorFullPbp), 13425},
      {FieldOffset(r, r.NarratorSpeed), 13426},
      {FieldOffset(r, r.BoxScreenOptionA), 13427},
      {FieldOffset(r, r.BoxScreenOptionB), 13428},
      {FieldOffset(r, r.BoxScreenOptionC), 13429},
      {FieldOffset(r, r.ShotVideoMarker), 13430},
      {FieldOffset(r, r.DisplayShotVideo), 13431},
      {FieldOffset(r, r.VideoDelayHuman), 13432},
      {FieldOffset(r, r.PuckSpeed), 13433},
      {FieldOffset(r, r.SoundMarker), 13434},
      {FieldOffset(r, r.NewsCounterMarker), 13435},
      {FieldOffset(r, r.SpareByteE), 13436},
      {FieldOffset(r, r.NarratorVoice), 13437},
      {FieldOffset(r, r.VoiceResetByte), 13439},
      {FieldOffset(r, r.VerticalRink), 13440},
      {FieldOffset(r, r.VerticalRinkMarker), 13441},
      {FieldOffset(r, r.HorizontalPlayerLabels), 13442},
      {FieldOffset(r, r.HorizontalLabelsMarker), 13443},
      {FieldOffset(r, r.FixedPlayerDisplayLocations), 13444},
      {FieldOffset(r, r.GenericPhotosMarker), 13445},
      {FieldOffset(r, r.UseGenericPhotos), 13446},
      {FieldOffset(r, r.ShotVideoExtra), 13447},
      {FieldOffset(r, r.PhotoMarker), 13448},
      {FieldOffset(r, r.DisplayBorderPhotos), 13449},
      {FieldOffset(r, r.GoaliePhotos), 13450},
      {FieldOffset(r, r.SkaterPhotos), 13452},
      {FieldOffset(r, r.PhotoSize), 13454},
      {FieldOffset(r, r.PuckSizeMarker), 13456},
      {FieldOffset(r, r.PuckSize), 13457},
      {FieldOffset(r, r.NarratorMasterMarker), 13458},
      {FieldOffset(r, r.NarratorOn), 13459},
      {FieldOffset(r, r.VideoPauseMarker), 13460},
      {FieldOffset(r, r.VideoPause), 13461},
      {FieldOffset(r, r.PuckColorMarker), 13462},
      {FieldOffset(r, r.PuckBackColor), 13463},
      {FieldOffset(r, r.PuckBorderColor), 13467},
      {FieldOffset(r, r.VideoDelayComputer), 13471},
      {FieldOffset(r, r.CardMarker), 13472},
      {FieldOffset(r, r.HistorySeasonsOption), 13473},
      {FieldOffset(r, r.SpareByteL), 13474},
      {FieldOffset(r, r.CardEncyclopediaOption), 13475},
      {FieldOffset(r, r.UniformPhotoMarker), 13476},
      {FieldOffset(r, r.DisplayUniformInsteadOfPhoto), 13477},
      {FieldOffset(r, r.PeriodRecapsMarker), 13478},
      {FieldOffset(r, r.DisplayPeriodRecaps), 13479},
      {FieldOffset(r, r.PregameLineupsMarker), 13480},
      {FieldOffset(r, r.DisplayPregameLineups), 13481},
      {FieldOffset(r, r.GoalMusicMarker), 13482},
      {FieldOffset(r, r.GoalMusic), 13483},
      {FieldOffset(r, r.RosterOptionAMarker), 13484},
      {FieldOffset(r, r.RosterOptionA), 13485},
      {FieldOffset(r, r.SpareByteM), 13486},
      {FieldOffset(r, r.NewsCounter), 13487},
      {FieldOffset(r, r.SpareMarker), 13489},
      {FieldOffset(r, r.SpareByteF), 13490},
      {FieldOffset(r, r.AutoplayOption), 13491},
      {FieldOffset(r, r.DisplaysMarker), 13492},
      {FieldOffset(r, r.PenaltyGuysLeavingIce), 13493},
      {FieldOffset(r, r.FightDisplay), 13494},
      {FieldOffset(r, r.FaceoffDisplays), 13495},
      {FieldOffset(r, r.TurnoverIcon), 13496},
      {FieldOffset(r, r.GoalCelebration), 13497},
      {FieldOffset(r, r.PenaltyBoxImagesMarker), 13498},
      {FieldOffset(r, r.PenaltyBoxPlayerImages), 13499},
      {FieldOffset(r, r.FontMarker), 13500},
      {FieldOffset(r, r.PbpFontSize), 13501},
      {FieldOffset(r, r.AutoBoxMarker), 13502},
      {FieldOffset(r, r.AutoShowBox), 13503},
      {FieldOffset(r, r.TeamColorMarker), 13504},
      {FieldOffset(r, r.SportsmanshipMarker), 13505},
      {FieldOffset(r, r.SportsmanshipInFights), 13506},
      {FieldOffset(r, r.SetupBoxOptions), 13507},
      {FieldOffset(r, r.RosterTabOption), 13517},
      {FieldOffset(r, r.RosterOptionBMarker), 13518},
      {FieldOffset(r, r.RosterOptionB), 13519},
      {FieldOffset(r, r.PairUsageOption), 13520},
      {FieldOffset(r, r.DisplayOptionMarker), 13521},
      {FieldOffset(r, r.RosterDisplayOption), 13522},
      {FieldOffset(r, r.RosterAllPlayersOption), 13523},
      {FieldOffset(r, r.EncyclopediaOptionMarker), 13524},
      {FieldOffset(r, r.EncyclopediaOption), 13525},
      {FieldOffset(r, r.VolumeMarker), 13526},
      {FieldOffset(r, r.NarratorVolume), 13527},
      {FieldOffset(r, r.SoundVolume), 13528},
      {FieldOffset(r, r.GoalMusicVolume), 13529},
      {FieldOffset(r, r.ReportModeMarker), 13530},
      {FieldOffset(r, r.BoxOutputMode), 13531},
      {FieldOffset(r, r.RecapOption), 13532},
      {FieldOffset(r, r.AnthemsMarker), 13533},
      {FieldOffset(r, r.Anthems), 13534},
      {FieldOffset(r, r.ScoringChangesMarker), 13535},
      {FieldOffset(r, r.IndicateScoringChanges), 13536},
      {FieldOffset(r, r.BoxTypeMarker), 13537},
      {FieldOffset(r, r.BoxScoreType), 13538},
      {FieldOffset(r, r.BoxScoreSort), 13539},
      {FieldOffset(r, r.PbpOptionMarker), 13540},
  };
  for (auto [got, want] : offsets) EXPECT_EQ(got, want);
  // (set, column) with the set varying fastest.
  EXPECT_EQ(FieldOffset(r, r.DatabaseViewColumns(3, 2)), 2126 + 202 * 1 + 2 * 3);
  // Both indices start at 1 here, whereas a set number above starts at 0. Five one-byte entries
  // make up a step of the second index, so (2, 3) lies at 12993 + 1 + 10 = 13004.
  EXPECT_EQ(FieldOffset(r, r.PercentTable(2, 3)), 12993 + 1 + 5 * 2);
}

TEST(SetupRecordLayout, ImageRoundTripsByteForByte) {
  // Any byte pattern must survive unpacking and packing. Values out of range are kept as read, and
  // putting them right is left to the loaders.
  std::mt19937 gen(5);
  std::vector<Byte> image(13541);
  for (auto& b : image) b = static_cast<Byte>(gen());
  SetupRecord r;
  Unpack(r, image);
  EXPECT_EQ(Pack(r), image);
}

TEST_F(SetupTest, FirstRunAppliesTheFirstUseDefaultsAndSaves) {
  LoadSetup();
  ASSERT_TRUE(std::filesystem::exists(File()));
  EXPECT_EQ(std::filesystem::file_size(File()), 13541u);
  EXPECT_EQ(Program().LeagueFolder, programDir.string());
  SetupRecord s = Stored();
  // The stored marker records that the first-use defaults are done; the second load at the end of
  // the test then finds nothing to change.
  EXPECT_EQ(s.FirstUseMarker, 1);
  EXPECT_EQ(s.SpareByteA, 1);
  EXPECT_EQ(s.DatabaseView, 1);
  EXPECT_EQ(s.PbpSpeed, 5);
  EXPECT_EQ(s.PbpPause, 1);
  for (int a = 1; a <= 5; ++a)
    for (int b = 1; b <= 3; ++b)
      EXPECT_EQ(s.PercentTable(a, b), (b == 3 && (a == 2 || a == 4 || a == 5)) ? 10 : 3) << a << "," << b;
  EXPECT_EQ(TrimText(s.EncyclopediaNames[1].str()), "VUzororizavori");
  EXPECT_EQ(TrimText(s.EncyclopediaNames[2].str()), "VUzororizavori2");
  EXPECT_EQ(TrimText(s.EncyclopediaNames[10].str()), "VUzororizavori10");
  EXPECT_EQ(s.CurrentEncyclopedia, 1);
  EXPECT_EQ(s.ReportOutputMode, 1);
  EXPECT_EQ(s.BoxOutputMode, 0);
  EXPECT_EQ(s.ReportFontSize, 12);
  EXPECT_EQ(s.GoalMusic, 3);
  EXPECT_EQ(s.RosterOptionA, 1);
  EXPECT_EQ(s.SpareByteF, 1);
  EXPECT_EQ(s.GameOptionsChoice, 1);
  EXPECT_EQ(TrimText(s.DatabaseViewNames[18].str()), "Advanced Metrics");
  EXPECT_EQ(s.DatabaseViewColumns(18, 1), 350);
  EXPECT_EQ(TrimText(s.SpareViewNames[3].str()), "Per 48 Minutes");
  EXPECT_EQ(TrimText(s.SpareViewNames[9].str()), "Custom");
  // The start-up tables are filled.
  EXPECT_EQ(Labels().InjuryNames[91], "ACL");
  EXPECT_EQ(Labels().RatingWords[5], "Average");
  EXPECT_EQ(Labels().StatLabelLong[1], "Games Played");
  EXPECT_EQ(Labels().Ordinals[3], "3rd");
  // LoadSetup saves what it loads: a second load finds the same bytes.
  auto first = ReadFileBytes(File());
  LoadSetup();
  EXPECT_EQ(ReadFileBytes(File()), first);
}

TEST_F(SetupTest, LoadSetupRepairsOutOfRangeOptions) {
  struct Case {
    Integer speed, pause;
    Integer wantSpeed, wantPause;
  };
  // The limits are 50 for the speed and 30 for the pause, both allowed themselves. A speed above
  // its limit goes back to 5, but a negative one becomes 0; a bad pause becomes 0 either way.
  const Case cases[] = {{51, 31, 5, 0}, {-1, -1, 0, 0}, {50, 30, 50, 30}, {0, 0, 0, 0}};
  for (const Case& c : cases) {
    SetupRecord r = WithLoadSetupMarkers();
    r.PbpSpeed = c.speed;
    r.PbpPause = c.pause;
    r.RecapOption = 2;
    r.InstantPlay = 2;
    r.SoundOn = 3;
    r.SpareByteB = 37;
    // SpareBytesB runs from 0 to 50. The same bad value goes into its last and its first element
    // to show that the repair starts at index 1.
    r.SpareBytesB[50] = 11;
    r.SpareBytesB[0] = 11;
    // The percent entries are moved to the nearest limit, 0 to 1 and 11 to 10, instead of falling
    // back to a default as the options do.
    r.PercentTable(1, 1) = 0;
    r.PercentTable(5, 3) = 11;
    Store(r);
    LoadSetup();
    EXPECT_EQ(Mem().PbpSpeed, c.wantSpeed) << c.speed;
    EXPECT_EQ(Mem().PbpPause, c.wantPause) << c.pause;
    EXPECT_EQ(Mem().RecapOption, 0);
    EXPECT_EQ(Mem().InstantPlay, 0);
    EXPECT_EQ(Mem().SoundOn, 0);
    EXPECT_EQ(Mem().SpareByteB, 0);
    EXPECT_EQ(Mem().SpareBytesB[50], 1);
    EXPECT_EQ(Mem().SpareBytesB[0], 11);  // element 0 is not repaired
    EXPECT_EQ(Mem().PercentTable(1, 1), 1);
    EXPECT_EQ(Mem().PercentTable(5, 3), 10);
    EXPECT_EQ(Mem().PercentTable(2, 2), 5);
  }
}

// The folder the record names is taken when it exists, with or without its
// teams file; a missing folder leaves no league chosen, and the record keeps
// naming it.
TEST_F(SetupTest, LeagueFolderComesFromTheRecord) {
  std::ofstream(leagueDir / "qvTeams");
  const std::string league = leagueDir.string(), empty = (root / "Empty").string();
  std::filesystem::create_directories(empty);
  // Folders in the data root, as the record keeps them.
  const std::string storedLeague = "C:\\wrqsports-data\\vevuda\\Seasons\\Test League";
  // The member want is the folder the program ends up in; without is a folder that was named but
  // not found. A blank record and a missing folder both lead to the program folder, but only the
  // second leaves a name behind.
  struct Case {
    std::string stored, want, without;
  } cases[] = {
      {"", programDir.string(), ""},
      {"          ", programDir.string(), ""},
      {storedLeague + "   ", league, ""},
      {storedLeague, league, ""},
      {"C:\\wrqsports-data\\vevuda\\Empty", empty, ""},  // a folder without a league yet
      {"/leagues/Ice Kings   ", programDir.string(), "/leagues/Ice Kings"},
  };
  for (const Case& c : cases) {
    SetupRecord r = WithLoadSetupMarkers();
    r.LeagueFolder = c.stored;
    Store(r);
    Program().LeagueFolder = "unchanged";
    LoadSetup();
    EXPECT_EQ(Program().LeagueFolder, c.want) << "'" << c.stored << "'";
    EXPECT_EQ(Settings().NamedFolderWithoutLeague, c.without) << "'" << c.stored << "'";
    EXPECT_EQ(LeagueChosen(), c.want != programDir.string());
    // While the named folder is missing, LeagueFolder is the program folder, yet a save must write
    // the remembered name. Saving LeagueFolder instead would lose the user's choice when, say, a
    // drive is not connected for one start.
    if (!c.without.empty()) {
      EXPECT_EQ(StoredLeagueFolder(Stored()), c.without);
      EXPECT_TRUE(SaveSetup());  // until another league is chosen
      EXPECT_EQ(StoredLeagueFolder(Stored()), c.without);
    }
  }
  ASSERT_TRUE(SetLeagueFolder(league));
  EXPECT_EQ(Settings().NamedFolderWithoutLeague, "");
  ASSERT_TRUE(SaveSetup());
  EXPECT_EQ(StoredLeagueFolder(Stored()), league);
}

TEST_F(SetupTest, ColumnSetsOfTheUserLoseOnlyUnknownCodes) {
  SetupRecord r = WithLoadSetupMarkers();
  // Codes 148, 265, 300 and 400 are known; 149, 150, 264, 401 and -3 are not and become 0. The
  // check is therefore not a plain range: it has a gap between 148 and 265 as well as an upper
  // limit of 400.
  const std::pair<Integer, Integer> cases[] = {{150, 0},   {401, 0},   {149, 0},   {264, 0},  {-3, 0},
                                               {148, 148}, {265, 265}, {300, 300}, {400, 400}};
  int c = 1;
  for (auto [code, want] : cases) r.DatabaseViewColumns(40, c++) = code;
  r.DatabaseViewColumns(2, 25) = 99;
  // A name needs at least three characters once trimmed: "ab" and "  x " give way to "Custom",
  // while "abc" stays.
  r.SpareViewNames[8] = "ab";
  r.SpareViewNames[9] = "abc";
  r.SpareViewNames[10] = "  x ";
  // These columns stop at 300, where DatabaseViewColumns goes up to 400, so 301 is cleared here.
  r.SpareViewColumns(20, 2) = 301;
  r.SpareViewColumns(20, 3) = 300;
  r.SpareViewColumns(20, 1) = 999;  // column 1 is not checked
  Store(r);
  LoadSetup();
  c = 1;
  for (auto [code, want] : cases) EXPECT_EQ(Mem().DatabaseViewColumns(40, c++), want) << code;
  EXPECT_EQ(Mem().DatabaseViewColumns(2, 25), 99);
  EXPECT_EQ(TrimText(Mem().SpareViewNames[8].str()), "Custom");
  EXPECT_EQ(TrimText(Mem().SpareViewNames[9].str()), "abc");
  EXPECT_EQ(TrimText(Mem().SpareViewNames[10].str()), "Custom");
  EXPECT_EQ(Mem().SpareViewColumns(20, 2), 0);
  EXPECT_EQ(Mem().SpareViewColumns(20, 3), 300);
  EXPECT_EQ(Mem().SpareViewColumns(20, 1), 999);
}

TEST_F(SetupTest, LineSlotFlagsStartValues) {
  LineSlots().LineSlotFlags(0, 0) = 7;
  LoadSetup();
  const auto& f = LineSlots().LineSlotFlags;
  for (int slot = 1; slot <= 30; ++slot) {
    for (int c = 1; c <= 5; ++c) {
      // Worked through the two conditions, slot 12 should hold 1, 0, 1, 1, 1 in columns 1 to 5,
      // slot 15 should hold 0, 1, 0, 1, 1, and slot 1 five ones.
      int want = 1;
      if (c == 2 && ((slot >= 11 && slot <= 14) || (slot >= 17 && slot <= 21))) want = 0;
      if ((c == 1 || c == 3) && (slot == 15 || slot == 16)) want = 0;
      EXPECT_EQ(f(slot, c), want) << slot << "," << c;
    }
    EXPECT_EQ(f(slot, 0), 0);
    EXPECT_EQ(f(slot, 6), 0);
  }
  EXPECT_EQ(f(0, 0), 7);  // slot 0 is not set
}

TEST_F(SetupTest, LoadSetupRecordAppliesItsMarkersToAZeroRecord) {
  // With its markers at 0, no option group counts as initialised, so the load has to supply the
  // defaults checked below.
  Store(SetupRecord{});
  {
    // Only record 2 is written, which makes the file two 300-byte records long with the second
    // stopping after 227 bytes. That short end must still count as a display, which gives the
    // count of 2 below.
    std::vector<Byte> image(227, 0);
    RecordFile(programDir / "QvDisplay", 300).PutBytes(2, image.data(), image.size());
  }
  LoadSetupRecord();
  const SetupRecord& m = Mem();
  EXPECT_EQ(Settings().ProgramYear, 2020);
  EXPECT_EQ(m.NarratorVolume, 50);
  EXPECT_EQ(m.GoalMusicVolume, 50);
  EXPECT_EQ(m.BoxScoreType, 1);
  EXPECT_EQ(m.Anthems, 1);
  EXPECT_EQ(m.EncyclopediaOption, 3);
  EXPECT_EQ(m.RosterDisplayOption, 1);
  EXPECT_EQ(m.AutoShowBox, 1);
  EXPECT_EQ(m.TurnoverIcon, 1);
  EXPECT_EQ(m.PbpFontSize, 2);
  EXPECT_EQ(m.CardEncyclopediaOption, 1);
  EXPECT_EQ(m.SkaterPhotos[1], 2);
  EXPECT_EQ(m.PuckBorderColor, 255);
  EXPECT_EQ(m.PuckSize, 5);
  EXPECT_EQ(m.VideoPause, 10);
  EXPECT_EQ(m.TeamColorsOnPbp, 1);
  EXPECT_EQ(m.PuckSpeed, 15);
  EXPECT_EQ(m.VideoDelayComputer, 1);
  EXPECT_EQ(m.UseGenericPhotos, 1);
  EXPECT_EQ(m.NarratorSpeed, 10);
  EXPECT_EQ(m.NarratorFouls, 1);
  EXPECT_EQ(m.ScrollingPbp, 1);
  EXPECT_EQ(TrimText(m.PhraseFileName.str()), "QvPbp.QVp");
  EXPECT_EQ(m.DisplayUniform, 1);
  EXPECT_EQ(m.DisplayGoalieRating, 1);
  EXPECT_EQ(m.LeaderStatSet, 1);
  EXPECT_EQ(m.PbpOption, 2);
  // This loader starts the speed at 1, while the first-use defaults of LoadSetup give 5, so the
  // two are not interchangeable on a new record.
  EXPECT_EQ(m.PbpSpeed, 1);
  EXPECT_EQ(m.PbpPause, 1);
  EXPECT_EQ(m.LinesTabOption, 1);
  EXPECT_EQ(m.GameFolderChoice, 12);
  EXPECT_EQ(m.RosterViewOption, 1);
  EXPECT_EQ(m.SoundOn, 1);
  // Every marker it owns is set.
  for (Byte marker : {m.VolumeMarker,           m.BoxTypeMarker,        m.AnthemsMarker,
                      m.ScoringChangesMarker,   m.SportsmanshipMarker,  m.DisplaysMarker,
                      m.PenaltyBoxImagesMarker, m.PregameLineupsMarker, m.PeriodRecapsMarker,
                      m.UniformPhotoMarker,     m.PhotoMarker,          m.PuckColorMarker,
                      m.VideoPauseMarker,       m.NarratorMasterMarker, m.VerticalRinkMarker,
                      m.HorizontalLabelsMarker, m.TeamColorMarker,      m.ScrollingPbpMarker,
                      m.DisplayUniformMarker,   m.GoalieRatingMarker,   m.LinesTabMarker,
                      m.GameFolderMarker,       m.SoundMarker})
    EXPECT_EQ(marker, 99);
  // These four groups have marker values of their own. A loader that tested them for 99 would take
  // them as not initialised and put the defaults back on each load.
  EXPECT_EQ(m.PbpOptionMarker, 33);
  EXPECT_EQ(m.PbpSpeedMarker, 222);
  EXPECT_EQ(m.FontMarker, 199);
  EXPECT_EQ(m.NarratorMarker, 111);
  // The line-set names and the saved ice displays are loaded; LeagueFolder and
  // the file stay as they were.
  EXPECT_EQ(Labels().LineSetNames[23], "3-Man Even 2 ");
  EXPECT_EQ(SavedIceDisplays().IceDisplaysCount, 2);
  EXPECT_EQ(Program().LeagueFolder, leagueDir.string());
  EXPECT_EQ(Stored().VolumeMarker, 0);
}

TEST_F(SetupTest, LoadSetupRecordKeepsTheUsersChoices) {
  // The first load and save put the markers in place. From then on a difference between the record
  // and the defaults is the user's, and a load must keep it.
  LoadSetupRecord();
  SaveSetupRecord();
  SetupRecord r = Stored();
  r.PhraseFileName = "MyCalls.QVp";
  r.PbpOption = 1;
  r.VoiceResetByte = 0;
  r.NarratorVoice = 4;
  // 0 is a valid choice and not a missing value: the default is 1, and only the marker lets the
  // load tell the two apart.
  r.Anthems = 0;
  Store(r);
  LoadSetupRecord();
  EXPECT_EQ(TrimText(Mem().PhraseFileName.str()), "MyCalls.QVp");
  EXPECT_EQ(Mem().PbpOption, 1);
  EXPECT_EQ(Mem().NarratorVoice, 4);
  EXPECT_EQ(Mem().Anthems, 0);
  // Saved unchanged, the record reloads to the same bytes.
  SaveSetupRecord();
  auto first = ReadFileBytes(File());
  LoadSetupRecord();
  SaveSetupRecord();
  EXPECT_EQ(ReadFileBytes(File()), first);

  // Each row is the stored option, the expected option and VoiceResetByte. 3 and 0 are outside the
  // accepted 1 and 2 and become 2; 1 is valid and stays.
  const std::tuple<Byte, Byte, Byte> repairs[] = {{3, 2, 0}, {0, 2, 0}, {1, 1, 0}, {2, 2, 1}};
  for (auto [option, want, resetVoice] : repairs) {
    r.PbpOption = option;
    r.VoiceResetByte = resetVoice;
    r.FixedPlayerDisplayLocations = 2;
    r.AutoplayOption = 3;
    r.BoxOutputMode = 3;
    r.MuteWhistle = 2;
    r.RosterViewOption = 0;
    Store(r);
    LoadSetupRecord();
    EXPECT_EQ(Mem().PbpOption, want) << int(option);
    // A set reset byte puts the voice back to 0 and is cleared itself, so the reset happens once.
    // The record r keeps voice 4 throughout, so a 0 in memory can only come from the reset.
    EXPECT_EQ(Mem().NarratorVoice, resetVoice ? 0 : 4);
    EXPECT_EQ(Mem().VoiceResetByte, 0);
    EXPECT_EQ(Mem().FixedPlayerDisplayLocations, 0);
    EXPECT_EQ(Mem().AutoplayOption, 0);
    EXPECT_EQ(Mem().BoxOutputMode, 0);
    EXPECT_EQ(Mem().MuteWhistle, 0);
    EXPECT_EQ(Mem().RosterViewOption, 1);
  }
}

TEST_F(SetupTest, IndexFieldsReadFromTheFileStayInsideTheirTables) {
  // The first two rows hold values just outside the limits, below or above, and the largest a byte
  // can hold. The third holds the upper limits themselves, 100, 36, 10, 30, 31 and 2, which stay.
  // A bad value becomes 1 for the view, the encyclopedia and the report mode, and 0 for the rest.
  struct Case {
    Byte view;
    Integer teamFilter;
    Byte encyclopedia, conference, reportChoice, reportMode;
    Byte wantView;
    Integer wantFilter;
    Byte wantEncyclopedia, wantConference, wantChoice, wantMode;
  };
  const Case cases[] = {{0, -1, 0, 31, 32, 3, 1, 0, 1, 0, 0, 1},
                        {101, 37, 11, 255, 255, 255, 1, 0, 1, 0, 0, 1},
                        {100, 36, 10, 30, 31, 2, 100, 36, 10, 30, 31, 2}};
  for (const Case& c : cases) {
    SetupRecord r = WithLoadSetupMarkers();
    r.DatabaseView = c.view;
    r.DatabaseTeamFilter = c.teamFilter;
    r.CurrentEncyclopedia = c.encyclopedia;
    r.LeaderConference = c.conference;
    r.LeagueReportChoice = c.reportChoice;
    r.ReportOutputMode = c.reportMode;
    Store(r);
    for (auto load : {&LoadSetup, &LoadSetupRecord}) {
      load();
      EXPECT_EQ(Mem().DatabaseView, c.wantView);
      EXPECT_EQ(Mem().DatabaseTeamFilter, c.wantFilter);
      EXPECT_EQ(Mem().CurrentEncyclopedia, c.wantEncyclopedia);
      EXPECT_EQ(Mem().LeaderConference, c.wantConference);
      EXPECT_EQ(Mem().LeagueReportChoice, c.wantChoice);
      EXPECT_EQ(Mem().ReportOutputMode, c.wantMode);
      // LoadSetup saves the repaired record, so without this the second loader would read good
      // values and its own repair would go untested.
      Store(r);
    }
  }
}

TEST_F(SetupTest, LeagueFolderLongerThanItsFieldIsRefused) {
  testing_support::TestHost host;
  LoadSetup();
  auto before = ReadFileBytes(File());
  // The field holds 70 characters, the distance from LeagueFolder at 0 to FirstUseMarker at 70, so
  // one text fills it exactly and the other is one too long.
  std::string fits(70, 'a');
  fits[0] = '/';
  std::string tooLong = fits + "b";

  Program().LeagueFolder = "/leagues/Old";
  EXPECT_FALSE(SetLeagueFolder(tooLong));
  EXPECT_EQ(Program().LeagueFolder, "/leagues/Old");
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].prompt.find(tooLong), std::string::npos);

  Program().LeagueFolder = tooLong;  // set by a window directly
  // Assigning LeagueFolder directly goes round the check in SetLeagueFolder, so the save repeats
  // it. A path cut to 70 characters would name a different folder at the next start.
  EXPECT_FALSE(SaveSetup());
  EXPECT_EQ(host.messages.size(), 2u);
  EXPECT_EQ(ReadFileBytes(File()), before);  // nothing written, nothing cut

  // The trailing slash makes this 71 characters, so it has to be removed before the length is
  // measured.
  EXPECT_TRUE(SetLeagueFolder(fits + "/"));  // a trailing separator is not part of it
  EXPECT_EQ(Program().LeagueFolder, fits);
  EXPECT_TRUE(SaveSetup());
  EXPECT_EQ(Stored().LeagueFolder.str(), fits);
  EXPECT_EQ(host.messages.size(), 2u);
  LoadSetup();  // read back whole (the folder holds no league, so it is not taken)
  EXPECT_EQ(Settings().NamedFolderWithoutLeague, fits);
}

TEST_F(SetupTest, ProgramFolderTooLongForTheFieldIsStoredAsBlank) {
  testing_support::TestHost host;
  std::filesystem::path deep = programDir / std::string(80, 'p');
  std::filesystem::create_directories(deep);
  Program().ProgramFolder = deep.string();
  Program().CurrentFolder = deep.string();
  LoadSetup();
  EXPECT_EQ(Program().LeagueFolder, deep.string());
  // The settings file follows the changed folders, so File(), which still points into programDir,
  // cannot be used to read it here.
  SetupRecord s = RecordFile(deep / "QuarnoSetup2020.dat", kSetupRecordLength).Get<SetupRecord>(1);
  EXPECT_EQ(TrimText(s.LeagueFolder.str()), "");  // blank = the program folder
  // Unlike a long league folder, this one needs no message: a blank text already stands for the
  // program folder, and the second load finds the way back from it.
  EXPECT_TRUE(host.messages.empty());
  LoadSetup();
  EXPECT_EQ(Program().LeagueFolder, deep.string());
}

TEST_F(SetupTest, ExportCopyGivesBackOnlyTheExportName) {
  LoadSetupRecord();
  SetupRecord& m = Settings().ProgramSetup;
  m.ExportName = "Week 3 games";
  m.PuckSize = 4;
  SaveSetupCopy();
  ASSERT_TRUE(std::filesystem::exists(programDir / "QVGAMEPSECS"));
  EXPECT_EQ(std::filesystem::file_size(programDir / "QVGAMEPSECS"), 13541u);
  EXPECT_EQ(ReadSetupCopy().PuckSize, 4);

  // Both values now differ from the copy, which holds the old name and size 4. Reading must bring
  // back the name and leave the size at 2, or options changed since the copy would be undone.
  m.ExportName = "Something else";
  m.PuckSize = 2;  // an option changed since the copy was written
  EXPECT_EQ(ReadExportNameFromCopy(), "Week 3 games");
  EXPECT_EQ(TrimText(m.ExportName.str()), "Week 3 games");
  EXPECT_EQ(m.PuckSize, 2);
}

TEST_F(SetupTest, MissingExportCopyGivesAnEmptyName) {
  // A name is already in memory, so the empty result shows that a missing copy clears it instead
  // of leaving an old name standing.
  Settings().ProgramSetup.ExportName = "Before";
  EXPECT_EQ(ReadExportNameFromCopy(), "");
  EXPECT_EQ(TrimText(Settings().ProgramSetup.ExportName.str()), "");
}

TEST_F(SetupTest, LeagueFolderInTheDataRootIsStoredAsTheDataRootText) {
  testing_support::TestHost host;
  LoadSetup();
  // A long data root still gives a short stored text: only the part below it counts.
  std::string root = (this->root / std::string(60, 'u') / "wrqsports-data" / "vevuda").string();
  std::filesystem::create_directories(std::filesystem::path(root) / "Seasons" / "Demo League");
  std::ofstream(std::filesystem::path(root) / "Seasons" / "Demo League" / "QVTEAMS");
  // DataRoot must be set before the folder is chosen, because both the length check and the stored
  // text depend on it.
  Program().DataRoot = root;
  ASSERT_TRUE(SetLeagueFolder(root + "/Seasons/Demo League"));
  ASSERT_TRUE(SaveSetup());
  EXPECT_EQ(TrimText(Stored().LeagueFolder.str()), "C:\\wrqsports-data\\vevuda\\Seasons\\Demo League");
  Program().LeagueFolder.clear();
  LoadSetup();
  EXPECT_EQ(Program().LeagueFolder, root + "/Seasons/Demo League");
  EXPECT_TRUE(host.messages.empty());

  // The drive letter, the letter case and the kind of slash do not matter when the data root is
  // recognised, but the match must end at a folder name: vevudaX only begins like it and is
  // returned unchanged.
  struct Case {
    std::string stored, folder;
  } cases[] = {
      {"D:\\WRQSports-Data\\Vevuda\\Seasons\\X", root + "/Seasons/X"},
      {"c:/wrqsports-data/vevuda", root},
      {"C:\\wrqsports-data\\vevudaX\\Y", "C:\\wrqsports-data\\vevudaX\\Y"},  // another folder: kept
      {"/srv/leagues/Y", "/srv/leagues/Y"},
  };
  for (const auto& c : cases) EXPECT_EQ(FolderFromStoredText(c.stored), c.folder) << c.stored;
  // A folder beside the data root with the same prefix is not inside it:
  // too long as it stands, so refused rather than shortened.
  EXPECT_FALSE(SetLeagueFolder(root + "x/Seasons/Z"));
}

// A settings file no save of the program writes is kept aside as ".bad", the
// user is told, and the defaults take its place; no league file appears in
// the program folder.
TEST_F(SetupTest, DamagedSettingsAreKeptAsideAndTheDefaultsRestored) {
  testing_support::TestHost host;
  const std::filesystem::path bad = programDir / "QuarnoSetup2020.dat.bad";
  std::mt19937 gen(3);
  std::vector<Byte> random(13541);
  for (auto& b : random) b = static_cast<Byte>(gen());
  const std::vector<Byte> valid = Pack(WithLoadSetupMarkers());
  // This file begins with a valid record and only its length is wrong, so checking the record
  // alone would not find the damage.
  std::vector<Byte> tooLong = valid;
  tooLong.resize(100000, 0);
  const struct {
    const char* what;
    std::vector<Byte> bytes;
  } cases[] = {
      {"random", random},
      {"all 0xFF", std::vector<Byte>(13541, 0xFF)},
      {"far too long", tooLong},
  };
  for (const auto& c : cases) {
    testing_support::WriteFileBytes(File(), c.bytes);
    // What the round before left would otherwise satisfy the checks: an old .bad file or an old
    // message proves nothing about this load.
    std::filesystem::remove(bad);
    host.messages.clear();
    LoadSetup();

    ASSERT_EQ(host.messages.size(), 1u) << c.what;
    EXPECT_EQ(host.messages[0].prompt, "The settings file " + File().string() +
                                           " was damaged. The default settings have been restored.\n\n"
                                           "The damaged file is kept as " + bad.string() + ".");
    EXPECT_EQ(ReadFileBytes(bad), c.bytes) << c.what;
    EXPECT_EQ(std::filesystem::file_size(File()), 13541u) << c.what;
    EXPECT_EQ(Stored().FirstUseMarker, 1) << c.what;
    EXPECT_EQ(Program().LeagueFolder, programDir.string()) << c.what;
    EXPECT_FALSE(std::filesystem::exists(programDir / "QVRULES")) << c.what;
    EXPECT_FALSE(std::filesystem::exists(programDir / "QVTEAMS")) << c.what;
    LoadSetupRecord();  // the restored file reads without a word
    EXPECT_EQ(host.messages.size(), 1u) << c.what;
  }
}

// A short or empty file is an older record: it reads as zeros past its end,
// keeps what it stores, and its markers bring it up to date, without a word.
TEST_F(SetupTest, ShortSettingsFileReadsAsZerosPastItsEnd) {
  testing_support::TestHost host;
  std::ofstream(leagueDir / "QVTEAMS");
  SetupRecord full = WithLoadSetupMarkers();
  full.LeagueFolder = "C:\\wrqsports-data\\vevuda\\Seasons\\Test League";
  full.ExportName = "Week 3 games";
  full.PbpOptionMarker = 33;  // the last byte of the record
  // 1 is a valid choice, so a 2 after the load can only be the default, put there because the
  // marker was lost.
  full.PbpOption = 1;
  const std::vector<Byte> image = Pack(full);
  // A cut at 12288 keeps the folder and the export name, which lie in the first 103 bytes, and
  // loses the markers from 13088 on. A cut at 13540 loses only PbpOptionMarker, and the zero read
  // in its place still makes the load reset PbpOption from 1 to 2.
  const struct {
    std::size_t length;
    bool keepsStored;
  } cases[] = {{0, false}, {12288, true}, {13540, true}};
  for (const auto& c : cases) {
    testing_support::WriteFileBytes(File(), std::vector<Byte>(image.begin(), image.begin() + c.length));
    host.messages.clear();
    LoadSetup();
    LoadSetupRecord();
    EXPECT_TRUE(host.messages.empty()) << c.length;
    EXPECT_FALSE(std::filesystem::exists(programDir / "QuarnoSetup2020.dat.bad")) << c.length;
    EXPECT_EQ(Program().LeagueFolder, c.keepsStored ? leagueDir.string() : programDir.string()) << c.length;
    EXPECT_EQ(TrimText(Mem().ExportName.str()), c.keepsStored ? "Week 3 games" : "") << c.length;
    EXPECT_EQ(Mem().FirstUseMarker, 1) << c.length;
    EXPECT_EQ(Mem().PbpOptionMarker, 33) << c.length;
    EXPECT_EQ(Mem().PbpOption, 2) << c.length;  // its marker, past the end, read as 0
    EXPECT_EQ(Mem().EncyclopediaMarker, 55) << c.length;
  }
}

// Whatever the program saves, and what older or tool-made files hold, reads
// as it is.
TEST_F(SetupTest, SettingsTheProgramWritesAreNeverCalledDamaged) {
  testing_support::TestHost host;
  LoadSetup();
  LoadSetupRecord();
  Settings().ProgramSetup.UnzipDoneMarker = 129;
  Settings().ProgramSetup.LeaderConferenceMarker = 99;
  SaveSetupRecord();
  const std::vector<Byte> cycled = ReadFileBytes(File());
  std::vector<Byte> wholeSlot = cycled;
  wholeSlot.resize(kSetupRecordLength, 0);
  // Only the first-use marker and a folder are set and the other markers are 0: missing markers
  // mean an older record, not a damaged one.
  SetupRecord bare;  // a record no loader has seen yet
  bare.FirstUseMarker = 1;
  bare.LeagueFolder = "/leagues/Old";
  SetupRecord older = WithLoadSetupMarkers();  // one option initialised by hand
  older.PuckSizeMarker = 12;
  for (const auto& bytes : {cycled, wholeSlot, Pack(bare), Pack(older), std::vector<Byte>(13541, 0)}) {
    testing_support::WriteFileBytes(File(), bytes);
    // The order lets both loaders see the stored bytes. LoadSetup writes back what it has loaded,
    // so run first it would leave LoadSetupRecord a record already brought up to date.
    LoadSetupRecord();
    LoadSetup();
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(host.messages.empty()) << host.messages.front().prompt;
    EXPECT_FALSE(std::filesystem::exists(programDir / "QuarnoSetup2020.dat.bad"));
  }
}

// A save replaces the file whole, through a temporary file and a rename: the
// old file is never written in place, so a save cut short leaves it intact.
TEST_F(SetupTest, SaveReplacesTheFileWhole) {
  LoadSetup();
  const std::vector<Byte> before = ReadFileBytes(File());
  const std::filesystem::path old = programDir / "settings-before";
  // A second name for the same file. Writing in place would change what this name shows, while a
  // rename gives File() a new file and leaves the old bytes under this name.
  std::filesystem::create_hard_link(File(), old);  // the old file's bytes, wherever they go
  Settings().ProgramSetup.PuckSize = 4;
  SaveSetupRecord();
  EXPECT_EQ(ReadFileBytes(old), before);
  EXPECT_EQ(Stored().PuckSize, 4);

  // A save that cannot be written leaves the file as it was and the
  // settings in memory, and says so.
  const std::vector<Byte> saved = ReadFileBytes(File());
  // A directory under the temporary name keeps the save from opening its temporary file, so it
  // fails before the rename.
  std::filesystem::create_directory(programDir / "QuarnoSetup2020.dat.tmp~");
  Settings().ProgramSetup.PuckSize = 2;
  testing_support::TestHost host;
  EXPECT_FALSE(SaveSetup());
  EXPECT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(Settings().ProgramSetup.PuckSize, 2);
  EXPECT_EQ(ReadFileBytes(File()), saved);
}
