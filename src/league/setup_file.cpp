#include "league/setup_file.h"

#include <filesystem>

#include "league/ice_display_file.h"
#include "league/labels.h"
#include "league/league_lock.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/team_file.h"
#include "ui/host.h"

namespace league {

namespace {

std::string CurrentFolderPath() {
  const ProgramState& p = Program();
  return p.CurrentFolder.empty() ? p.ProgramFolder : p.CurrentFolder;
}

// The setup keeps a folder inside the data root the way the data root is
// written everywhere in the league files ("C:\wrqsports-data\vevuda\..."),
// so the field stays short and a setup file reads the same on any machine.
const char kStoredDataRoot[] = "C:\\wrqsports-data\\vevuda";

std::string StoredFolderText(const std::string& folder) {
  const std::string& root = Program().DataRoot;
  if (root.empty()) return folder;
  const std::string base = WithoutTrailingSeparator(root);
  if (folder.size() < base.size() || folder.compare(0, base.size(), base) != 0) return folder;
  std::string rest = folder.substr(base.size());
  if (!rest.empty() && rest[0] != '/') return folder;
  for (auto& c : rest)
    if (c == '/') c = '\\';
  return kStoredDataRoot + rest;
}

}  // namespace

bool IsProgramFolder(const std::string& folder) {
  const std::string& program = Program().ProgramFolder;
  if (program.empty()) return false;
  std::error_code ec;
  if (std::filesystem::equivalent(ToPath(folder), ToPath(program), ec) && !ec) return true;
  return WithoutTrailingSeparator(TrimText(folder)) == WithoutTrailingSeparator(program);
}

bool HoldsLeague(const std::string& folder) {
  if (TrimText(folder).empty()) return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(ResolveName(ToPath(folder), TeamsFileName), ec);
}

bool LeagueChosen() {
  const std::string& folder = Program().LeagueFolder;
  return !TrimText(folder).empty() && !IsProgramFolder(folder);
}

std::string FolderFromStoredText(const std::string& stored) {
  // Any drive letter and either separator: the data root of this machine.
  std::string tail = "wrqsports-data/vevuda";
  if (stored.size() >= 3 + tail.size() && stored[1] == ':' && (stored[2] == '\\' || stored[2] == '/')) {
    std::string head = stored.substr(3, tail.size());
    for (auto& c : head)
      if (c == '\\') c = '/';
    std::string after = stored.substr(3 + tail.size());
    if (EqualsNoCase(head, tail) && (after.empty() || after[0] == '\\' || after[0] == '/') &&
        !Program().DataRoot.empty()) {
      const std::string root = WithoutTrailingSeparator(Program().DataRoot);
      for (auto& c : after)
        if (c == '\\') c = '/';
      return root + after;
    }
  }
  return stored;
}

std::string StoredLeagueFolder(const SetupRecord& r) {
  // Trailing blanks (and the NULs of a never-written field) are not part of the path.
  std::string folder = r.LeagueFolder.str();
  while (!folder.empty() && (folder.back() == ' ' || folder.back() == '\0')) folder.pop_back();
  return folder.empty() ? folder : FolderFromStoredText(folder);
}

namespace {

// The stored folder field: blank means "the current folder", so a current
// folder too long for the field is stored as blanks. false when the folder
// cannot be stored without cutting it.
bool StoreLeagueFolder(SetupRecord& rec, const std::string& folder) {
  std::string stored = StoredFolderText(folder);
  if (stored.size() <= kLeagueFolderFieldLength) {
    rec.LeagueFolder = stored;
    return true;
  }
  if (folder == CurrentFolderPath()) {
    rec.LeagueFolder = "";
    return true;
  }
  return false;
}

void ReportFolderTooLong(const std::string& folder) {
  ui::MsgBox("The league folder path is longer than " + std::to_string(kLeagueFolderFieldLength) +
                 " characters and cannot be kept:\n" + folder +
                 "\n\nPlease move the league to a folder with a shorter path.",
             ui::vbOKOnly + ui::vbExclamation, "League Folder");
}

SetupRecord ZeroSetupRecord() {
  SetupRecord rec;
  Unpack(rec, nullptr, 0);
  return rec;
}

// A missing file reads as zeros (a first start) and is not created: the
// first save writes it. length: the file's, 0 when missing.
SetupRecord ReadSetupFile(const char* name, std::uint64_t& length, bool& missing) {
  const std::filesystem::path path = ProgramFile(name);
  std::error_code ec;
  length = 0;
  missing = !std::filesystem::exists(path, ec);
  if (missing) return ZeroSetupRecord();
  RecordFile file(path, kSetupRecordLength);
  length = file.Length();
  return file.Get<SetupRecord>(1);
}

SetupRecord ReadSetupFile(const char* name) {
  std::uint64_t length = 0;
  bool missing = false;
  return ReadSetupFile(name, length, missing);
}

// Through a temporary file and a rename: a save cut short leaves the old
// settings whole.
void WriteSetupFile(const char* name, const SetupRecord& rec) {
  FileRewrite rewrite(ProgramFile(name), kSetupRecordLength);
  rewrite.File().Put(1, rec);
  rewrite.Commit();
}

// The settings saved; a save that cannot be written leaves them in memory
// and is told once a run (false then).
bool KeepSettings(const char* name, const SetupRecord& rec) {
  try {
    WriteSetupFile(name, rec);
    return true;
  } catch (const FileError& e) {
    SetupState& state = Settings();
    if (!state.SaveFailureTold) {
      state.SaveFailureTold = true;
      ui::MsgBox(std::string("The settings could not be kept: ") + e.what() +
                     "\n\nThey stay as they are while the program runs.",
                 ui::vbOKOnly + ui::vbExclamation, "Settings");
    }
    return false;
  }
}

// Every marker with the one value its loader sets. A file the program wrote
// holds each of them at 0 (never applied) or at that value.
using MarkerField = Byte SetupRecord::*;
struct MarkerValue {
  MarkerField field;
  Byte value;
};
const MarkerValue kSetupMarkers[] = {
    {&SetupRecord::FirstUseMarker, 1},          {&SetupRecord::GameFolderMarker, 99},
    {&SetupRecord::LeaderConferenceMarker, 99}, {&SetupRecord::LinesTabMarker, 99},
    {&SetupRecord::PbpSpeedMarker, 222},        {&SetupRecord::GoalieRatingMarker, 99},
    {&SetupRecord::PbpSpeedMarkerB, 111},       {&SetupRecord::PhraseFileMarker, 33},
    {&SetupRecord::DisplayUniformMarker, 99},   {&SetupRecord::ScrollingPbpMarker, 99},
    {&SetupRecord::ReportFontMarker, 222},      {&SetupRecord::EncyclopediaMarker, 55},
    {&SetupRecord::NarratorMarker, 111},        {&SetupRecord::ShotVideoMarker, 33},
    {&SetupRecord::SoundMarker, 99},            {&SetupRecord::NewsCounterMarker, 111},
    {&SetupRecord::VerticalRinkMarker, 99},     {&SetupRecord::HorizontalLabelsMarker, 99},
    {&SetupRecord::GenericPhotosMarker, 222},   {&SetupRecord::PhotoMarker, 99},
    {&SetupRecord::PuckSizeMarker, 11},         {&SetupRecord::NarratorMasterMarker, 99},
    {&SetupRecord::VideoPauseMarker, 99},       {&SetupRecord::PuckColorMarker, 99},
    {&SetupRecord::CardMarker, 77},             {&SetupRecord::UniformPhotoMarker, 99},
    {&SetupRecord::PeriodRecapsMarker, 99},     {&SetupRecord::PregameLineupsMarker, 99},
    {&SetupRecord::GoalMusicMarker, 99},        {&SetupRecord::RosterOptionAMarker, 111},
    {&SetupRecord::SpareMarker, 199},           {&SetupRecord::DisplaysMarker, 99},
    {&SetupRecord::PenaltyBoxImagesMarker, 99}, {&SetupRecord::FontMarker, 199},
    {&SetupRecord::AutoBoxMarker, 22},          {&SetupRecord::TeamColorMarker, 99},
    {&SetupRecord::SportsmanshipMarker, 99},    {&SetupRecord::RosterOptionBMarker, 99},
    {&SetupRecord::DisplayOptionMarker, 111},   {&SetupRecord::EncyclopediaOptionMarker, 77},
    {&SetupRecord::VolumeMarker, 99},           {&SetupRecord::ReportModeMarker, 99},
    {&SetupRecord::AnthemsMarker, 99},          {&SetupRecord::ScoringChangesMarker, 99},
    {&SetupRecord::BoxTypeMarker, 99},          {&SetupRecord::PbpOptionMarker, 33},
};

// The damaged settings file moves aside as "<name>.bad" and the defaults
// take its place; the user is told.
void SetAsideDamagedSettings(const std::filesystem::path& path) {
  std::filesystem::path bad = path;
  bad += ".bad";
  std::error_code ec;
  std::filesystem::rename(path, bad, ec);
  ui::MsgBox("The settings file " + path.string() + " was damaged. The default settings have been restored." +
                 (ec ? "\n\nThe damaged file could not be kept (" + ec.message() + ")."
                     : "\n\nThe damaged file is kept as " + bad.string() + "."),
             ui::vbOKOnly + ui::vbExclamation, "Settings");
}

// The settings, a damaged file set aside.
SetupRecord ReadSettings() {
  std::uint64_t length = 0;
  bool missing = false;
  SetupRecord rec = ReadSetupFile(kSetupFileName, length, missing);
  if (missing || !SetupFileDamaged(length, rec)) return rec;
  SetAsideDamagedSettings(ProgramFile(kSetupFileName));
  return ZeroSetupRecord();
}

// Fields used as list or table indexes are kept inside their tables.
void RepairSetupIndexes(SetupRecord& r) {
  if (r.DatabaseView == 0 || r.DatabaseView > 100) r.DatabaseView = 1;
  if (r.DatabaseTeamFilter < 0 || r.DatabaseTeamFilter > 36) r.DatabaseTeamFilter = 0;
  if (r.LeagueReportChoice > 31) r.LeagueReportChoice = 0;
  if (r.LeaderConference > 30) r.LeaderConference = 0;
  if (r.CurrentEncyclopedia < 1 || r.CurrentEncyclopedia > 10) r.CurrentEncyclopedia = 1;
  if (r.ReportOutputMode > 2) r.ReportOutputMode = 1;
  for (auto& code : r.DatabaseViewColumns.items)
    if (code < 0) code = 0;
}

}  // namespace

bool SetupFileDamaged(std::uint64_t length, const SetupRecord& r) {
  // A short file is an older, shorter record: it reads as zeros past its
  // end and its markers upgrade it. No save writes more than a whole slot.
  if (length > kSetupRecordLength) return true;
  int foreign = 0;
  for (const MarkerValue& m : kSetupMarkers) {
    const Byte b = r.*m.field;
    if (b != 0 && b != m.value) ++foreign;
  }
  // Markers the loaders never write: more than half of them make a record
  // whose options cannot be repaired one by one.
  return foreign * 2 > static_cast<int>(std::size(kSetupMarkers));
}

void ApplyFirstUseDefaults(SetupRecord& r) {
  if (!StoreLeagueFolder(r, CurrentFolderPath())) r.LeagueFolder = "";
  r.FirstUseMarker = 1;
  r.SpareByteA = 1;
  r.DatabaseView = 1;
  r.PercentTable.Fill(3);
  r.PercentTable(2, 3) = 10;
  r.PercentTable(4, 3) = 10;
  r.PercentTable(5, 3) = 10;
}

namespace {

// The second column-set table: not read by any window, kept tidy.
void TidySpareViews(SetupRecord& r) {
  for (int set = 7; set <= 50; ++set) {
    if (TrimText(r.SpareViewNames[set].str()).size() < 3) r.SpareViewNames[set] = "Custom";
    for (int c = 2; c <= 45; ++c) {
      Integer& code = r.SpareViewColumns(set, c);
      if (code < 0 || code > 300) code = 0;
    }
  }
  const char* names[] = {"Basic", "Per Game", "Per 48 Minutes", "At Home", "On Road", "High Games", "Shooting"};
  const std::pair<int, int> ranges[] = {{1, 13}, {50, 60}, {70, 78}, {79, 94}, {116, 131}, {132, 145}, {0, -1}};
  for (int set = 1; set <= 7; ++set) {
    r.SpareViewNames[set] = names[set - 1];
    for (int c = 0; c <= 45; ++c) r.SpareViewColumns(set, c) = 0;
    int c = 1;
    for (int code = ranges[set - 1].first; code <= ranges[set - 1].second; ++code)
      r.SpareViewColumns(set, c++) = static_cast<Integer>(code);
  }
  const int shooting[] = {1, 2, 9, 10, 11, 12, 15};
  for (int c = 1; c <= 7; ++c) r.SpareViewColumns(7, c) = static_cast<Integer>(shooting[c - 1]);
}

}  // namespace

SetupState& Settings() {
  static SetupState s;
  return s;
}

void ResetSetup() { Settings() = SetupState{}; }

LineSlotState& LineSlots() {
  static LineSlotState s;
  return s;
}

void ResetLineSlots() { LineSlots() = LineSlotState{}; }

void SetLineSlotStartValues() {
  auto& flags = LineSlots().LineSlotFlags;
  for (int slot = 1; slot <= 30; ++slot)
    for (int c = 1; c <= 5; ++c) flags(slot, c) = 1;
  // Columns 1..5 are LW, C, RW and the two defencemen: penalty-kill and
  // 4-man units play without a centre, 3-man penalty kills without wings.
  for (int slot : {11, 12, 13, 14, 17, 18, 19, 20, 21}) flags(slot, 2) = 0;
  for (int slot : {15, 16}) {
    flags(slot, 1) = 0;
    flags(slot, 3) = 0;
  }
}

void LoadSetup() {
  SetupRecord& r = Settings().ProgramSetup;
  r = ReadSettings();

  if (r.FirstUseMarker != 1) ApplyFirstUseDefaults(r);

  if (r.RecapOption > 1) r.RecapOption = 0;
  ApplyMarker(r.ReportModeMarker, 99, [&] {
    r.ReportOutputMode = 1;
    r.BoxOutputMode = 0;
  });
  ApplyMarker(r.RosterOptionAMarker, 111, [&] { r.RosterOptionA = 1; });
  ApplyMarker(r.SpareMarker, 199, [&] { r.SpareByteF = 1; });
  ApplyMarker(r.PbpSpeedMarkerB, 111, [&] {
    r.PbpSpeed = 5;
    r.PbpPause = 1;
  });
  if (r.PbpSpeed < 0) r.PbpSpeed = 0;
  if (r.PbpSpeed > 50) r.PbpSpeed = 5;
  if (r.PbpPause < 0 || r.PbpPause > 30) r.PbpPause = 0;
  if (r.GameOptionsChoice == 0) r.GameOptionsChoice = 1;
  if (r.InstantPlay > 1) r.InstantPlay = 0;
  if (r.SpareByteD > 1) r.SpareByteD = 0;

  // A blank field means the current folder, which stands for no league. A
  // named folder is taken as it stands, league files or not; one that does
  // not exist (gone, or on another machine) cannot hold the league's files,
  // so the program goes on without a league and the record keeps naming it.
  const std::string stored = StoredLeagueFolder(r);
  const std::string named = stored.empty() ? CurrentFolderPath() : stored;
  SetupState& state = Settings();
  state.NamedFolderWithoutLeague.clear();
  std::error_code folderError;
  if (IsProgramFolder(named) || std::filesystem::is_directory(ToPath(named), folderError)) {
    Program().LeagueFolder = named;
    // One program per league: this one holds it before any file of it is
    // opened (and its journal replayed), or is told it is in use.
    if (IsProgramFolder(named))
      ReleaseLeagueFolder();
    else
      HoldLeagueFolder(ToPath(named));
  } else {
    state.NamedFolderWithoutLeague = named;
    Program().LeagueFolder = CurrentFolderPath();
    ReleaseLeagueFolder();
  }

  ApplyMarker(r.RosterOptionBMarker, 99, [&] { r.RosterOptionB = 0; });
  ApplyMarker(r.EncyclopediaMarker, 55, [&] {
    r.EncyclopediaNames[1] = "VUzororizavori";
    for (int k = 2; k <= 10; ++k) r.EncyclopediaNames[k] = "VUzororizavori" + std::to_string(k);
    r.CurrentEncyclopedia = 1;
  });
  ApplyMarker(r.GoalMusicMarker, 99, [&] { r.GoalMusic = 3; });
  ApplyMarker(r.ReportFontMarker, 222, [&] { r.ReportFontSize = 12; });
  if (r.SoundOn > 1) r.SoundOn = 0;

  SetLineSlotStartValues();

  LoadInjuryNames();
  LoadWordTables();
  LoadRules();
  LoadStatLabels();

  for (auto& p : r.PercentTable.items) {
    if (p == 0) p = 1;
    if (p > 10) p = 10;
  }

  TidySpareViews(r);

  if (r.SpareByteB > 36) r.SpareByteB = 0;
  for (int k = 1; k <= 50; ++k)
    if (r.SpareBytesB[k] > 10) r.SpareBytesB[k] = 1;

  WriteBuiltInColumnSets(r.DatabaseViewNames, r.DatabaseViewColumns);
  for (auto& code : r.DatabaseViewColumns.items)
    if ((code >= 149 && code <= 264) || code > 400) code = 0;
  RepairSetupIndexes(r);

  SaveSetup();
}

void LoadSetupRecord() {
  SetupState& s = Settings();
  SetupRecord& r = s.ProgramSetup;
  r = ReadSettings();
  s.ProgramYear = 2020;

  if (r.FixedPlayerDisplayLocations > 1) r.FixedPlayerDisplayLocations = 0;
  if (r.AutoplayOption > 2) r.AutoplayOption = 0;

  ApplyMarker(r.VolumeMarker, 99, [&] {
    r.NarratorVolume = 50;
    r.SoundVolume = 50;
    r.GoalMusicVolume = 50;
  });
  ApplyMarker(r.BoxTypeMarker, 99, [&] {
    r.BoxScoreType = 1;
    r.BoxScoreSort = 0;
  });
  ApplyMarker(r.AnthemsMarker, 99, [&] { r.Anthems = 1; });
  ApplyMarker(r.ScoringChangesMarker, 99, [&] { r.IndicateScoringChanges = 1; });
  ApplyMarker(r.SportsmanshipMarker, 99, [&] { r.SportsmanshipInFights = 1; });
  ApplyMarker(r.EncyclopediaOptionMarker, 77, [&] { r.EncyclopediaOption = 3; });
  ApplyMarker(r.DisplayOptionMarker, 111, [&] {
    r.RosterDisplayOption = 1;
    r.RosterAllPlayersOption = 1;
  });
  ApplyMarker(r.AutoBoxMarker, 22, [&] { r.AutoShowBox = 1; });
  ApplyMarker(r.DisplaysMarker, 99, [&] {
    r.PenaltyGuysLeavingIce = 1;
    r.FightDisplay = 1;
    r.FaceoffDisplays = 1;
    r.GoalCelebration = 1;
    r.TurnoverIcon = 1;
  });
  ApplyMarker(r.PenaltyBoxImagesMarker, 99, [&] { r.PenaltyBoxPlayerImages = 1; });
  ApplyMarker(r.PregameLineupsMarker, 99, [&] { r.DisplayPregameLineups = 1; });
  ApplyMarker(r.PeriodRecapsMarker, 99, [&] { r.DisplayPeriodRecaps = 1; });
  ApplyMarker(r.UniformPhotoMarker, 99, [&] { r.DisplayUniformInsteadOfPhoto = 0; });
  ApplyMarker(r.FontMarker, 199, [&] {
    r.PbpFontSize = 2;
    r.PbpFontBold = 1;
    r.TeamColorOptionB = 0;
  });
  ApplyMarker(r.CardMarker, 77, [&] {
    r.HistorySeasonsOption = 0;
    r.CardEncyclopediaOption = 1;
  });
  ApplyMarker(r.PhotoMarker, 99, [&] {
    r.DisplayBorderPhotos = 1;
    r.GoaliePhotos[0] = 1;
    r.GoaliePhotos[1] = 1;
    r.SkaterPhotos[0] = 1;
    r.SkaterPhotos[1] = 2;
    r.PhotoSize[0] = 0;
    r.PhotoSize[1] = 0;
  });
  ApplyMarker(r.PuckColorMarker, 99, [&] {
    r.PuckBackColor = 0;
    r.PuckBorderColor = 255;
  });
  ApplyMarker(r.PuckSizeMarker, 11, [&] { r.PuckSize = 5; });
  ApplyMarker(r.VideoPauseMarker, 99, [&] { r.VideoPause = 10; });
  ApplyMarker(r.NarratorMasterMarker, 99, [&] { r.NarratorOn = 0; });
  ApplyMarker(r.VerticalRinkMarker, 99, [&] { r.VerticalRink = 0; });
  ApplyMarker(r.HorizontalLabelsMarker, 99, [&] { r.HorizontalPlayerLabels = 0; });
  ApplyMarker(r.TeamColorMarker, 99, [&] { r.TeamColorsOnPbp = 1; });
  ApplyMarker(r.ShotVideoMarker, 33, [&] {
    r.DisplayShotVideo = 1;
    r.VideoDelayHuman = 1;
    r.VideoDelayComputer = 1;
    r.PuckSpeed = 15;
    r.ShotVideoExtra = 1;
  });
  ApplyMarker(r.GenericPhotosMarker, 222, [&] { r.UseGenericPhotos = 1; });
  ApplyMarker(r.VoiceResetByte, 0, [&] { r.NarratorVoice = 0; });
  ApplyMarker(r.NewsCounterMarker, 111, [&] { r.NewsCounter = 0; });
  ApplyMarker(r.NarratorMarker, 111, [&] {
    r.NarratorExtra = 0;
    r.NarratorStartingLineups = 0;
    r.NarratorPeriodScores = 0;
    r.NarratorScoring = 1;
    r.NarratorFouls = 1;
    r.NarratorMisc = 0;
    r.NarratorFullPbp = 0;
    r.NarratorSpeed = 10;
  });
  ApplyMarker(r.ScrollingPbpMarker, 99, [&] { r.ScrollingPbp = 1; });
  ApplyMarker(r.PhraseFileMarker, 33, [&] { r.PhraseFileName = "QvPbp.QVp"; });
  ApplyMarker(r.DisplayUniformMarker, 99, [&] { r.DisplayUniform = 1; });
  ApplyMarker(r.GoalieRatingMarker, 99, [&] { r.DisplayGoalieRating = 1; });

  if (r.LeaderStatSet != 1 && r.LeaderStatSet != 2) r.LeaderStatSet = 1;
  ApplyMarker(r.PbpOptionMarker, 33, [&] { r.PbpOption = 2; });
  if (r.PbpOption == 0 || r.PbpOption > 2) r.PbpOption = 2;
  ApplyMarker(r.PbpSpeedMarker, 222, [&] {
    r.PbpSpeed = 1;
    r.PbpPause = 1;
  });
  ApplyMarker(r.LinesTabMarker, 99, [&] { r.LinesTabOption = 1; });
  ApplyMarker(r.GameFolderMarker, 99, [&] { r.GameFolderChoice = 12; });
  if (r.RosterViewOption != 1 && r.RosterViewOption != 2) r.RosterViewOption = 1;
  if (r.GoalSoundEffectsOnly > 1) r.GoalSoundEffectsOnly = 0;
  if (r.MuteWhistle > 1) r.MuteWhistle = 0;
  if (r.BoxOutputMode > 2) r.BoxOutputMode = 0;
  ApplyMarker(r.SoundMarker, 99, [&] {
    r.SoundOn = 1;
    r.MuteWhistle = 0;
    r.GoalSoundEffectsOnly = 0;
  });
  RepairSetupIndexes(r);

  LoadLineSetNames();
  LoadIceDisplays();
}

bool ReadSetupRecordBack() {
  std::uint64_t length = 0;
  bool missing = false;
  SetupRecord rec = ReadSetupFile(kSetupFileName, length, missing);
  // Without a whole record on disk every option would fall back to zero:
  // the settings in memory stay as they are.
  if (missing || length < PackedSize<SetupRecord>() || SetupFileDamaged(length, rec)) return false;
  RepairSetupIndexes(rec);
  Settings().ProgramSetup = rec;
  return true;
}

bool SaveSetup() {
  SetupRecord& r = Settings().ProgramSetup;
  // While another league is browsed the active one stays the stored one.
  const std::string& folder =
      Program().SavedLeagueFolder.empty() ? Program().LeagueFolder : Program().SavedLeagueFolder;
  // Until a league is chosen the record keeps the folder it named.
  const bool keepNamed = !Settings().NamedFolderWithoutLeague.empty() && !LeagueChosen();
  if (!keepNamed && !StoreLeagueFolder(r, folder)) {
    ReportFolderTooLong(folder);
    return false;
  }
  return KeepSettings(kSetupFileName, r);
}

void SaveSetupRecord() { KeepSettings(kSetupFileName, Settings().ProgramSetup); }

bool SetLeagueFolder(const std::string& path) {
  const std::string folder = WithoutTrailingSeparator(path);
  if (StoredFolderText(folder).size() > kLeagueFolderFieldLength) {
    ReportFolderTooLong(folder);
    return false;
  }
  Program().LeagueFolder = folder;
  Settings().NamedFolderWithoutLeague.clear();
  return true;
}

bool LeagueFolderFits(const std::string& path) {
  return StoredFolderText(WithoutTrailingSeparator(path)).size() <= kLeagueFolderFieldLength;
}

void SaveSetupCopy() { WriteSetupFile(kSetupCopyFileName, Settings().ProgramSetup); }

SetupRecord ReadSetupCopy() { return ReadSetupFile(kSetupCopyFileName); }

std::string ReadExportNameFromCopy() {
  SetupRecord copy = ReadSetupCopy();
  std::string name = TrimText(copy.ExportName.str());
  Settings().ProgramSetup.ExportName = name;
  return name;
}

}  // namespace league
