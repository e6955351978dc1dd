// The program's settings: one SetupRecord in record 1 of
// "QuarnoSetup2020.dat" in the program folder (held as ProgramSetup), with a
// copy in "QVGAMEPSECS" that the game export writes.
#pragma once

#include <cstdint>
#include <string>

#include "league/record.h"

namespace league {

// Numbers after the fields are disk offsets. Option bytes are 0/1 switches
// unless noted; a "choice" is a list index a window remembers. Spare fields
// are kept as read. Markers: a field group added later is given its default
// once, when its marker byte differs.
struct SetupRecord {
  FixedString<70> LeagueFolder;                      // 0: active league folder, blank = the current folder
  Byte FirstUseMarker = 0;                           // 70: 1 = first-use defaults applied
  Integer PbpSpeed = 0;                              // 71: play-by-play speed 0..50
  FixedString<30> ExportName;                        // 73: name typed in the game export window
  Byte DatabaseView = 0;                             // 103: column set 1..100 of the player database viewer
  Integer DatabaseTeamFilter = 0;                    // 104: team list choice 0..36
  Arr<FixedString<20>, 0, 100> DatabaseViewNames;    // 106
  Arr2<Integer, 0, 100, 1, 25> DatabaseViewColumns;  // 2126: (set, column): stat codes, 0 = none
  Arr2<Integer, 0, 50, 0, 45> SpareViewColumns;      // 7176: a second column-set table, read by nobody
  Arr<FixedString<20>, 0, 50> SpareViewNames;        // 11868
  Byte SpareByteA = 0;                               // 12888
  Byte LeaderStatSet = 0;                            // 12889: 1 Real, 2 Replay
  Byte SpareByteB = 0;                               // 12890
  Arr<Byte, 0, 50> SpareBytesA;                      // 12891
  Arr<Byte, 0, 50> SpareBytesB;                      // 12942
  Arr2<Byte, 1, 5, 1, 3> PercentTable;               // 12993: tens of percent, 1..10
  Byte LeagueReportChoice = 0;                       // 13008: 0..31
  Byte LeagueReportOption = 0;                       // 13009
  Integer SpareIntegerA = 0;                         // 13010
  Integer SpareIntegerB = 0;                         // 13012
  Integer PbpPause = 0;                              // 13014: 0..30
  Byte SpareByteC = 0;                               // 13016
  Integer SpareIntegerC = 0;                         // 13017
  Arr<Byte, 0, 50> SpareBytesC;                      // 13019
  Byte GameOptionsChoice = 0;                        // 13070
  Byte InstantPlay = 0;                              // 13071: 0 Instant, 1 Regular
  FixedString<3> SpareText3;                         // 13072
  Byte SpareByteD = 0;                               // 13075
  Byte TeamColorsOnPbp = 0;                          // 13076
  Byte TeamColorOptionB = 0;                         // 13077
  Byte GameOptionsByteA = 0;                         // 13078
  Byte SpareByteG = 0;                               // 13079
  Byte PbpFontBold = 0;                              // 13080
  Byte SpareByteH = 0;                               // 13081
  Byte PbpFontOptionB = 0;                           // 13082
  Byte PbpFontOptionC = 0;                           // 13083
  Byte GameOptionsByteB = 0;                         // 13084
  Byte OpeningScreenPage = 0;                        // 13085
  Byte SpareByteI = 0;                               // 13086
  Byte GameFolderChoice = 0;                         // 13087: default 12
  Byte GameFolderMarker = 0;                         // 13088
  Byte GameOptionsByteC = 0;                         // 13089
  Byte SpareByteJ = 0;                               // 13090
  Byte SoundOn = 0;                                  // 13091: sound effects
  Byte ReportOutputMode = 0;                         // 13092: 0 viewer, 1 text editor, 2 browser
  Byte UnzipDoneMarker = 0;                          // 13093: 129 after the first-run unzip
  Byte InstallDoneMarker = 0;                        // 13094: 129 after installation
  FixedString<5> SpareText5;                         // 13095
  Byte LeaderConference = 0;                         // 13100: 0..30
  Byte LeaderConferenceMarker = 0;                   // 13101
  Byte LinesTabOption = 0;                           // 13102
  Byte LinesTabMarker = 0;                           // 13103
  FixedString<3> LeaderTeamAbbrev;                   // 13104
  Byte LeaderTab = 0;                                // 13107
  Byte LeaderCategory = 0;                           // 13108
  Byte PbpSpeedMarker = 0;                           // 13109
  Byte MuteWhistle = 0;                              // 13110
  Byte GoalSoundEffectsOnly = 0;                     // 13111
  Byte RosterViewOption = 0;                         // 13112: 1 or 2
  Byte PbpOption = 0;                                // 13113: 1 or 2
  Byte DisplayGoalieRating = 0;                      // 13114
  Byte GoalieRatingMarker = 0;                       // 13115
  Byte PbpSpeedMarkerB = 0;                          // 13116
  Arr<Byte, 0, 20> TeamReportColumnsA;               // 13117
  Arr<Byte, 0, 20> TeamReportColumnsB;               // 13138
  FixedString<50> PhraseFileName;                    // 13159: default "QvPbp.QVp"
  Byte PhraseFileMarker = 0;                         // 13209
  Byte DisplayUniform = 0;                           // 13210
  Byte DisplayUniformMarker = 0;                     // 13211
  Byte ScrollingPbp = 0;                             // 13212
  Byte ScrollingPbpMarker = 0;                       // 13213
  Byte ReportFontMarker = 0;                         // 13214
  Byte ReportFontSize = 0;                           // 13215
  Byte CurrentEncyclopedia = 0;                      // 13216: 1..10
  Arr<FixedString<20>, 1, 10> EncyclopediaNames;     // 13217
  Byte EncyclopediaMarker = 0;                       // 13417
  Byte NarratorMarker = 0;                           // 13418
  Byte NarratorStartingLineups = 0;                  // 13419
  Byte NarratorExtra = 0;                            // 13420
  Byte NarratorScoring = 0;                          // 13421
  Byte NarratorPeriodScores = 0;                     // 13422
  Byte NarratorFouls = 0;                            // 13423
  Byte NarratorMisc = 0;                             // 13424
  Byte NarratorFullPbp = 0;                          // 13425
  Byte NarratorSpeed = 0;                            // 13426
  Byte BoxScreenOptionA = 0;                         // 13427
  Byte BoxScreenOptionB = 0;                         // 13428
  Byte BoxScreenOptionC = 0;                         // 13429
  Byte ShotVideoMarker = 0;                          // 13430
  Byte DisplayShotVideo = 0;                         // 13431
  Byte VideoDelayHuman = 0;                          // 13432
  Byte PuckSpeed = 0;                                // 13433
  Byte SoundMarker = 0;                              // 13434
  Byte NewsCounterMarker = 0;                        // 13435
  Byte SpareByteE = 0;                               // 13436
  Integer NarratorVoice = 0;                         // 13437: voice list index
  Byte VoiceResetByte = 0;                           // 13439
  Byte VerticalRink = 0;                             // 13440: 0 horizontal, 1 vertical
  Byte VerticalRinkMarker = 0;                       // 13441
  Byte HorizontalPlayerLabels = 0;                   // 13442
  Byte HorizontalLabelsMarker = 0;                   // 13443
  Byte FixedPlayerDisplayLocations = 0;              // 13444
  Byte GenericPhotosMarker = 0;                      // 13445
  Byte UseGenericPhotos = 0;                         // 13446
  Byte ShotVideoExtra = 0;                           // 13447
  Byte PhotoMarker = 0;                              // 13448
  Byte DisplayBorderPhotos = 0;                      // 13449
  Arr<Byte, 0, 1> GoaliePhotos;                      // 13450
  Arr<Byte, 0, 1> SkaterPhotos;                      // 13452
  Arr<Byte, 0, 1> PhotoSize;                         // 13454
  Byte PuckSizeMarker = 0;                           // 13456
  Byte PuckSize = 0;                                 // 13457
  Byte NarratorMasterMarker = 0;                     // 13458
  Byte NarratorOn = 0;                               // 13459
  Byte VideoPauseMarker = 0;                         // 13460
  Byte VideoPause = 0;                               // 13461
  Byte PuckColorMarker = 0;                          // 13462
  Long PuckBackColor = 0;                            // 13463: RGB
  Long PuckBorderColor = 0;                          // 13467: RGB
  Byte VideoDelayComputer = 0;                       // 13471
  Byte CardMarker = 0;                               // 13472
  Byte HistorySeasonsOption = 0;                     // 13473
  Byte SpareByteL = 0;                               // 13474
  Byte CardEncyclopediaOption = 0;                   // 13475
  Byte UniformPhotoMarker = 0;                       // 13476
  Byte DisplayUniformInsteadOfPhoto = 0;             // 13477
  Byte PeriodRecapsMarker = 0;                       // 13478
  Byte DisplayPeriodRecaps = 0;                      // 13479
  Byte PregameLineupsMarker = 0;                     // 13480
  Byte DisplayPregameLineups = 0;                    // 13481
  Byte GoalMusicMarker = 0;                          // 13482
  Byte GoalMusic = 0;                                // 13483: goal music list index
  Byte RosterOptionAMarker = 0;                      // 13484
  Byte RosterOptionA = 0;                            // 13485
  Byte SpareByteM = 0;                               // 13486
  Integer NewsCounter = 0;                           // 13487
  Byte SpareMarker = 0;                              // 13489
  Byte SpareByteF = 0;                               // 13490
  Byte AutoplayOption = 0;                           // 13491: 0..2
  Byte DisplaysMarker = 0;                           // 13492
  Byte PenaltyGuysLeavingIce = 0;                    // 13493
  Byte FightDisplay = 0;                             // 13494
  Byte FaceoffDisplays = 0;                          // 13495
  Byte TurnoverIcon = 0;                             // 13496
  Byte GoalCelebration = 0;                          // 13497
  Byte PenaltyBoxImagesMarker = 0;                   // 13498
  Byte PenaltyBoxPlayerImages = 0;                   // 13499
  Byte FontMarker = 0;                               // 13500
  Byte PbpFontSize = 0;                              // 13501
  Byte AutoBoxMarker = 0;                            // 13502
  Byte AutoShowBox = 0;                              // 13503
  Byte TeamColorMarker = 0;                          // 13504
  Byte SportsmanshipMarker = 0;                      // 13505
  Byte SportsmanshipInFights = 0;                    // 13506
  Arr<Byte, 0, 9> SetupBoxOptions;                   // 13507: roster window choices
  Byte RosterTabOption = 0;                          // 13517: roster window tab 0..7
  Byte RosterOptionBMarker = 0;                      // 13518
  Byte RosterOptionB = 0;                            // 13519
  Byte PairUsageOption = 0;                          // 13520
  Byte DisplayOptionMarker = 0;                      // 13521
  Byte RosterDisplayOption = 0;                      // 13522
  Byte RosterAllPlayersOption = 0;                   // 13523: roster "All Players" 0..1
  Byte EncyclopediaOptionMarker = 0;                 // 13524
  Byte EncyclopediaOption = 0;                       // 13525
  Byte VolumeMarker = 0;                             // 13526
  Byte NarratorVolume = 0;                           // 13527
  Byte SoundVolume = 0;                              // 13528
  Byte GoalMusicVolume = 0;                          // 13529
  Byte ReportModeMarker = 0;                         // 13530
  Byte BoxOutputMode = 0;                            // 13531: 0 viewer, 1 text editor, 2 browser
  Byte RecapOption = 0;                              // 13532
  Byte AnthemsMarker = 0;                            // 13533
  Byte Anthems = 0;                                  // 13534
  Byte ScoringChangesMarker = 0;                     // 13535
  Byte IndicateScoringChanges = 0;                   // 13536
  Byte BoxTypeMarker = 0;                            // 13537
  Byte BoxScoreType = 0;                             // 13538
  Byte BoxScoreSort = 0;                             // 13539
  Byte PbpOptionMarker = 0;                          // 13540

  template <class V>
  void Fields(V& v) {
    v(LeagueFolder);
    v(FirstUseMarker);
    v(PbpSpeed);
    v(ExportName);
    v(DatabaseView);
    v(DatabaseTeamFilter);
    v(DatabaseViewNames);
    v(DatabaseViewColumns);
    v(SpareViewColumns);
    v(SpareViewNames);
    v(SpareByteA);
    v(LeaderStatSet);
    v(SpareByteB);
    v(SpareBytesA);
    v(SpareBytesB);
    v(PercentTable);
    v(LeagueReportChoice);
    v(LeagueReportOption);
    v(SpareIntegerA);
    v(SpareIntegerB);
    v(PbpPause);
    v(SpareByteC);
    v(SpareIntegerC);
    v(SpareBytesC);
    v(GameOptionsChoice);
    v(InstantPlay);
    v(SpareText3);
    v(SpareByteD);
    v(TeamColorsOnPbp);
    v(TeamColorOptionB);
    v(GameOptionsByteA);
    v(SpareByteG);
    v(PbpFontBold);
    v(SpareByteH);
    v(PbpFontOptionB);
    v(PbpFontOptionC);
    v(GameOptionsByteB);
    v(OpeningScreenPage);
    v(SpareByteI);
    v(GameFolderChoice);
    v(GameFolderMarker);
    v(GameOptionsByteC);
    v(SpareByteJ);
    v(SoundOn);
    v(ReportOutputMode);
    v(UnzipDoneMarker);
    v(InstallDoneMarker);
    v(SpareText5);
    v(LeaderConference);
    v(LeaderConferenceMarker);
    v(LinesTabOption);
    v(LinesTabMarker);
    v(LeaderTeamAbbrev);
    v(LeaderTab);
    v(LeaderCategory);
    v(PbpSpeedMarker);
    v(MuteWhistle);
    v(GoalSoundEffectsOnly);
    v(RosterViewOption);
    v(PbpOption);
    v(DisplayGoalieRating);
    v(GoalieRatingMarker);
    v(PbpSpeedMarkerB);
    v(TeamReportColumnsA);
    v(TeamReportColumnsB);
    v(PhraseFileName);
    v(PhraseFileMarker);
    v(DisplayUniform);
    v(DisplayUniformMarker);
    v(ScrollingPbp);
    v(ScrollingPbpMarker);
    v(ReportFontMarker);
    v(ReportFontSize);
    v(CurrentEncyclopedia);
    v(EncyclopediaNames);
    v(EncyclopediaMarker);
    v(NarratorMarker);
    v(NarratorStartingLineups);
    v(NarratorExtra);
    v(NarratorScoring);
    v(NarratorPeriodScores);
    v(NarratorFouls);
    v(NarratorMisc);
    v(NarratorFullPbp);
    v(NarratorSpeed);
    v(BoxScreenOptionA);
    v(BoxScreenOptionB);
    v(BoxScreenOptionC);
    v(ShotVideoMarker);
    v(DisplayShotVideo);
    v(VideoDelayHuman);
    v(PuckSpeed);
    v(SoundMarker);
    v(NewsCounterMarker);
    v(SpareByteE);
    v(NarratorVoice);
    v(VoiceResetByte);
    v(VerticalRink);
    v(VerticalRinkMarker);
    v(HorizontalPlayerLabels);
    v(HorizontalLabelsMarker);
    v(FixedPlayerDisplayLocations);
    v(GenericPhotosMarker);
    v(UseGenericPhotos);
    v(ShotVideoExtra);
    v(PhotoMarker);
    v(DisplayBorderPhotos);
    v(GoaliePhotos);
    v(SkaterPhotos);
    v(PhotoSize);
    v(PuckSizeMarker);
    v(PuckSize);
    v(NarratorMasterMarker);
    v(NarratorOn);
    v(VideoPauseMarker);
    v(VideoPause);
    v(PuckColorMarker);
    v(PuckBackColor);
    v(PuckBorderColor);
    v(VideoDelayComputer);
    v(CardMarker);
    v(HistorySeasonsOption);
    v(SpareByteL);
    v(CardEncyclopediaOption);
    v(UniformPhotoMarker);
    v(DisplayUniformInsteadOfPhoto);
    v(PeriodRecapsMarker);
    v(DisplayPeriodRecaps);
    v(PregameLineupsMarker);
    v(DisplayPregameLineups);
    v(GoalMusicMarker);
    v(GoalMusic);
    v(RosterOptionAMarker);
    v(RosterOptionA);
    v(SpareByteM);
    v(NewsCounter);
    v(SpareMarker);
    v(SpareByteF);
    v(AutoplayOption);
    v(DisplaysMarker);
    v(PenaltyGuysLeavingIce);
    v(FightDisplay);
    v(FaceoffDisplays);
    v(TurnoverIcon);
    v(GoalCelebration);
    v(PenaltyBoxImagesMarker);
    v(PenaltyBoxPlayerImages);
    v(FontMarker);
    v(PbpFontSize);
    v(AutoBoxMarker);
    v(AutoShowBox);
    v(TeamColorMarker);
    v(SportsmanshipMarker);
    v(SportsmanshipInFights);
    v(SetupBoxOptions);
    v(RosterTabOption);
    v(RosterOptionBMarker);
    v(RosterOptionB);
    v(PairUsageOption);
    v(DisplayOptionMarker);
    v(RosterDisplayOption);
    v(RosterAllPlayersOption);
    v(EncyclopediaOptionMarker);
    v(EncyclopediaOption);
    v(VolumeMarker);
    v(NarratorVolume);
    v(SoundVolume);
    v(GoalMusicVolume);
    v(ReportModeMarker);
    v(BoxOutputMode);
    v(RecapOption);
    v(AnthemsMarker);
    v(Anthems);
    v(ScoringChangesMarker);
    v(IndicateScoringChanges);
    v(BoxTypeMarker);
    v(BoxScoreType);
    v(BoxScoreSort);
    v(PbpOptionMarker);
  }
};

constexpr std::size_t kSetupRecordLength = 30000;
constexpr std::size_t kLeagueFolderFieldLength = 70;
inline constexpr const char* kSetupFileName = "QuarnoSetup2020.dat";
inline constexpr const char* kSetupCopyFileName = "QVGAMEPSECS";

struct SetupState {
  SetupRecord ProgramSetup;
  Integer ProgramYear = 0;  // preselected year of the new-draft-league window
  // The folder the record names when LoadSetup did not take it (missing);
  // empty otherwise. The record keeps naming it until
  // another league is chosen.
  std::string NamedFolderWithoutLeague;
  // A save of the settings failed and the user was told.
  bool SaveFailureTold = false;
};

SetupState& Settings();
void ResetSetup();

// The in-game lineup tools' line-slot flags (line slot 0..30, column 0..6);
// LoadSetup sets their start values, the lineup tools change them in a game.
struct LineSlotState {
  Arr2<Integer, 0, 30, 0, 6> LineSlotFlags;
};

LineSlotState& LineSlots();
void ResetLineSlots();
void SetLineSlotStartValues();

// No league is chosen while LeagueFolder is empty or the program folder (a
// blank setup field stands for it); the league loaders then leave their
// defaults in memory and touch no file.
bool LeagueChosen();
bool IsProgramFolder(const std::string& folder);
// Whether a folder holds a league: its teams file exists (the name matched
// without regard to case).
bool HoldsLeague(const std::string& folder);

// Whether a settings file of this length holding this record is damaged: a
// length no save writes (over a whole slot), or most markers at values no
// loader sets. Every file the program saves passes, and so does a shorter
// one (read as zeros past its end).
bool SetupFileDamaged(std::uint64_t length, const SetupRecord& r);

// Start-up and league-change load: reads the record, applies the first-use
// defaults and the first group of markers and repairs, takes LeagueFolder
// from it when that folder exists (else no league is chosen and
// NamedFolderWithoutLeague names it), fills the word tables, injury names and
// statistics labels, loads the rules, rewrites the built-in column sets and
// saves the record. A damaged settings file (both loaders) is kept as
// "<name>.bad", the user told, and the defaults used.
void LoadSetup();
// The defaults a setup record gets when the program first uses it (its
// FirstUseMarker not 1), the active league folder among them: LoadSetup
// applies them, and so does a tool that prepares the record before the
// program's first start, which then keeps what the tool stored.
void ApplyFirstUseDefaults(SetupRecord& r);
// Plain reload of the options: the second group of markers and repairs, the
// line-set names and the saved ice displays. Leaves LeagueFolder alone and
// does not save.
void LoadSetupRecord();
// Reads record 1 of the settings file back into ProgramSetup as stored,
// without the loaders' markers and repairs (table indexes are kept inside
// their tables); changes not yet saved are dropped. A missing or damaged
// file leaves ProgramSetup as it is (false).
bool ReadSetupRecordBack();
// Stores LeagueFolder in the record (unless no league is chosen and the
// record names a folder without one) and saves it through a temporary file.
// A folder path that does not fit the record's 70 characters is refused with
// a message (false); nothing is written then. A save that cannot be
// written (a full disk, something at its scratch name) leaves the settings
// in memory as they are and returns false: the user is told once a run.
bool SaveSetup();
// Saves the record as it stands, as SaveSetup saves it.
void SaveSetupRecord();

// Makes path the active league folder (no trailing separator). A path longer
// than the record can hold is refused with a message and the active folder
// stays as it was. Whether the folder holds a league is the caller's check.
bool SetLeagueFolder(const std::string& path);
// Whether a league folder path fits the record's 70 characters as it would
// be stored (SetLeagueFolder's check, without a message or a change).
bool LeagueFolderFits(const std::string& path);
// A stored league folder as a path of this machine: a folder written under
// "<drive>:\\wrqsports-data\\vevuda" lies in the data root; others are kept.
std::string FolderFromStoredText(const std::string& stored);
// The league folder a setup record names, as a path of this machine; empty
// when the field is blank (the current folder).
std::string StoredLeagueFolder(const SetupRecord& r);

// The copy of the settings that goes with a game export: ProgramSetup as
// record 1 of "QVGAMEPSECS" in the program folder.
void SaveSetupCopy();
// Reads the copy without touching ProgramSetup.
SetupRecord ReadSetupCopy();
// Takes only ExportName from the copy into ProgramSetup (the rest of the copy
// may be older than the settings in use) and returns it trimmed.
std::string ReadExportNameFromCopy();

}  // namespace league
