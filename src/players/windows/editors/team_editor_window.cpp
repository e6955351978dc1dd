/*
 * Drives the team editing form: DisplayTeam copies the record of CurrentTeam to the screen, and
 * CommitBoxes copies the boxes back before a team switch, a tab change, a wav assignment or Ok.
 * Buttons, team type, schedule strength and colours write straight into the record, so they take
 * effect without a commit. The players of the team sit in the slot named by SideSlot, and several
 * handlers change them along with the record, so CurrentTeam and SideSlot must always describe the
 * same team. On a switch the old team is committed and saved before either of them changes.
 */
#include "players/windows/editors/team_editor_window.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "league/era_file.h"
#include "league/media_pictures.h"
#include "league/program_state.h"
#include "platform/sound.h"
#include "players/windows/editors/player_editor_entries.h"
#include "teams/roster/roster_window.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"
#include "ui/form_scaling.h"
#include "ui/host.h"

namespace players {

namespace {
league::ProgramState& P() { return league::Program(); }
// Row 0 of the year list is kFirstYear, so a row is the year minus 1900: 2009 is row 109. Filling,
// selecting and reading the list all depend on this.
constexpr int kFirstYear = 1900, kLastYear = 2050;
// In the order of the option buttons Pro, Draft and College: option k stands for the letter at k -
// 1.
constexpr const char* kKinds = "PDC";
}  // namespace

// Returns the bare song name as the record keeps it, or an empty string when no usable name
// remains. "Goal Horn.wav" has 13 characters and gives "Goal Horn"; a file name of 42 characters
// ending in ".WAV" is over the limit at first but fits with the 38 that remain.
std::string GoalSongName(const std::string& fileName) {
  std::string name = league::Trim(fileName);
  // A name the field holds loses its last four characters (the list's files
  // end in ".wav"); a longer one loses a ".wav" ending only.
  if (name.size() <= 40) {
    name.resize(name.size() >= 4 ? name.size() - 4 : 0);
  } else if (name.size() >= 4) {
    std::string ending = name.substr(name.size() - 4);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // an accented letter can have as a plain char.
    for (char& c : ending) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ending == ".wav") name.resize(name.size() - 4);
  }
  if (name.empty() || name.size() > 40 || !league::IsPlainFileName(name)) return "";
  return name;
}

// Turns a record box into a number from 0 to 255, the range of a Byte field, or -1, which
// CommitBoxes takes as "keep the old value". Halves go to the even neighbour in the default
// rounding mode: 2.5 gives 2, 3.5 gives 4, and 255.5 becomes 256 and is refused.
int RealRecordValue(const std::string& text) {
  const double v = BoxValue(league::Trim(text));
  if (v < 0) return -1;
  const double rounded = std::nearbyint(v);
  return rounded > 255 ? -1 : static_cast<int>(rounded);
}

// The layout runs here so that the controls, their handlers and the pictures_ table exist before
// Form_Load and Form_Activate use them.
QVMODIFYTEAM::QVMODIFYTEAM() : Form("QVMODIFYTEAM") {
  SetCaption("Modify Team");
  LayOut();
}

namespace {
// PictureName compares these with the last four characters of a name in capitals, which is why
// "JPEG" stands without its dot.
const league::PictureRule kTeamPictureRule{{".JPG", ".BMP", ".GIF", ".WMF", "JPEG"}, 0, 0};

// Loads the picture over what the image shows; one that cannot be read
// leaves it as it was.
void ShowOver(ui::Image& image, const std::string& path) {
  if (path.empty()) return;
  try {
    // The picture is loaded before the image is touched, so an exception from the load leaves the
    // earlier picture, such as the default rink, in place.
    image.SetPicture(ui::LoadPicture(path));
  } catch (const std::exception&) {
  }
}
}  // namespace

// Builds one table row per picture tab, holding its controls, its folder and the functions that
// read and write its record field. The loop below then gives all six tabs the same layout and
// handlers, so a further tab needs a row, a caption in each text array and a higher count in the
// caption loop.
void QVMODIFYTEAM::LayOutPictures() {
  GraphicsFrame.SetCaption("Graphics");
  GraphicsFrame.Move(10600, 60, 4900, 6960);
  IceImageTab.SetContainer(&GraphicsFrame);
  IceImageTab.Move(60, 300, 4780, 6600);
  IceImageTab.Click = [this] { IceImageTab_Click(); };
  static const char* const kTabs[] = {"Horizontal", "Vertical", "Road-Uni", "Home-Uni", "Coach", "Arena"};
  for (int t = 0; t < 6; ++t) IceImageTab.SetTabCaption(t, kTabs[t]);
  const std::vector<TeamPicture> pictures = {
      {0, &CourtFileList.Add(0), &Command4.Add(0), &Command5.Add(0), &CourtImage.Add(0),
       &league::ProgramState::RinkFolder, [](const league::TeamRecord& t) { return league::Trim(t.RinkFile.view()); },
       [](league::TeamRecord& t, const std::string& v) { t.RinkFile = v; }},
      {1, &CourtFileList.Add(1), &Command4.Add(1), &Command5.Add(1), &CourtImage.Add(1),
       &league::ProgramState::RinkFolder,
       [](const league::TeamRecord& t) { return league::Trim(t.VerticalRinkFile.view()); },
       [](league::TeamRecord& t, const std::string& v) { t.VerticalRinkFile = v; }},
      {2, &UniformFileList.Add(1), &AssignUniformCommand.Add(1), &DeleteUniformCommand.Add(1), &UniformImage.Add(1),
       &league::ProgramState::UniformFolder,
       [](const league::TeamRecord& t) { return league::Trim(t.UniformFiles[1].view()); },
       [](league::TeamRecord& t, const std::string& v) { t.UniformFiles[1] = v; }},
      {3, &UniformFileList.Add(2), &AssignUniformCommand.Add(2), &DeleteUniformCommand.Add(2), &UniformImage.Add(2),
       &league::ProgramState::UniformFolder,
       [](const league::TeamRecord& t) { return league::Trim(t.UniformFiles[2].view()); },
       [](league::TeamRecord& t, const std::string& v) { t.UniformFiles[2] = v; }},
      {4, &File2, &AssignCoachPhotoCommand, &DeleteCoachPhotoCommand, &CoachImage, &league::ProgramState::PhotoFolder,
       [](const league::TeamRecord& t) { return league::Trim(t.CoachPhotoFile.view()); },
       [](league::TeamRecord& t, const std::string& v) { t.CoachPhotoFile = v; }},
      {5, &ArenaFileList, &AssignArenaCommand, &DeleteArenaCommand, &ArenaImage, &league::ProgramState::ArenaFolder,
       [](const league::TeamRecord& t) { return league::Trim(t.ArenaPictureFile.view()); },
       [](league::TeamRecord& t, const std::string& v) { t.ArenaPictureFile = v; }},
  };
  static const char* const kAssign[] = {"Assign Ice Graphic",   "Assign Ice Graphic", "Assign Uniform Image",
                                        "Assign Uniform Image", "Assign Photo",       "Assign Photo"};
  static const char* const kDelete[] = {"Delete Ice Graphic",   "Delete Ice Graphic", "Delete Uniform Image",
                                        "Delete Uniform Image", "Delete Coach Photo", "Delete Arena Photo"};
  for (const TeamPicture& pic : pictures) {
    // The element type is spelled out because the four pointers have different types and share
    // only the base class.
    for (ui::Control* c : std::initializer_list<ui::Control*>{pic.list, pic.assign, pic.remove, pic.image})
      c->SetContainer(&IceImageTab, pic.tab);
    pic.list->Move(120, 480, 2280, 2880);
    pic.list->SetPattern("*.JPG*;*.WMF*;*.BMP*;*.GIF*;*.JPEG*");
    pic.image->Move(120, 3480, 4560, 3000);
    pic.image->SetStretch(true);
    pic.assign->SetCaption(kAssign[pic.tab]);
    pic.assign->Move(2460, 480, 2220, 420);
    pic.remove->SetCaption(kDelete[pic.tab]);
    pic.remove->Move(2460, 960, 2220, 420);
    // A click previews the file; the commands store the bare name or blank it.
    // A rink is not cleared first: a file that cannot be shown leaves it.
    pic.list->Click = [pic] {
      // The folder is read through its member pointer at the time of the click, so a folder
      // changed after the layout is still followed. The handlers hold their own copy of the table
      // row, since the local vector is gone by then.
      const std::string path =
          league::MediaPicture(league::Program().*pic.folder, pic.list->FileName(), league::kAnyPictureRule);
      if (pic.tab <= 1)
        ShowOver(*pic.image, path);
      else
        league::ShowPicture(*pic.image, path);
    };
    pic.assign->Click = [this, pic] {
      if (!HasTeam()) return;
      // A name that is not a plain file name is stored as blank, so this assignment never puts a
      // path into the record.
      pic.set(Team(), league::IsPlainFileName(pic.list->FileName()) ? pic.list->FileName() : std::string());
    };
    pic.remove->Click = [this, pic] {
      if (!HasTeam()) return;
      pic.set(Team(), "");
      pic.image->SetPicture("");
      // A rink without a file of its own falls back to the built-in one, as DisplayPictures also
      // shows it.
      if (pic.tab <= 1) league::ShowPicture(*pic.image, DefaultRinkPicture(pic.tab));
    };
  }
  // DisplayPictures and Form_Activate walk this table.
  pictures_ = pictures;
}

// The built-in rink of a tab (0 horizontal, 1 vertical), shipped into the
// rink folder.
std::string QVMODIFYTEAM::DefaultRinkPicture(int tab) {
  return league::MediaPicture(P().RinkFolder, tab == 0 ? "VZ Rink-h.bmp" : "VZ Rink.bmp", league::kAnyPictureRule);
}

// A picture's stored name, or "Logo.jpg" for a name of another kind.
std::string QVMODIFYTEAM::PictureName(const std::string& stored) {
  // "Rink.jpeg" ends in "JPEG" and comes back with its own spelling; only the ending is put in
  // capitals for the comparison. A name shorter than four characters is compared whole, so "ab"
  // gives "Logo.jpg".
  const std::string name = league::RTrim(stored);
  const std::string ending = league::UpperCase(name.size() >= 4 ? name.substr(name.size() - 4) : name);
  for (const char* e : kTeamPictureRule.Endings)
    if (ending == e) return name;
  return "Logo.jpg";
}

// A rink shows its built-in default under the team's own file.
void QVMODIFYTEAM::DisplayPictures() {
  for (const TeamPicture& pic : pictures_) {
    const bool rink = pic.tab <= 1;
    pic.image->SetPicture("");
    if (rink) league::ShowPicture(*pic.image, DefaultRinkPicture(pic.tab));
    // A blank slot shows its coach and arena pictures all the same (its
    // blank names give the folders' "Logo.jpg").
    const bool coachOrArena = pic.tab >= 4;
    // For no team, or a slot not in use, the rinks keep the default drawn just above and the
    // uniforms stay empty.
    if (!HasTeam() || (Team().InUse != 1 && !coachOrArena)) continue;
    // Rink names skip PictureName: a blank one must not turn into "Logo.jpg", which would then be
    // looked up over the default rink.
    const std::string name = rink ? league::RTrim(pic.get(Team())) : PictureName(pic.get(Team()));
    const std::string path = league::MediaPicture(P().*pic.folder, name, league::kAnyPictureRule);
    if (rink)
      ShowOver(*pic.image, path);
    else if (!path.empty())
      league::ShowPicture(*pic.image, path);
  }
}

void QVMODIFYTEAM::LayOut() {
  Move(0, 0, 15840, 11040);
  TeamList.Move(120, 120, 2880, 6600);
  TeamList.Click = [this] { TeamList_Click(); };

  NamesFrame.SetCaption("Team");
  NamesFrame.Move(3120, 120, 7320, 3060);
  struct Row {
    ui::TextBox* box;
    const char* caption;
    int width;
  };
  const Row rows[] = {{&CITYText, "City", 2700},          {&NicknameText, "Nickname", 2700},
                      {&AbbrevText, "Abbreviation", 600}, {&COACHText, "Coach", 4200},
                      {&EmailText, "Email", 4200},        {&ARENAText, "Arena", 4200}};
  // The labels are numbered from 1 and the rows from 0. Coach is i = 3, so its label 4 sits at 330
  // + 1260 = 1590 and its box 30 higher.
  for (int i = 0; i < 6; ++i) {
    NameLabel.Add(i + 1).SetCaption(rows[i].caption);
    NameLabel[i + 1].Move(120, 330 + i * 420, 1200, 255);
    rows[i].box->Move(1380, 300 + i * 420, rows[i].width, 315);
  }
  NameLabel.Add(7).SetCaption("AKA");
  // Shares the line of the abbreviation, whose label (i = 2) is at 330 + 840 = 1170 as well.
  NameLabel[7].Move(2160, 1170, 480, 255);
  NameLabel[7].SetToolTipText(" Also Known As ");
  for (int k = 1; k <= 3; ++k) AkaText.Add(k).Move(2640 + (k - 1) * 660, 1140, 600, 315);
  // City, nickname and abbreviation are limited to the lengths of their record fields (20, 20 and
  // 3), so that typed text fits whole.
  CITYText.SetMaxLength(20);
  NicknameText.SetMaxLength(20);
  AbbrevText.SetMaxLength(3);
  COACHText.SetMaxLength(41);
  EmailText.SetMaxLength(50);
  ARENAText.SetMaxLength(30);

  TimeZoneLabel.SetCaption("Time Zone");
  TimeZoneLabel.Move(3240, 3330, 1100, 255);
  TimeZoneList.Move(4380, 3270, 1800, 315);
  // The row number itself is stored in the record, so the order of the zones must not change. The
  // same holds for the anthems below.
  for (const char* zone : {"Eastern", "Central", "Mountain", "Pacific"}) TimeZoneList.AddItem(zone);
  AnthemLabel.SetCaption("Anthem");
  AnthemLabel.Move(6420, 3330, 900, 255);
  AnthemList.Move(7320, 3270, 1800, 315);
  for (const char* anthem : {"United States", "Canada"}) AnthemList.AddItem(anthem);

  RecordFrame.SetCaption("Real Record");
  RecordFrame.Move(3120, 3780, 3600, 1020);
  ui::TextBox* record[] = {&WinText, &LossText, &TieText, &OverTimeLossText};
  static const char* const kRecord[] = {"Wins", "Losses", "Ties", "OL"};
  for (int i = 0; i < 4; ++i) {
    RecordLabel.Add(i + 1).SetCaption(kRecord[i]);
    RecordLabel[i + 1].Move(120 + i * 860, 300, 780, 255);
    record[i]->Move(120 + i * 860, 570, 700, 315);
  }

  KindFrame.SetCaption("Team Type");
  KindFrame.Move(6840, 3780, 3600, 1020);
  static const char* const kKindCaptions[] = {"Pro", "Draft", "College"};
  for (int k = 1; k <= 3; ++k) {
    TeamOption.Add(k).SetCaption(kKindCaptions[k - 1]);
    TeamOption[k].Move(120 + (k - 1) * 1200, 420, 1100, 300);
    TeamOption[k].Click = [this, k] { TeamOption_Click(k); };
  }

  YearFrame.SetCaption("Base Year");
  YearFrame.Move(3120, 4920, 3600, 1800);
  YearList.Move(120, 300, 1500, 1380);
  YEARCommand.SetCaption("Use As  Base &Year");
  YEARCommand.Move(1740, 300, 1740, 420);
  YEARCommand.Click = [this] { YEARCommand_Click(); };

  SkedCaption.SetCaption("Strength Of Schedule(College)");
  SkedCaption.Move(6840, 4980, 3000, 255);
  SkedScroll.Move(6840, 5280, 3000, 255);
  // The same range of 0 to 10 is checked wherever a stored TeamStrength is read for display.
  SkedScroll.SetMin(0);
  SkedScroll.SetMax(10);
  SkedScroll.Change = [this] { SkedScroll_Change(); };
  SkedLabel.Move(9960, 5280, 600, 255);

  TeamLogoFrame.SetCaption("Team Logo");
  TeamLogoFrame.Move(120, 6840, 5100, 2160);
  File1.Move(120, 300, 2400, 1740);
  File1.SetPattern("*.JPG*;*.WMF*;*.BMP*;*.GIF*;*.JPEG*");
  File1.Click = [this] {
    league::ShowPicture(LOGOImage, league::MediaPicture(P().LogoFolder, File1.FileName(), league::kAnyPictureRule));
  };
  LOGOImage.Move(2640, 300, 1200, 1200);
  LOGOImage.SetStretch(true);
  Command3.SetCaption("Assign Logo");
  Command3.Move(3960, 300, 1020, 420);
  // The picture on screen stays as it is until the team is shown again.
  Command3.Click = [this] {
    if (!HasTeam()) return;
    Team().LogoFile = File1.FileName();
  };
  Command6.SetCaption("Delete Logo");
  Command6.Move(3960, 780, 1020, 420);
  Command6.Click = [this] {
    if (!HasTeam()) return;
    Team().LogoFile = "";
    LOGOImage.SetPicture("");
  };
  HomeGoalWavFrame.SetCaption("Home Goal Wav");
  HomeGoalWavFrame.Move(5340, 6840, 5220, 2160);
  WavFileList.Move(120, 300, 3000, 1740);
  WavFileList.SetPattern("*.wav*");
  WavFileList.SetToolTipText("Double-click to play.");
  WavFileList.DblClick = [this] {
    // Heard only: nothing is assigned.
    if (const std::string name = WavFileList.FileName(); !league::Trim(name).empty())
      platform::PlaySoundFile(P().SoundFolder + name);
  };
  AssignWavCommand.SetCaption("Assign Wav");
  AssignWavCommand.Move(3240, 300, 1860, 420);
  AssignWavCommand.Click = [this] { AssignWavCommand_Click(); };
  DeleteWavCommand.SetCaption("Delete Wav");
  DeleteWavCommand.Move(3240, 780, 1860, 420);
  DeleteWavCommand.Click = [this] {
    if (!HasTeam()) return;
    // Name and flag are cleared together, because the caption in DisplayTeam goes by the flag and
    // not by the name.
    Team().GoalSongFile = "";
    Team().GoalSongSet = 0;
    DisplayTeam();
  };

  ColourFrame.SetCaption("Colors");
  ColourFrame.Move(120, 9120, 10440, 1260);
  TeamLabel.Move(120, 300, 2400, 360);
  RoadTeamLabel.Move(120, 720, 2400, 360);
  ThirdLabel.Move(2640, 300, 2000, 360);
  for (ui::Label* l : {&TeamLabel, &RoadTeamLabel, &ThirdLabel}) {
    l->SetAlignment(ui::vbCenter);
    l->SetFontBold(true);
  }
  // A handler keeps a copy of this struct, but its references still lead to the form's own button
  // and label, so a click reads the current colour of the sample.
  struct Colour {
    ui::CommandButton& command;
    const char* caption;
    league::Long league::TeamRecord::*field;
    ui::Label& sample;
    bool text;
  };
  // Position in the button grid: 0 and 1 form the home row at height 240, 2 and 3 the road row at
  // 660, and 4 stands in the third column at 4920 + 3600 = 8520. The order of the entries below
  // therefore decides the layout.
  int at = 0;
  for (Colour c :
       {Colour{FOREGROUNDCommand, "Home Foreground", &league::TeamRecord::HomeForeColor, TeamLabel, true},
        Colour{BACKGROUNDCommand2, "Home Background", &league::TeamRecord::HomeBackColor, TeamLabel, false},
        Colour{RoadForegroundCommand, "Road Foreground", &league::TeamRecord::RoadForeColor, RoadTeamLabel, true},
        Colour{RoadBackgroundCommand, "Road Background", &league::TeamRecord::RoadBackColor, RoadTeamLabel, false},
        Colour{Command7, "Third Color", &league::TeamRecord::ThirdColor, ThirdLabel, true}}) {
    c.command.SetCaption(c.caption);
    // Home above road, the third colour beside them.
    c.command.Move(4920 + (at < 4 ? at % 2 : 2) * 1800, at < 4 ? 240 + (at / 2) * 420 : 240, 1740, 380);
    c.command.Click = [this, c] { ChooseColour(c.field, c.text ? c.sample.ForeColor() : c.sample.BackColor()); };
    ++at;
  }

  LayOutPictures();
  Command1.SetCaption("&Ok");
  Command1.SetDefault(true);
  Command1.Move(7800, 6300, 1200, 420);
  Command1.Click = [this] { Command1_Click(); };
  Command2.SetCaption("&Cancel");
  Command2.SetCancel(true);
  Command2.Move(9120, 6300, 1200, 420);
  Command2.Click = [this] { Command2_Click(); };
}

bool QVMODIFYTEAM::HasTeam() const { return league::IsTeamNumber(P().CurrentTeam); }
// Indexes the table without a check, so HasTeam must hold first. ShowColours and DisplayLogoImage
// do not test it themselves and rely on DisplayTeam having done so.
league::TeamRecord& QVMODIFYTEAM::Team() { return league::Teams().LeagueTeams[P().CurrentTeam]; }
// In this scope the user may switch teams in the list, and Ok also saves the team on screen;
// otherwise the form stays with the team it was opened on.
bool QVMODIFYTEAM::LeagueScope() const { return P().TeamEditorScope == "LEAGUE"; }

void QVMODIFYTEAM::Form_Load() {
  SetPicture(teams::RosterLinks().BackgroundPicture);
  ui::FitToScreenWidth(*this);
  for (ui::Label* l : {&TeamLabel, &RoadTeamLabel, &ThirdLabel}) l->SetCaption("");
  IceImageTab.SetTab(0);
  YearList.Clear();
  // Gives 151 rows; the list is cleared first because a second load would otherwise append the
  // years again and break the link between row and year.
  for (int y = kFirstYear; y <= kLastYear; ++y) YearList.AddItem(std::to_string(y));
}

void QVMODIFYTEAM::Form_Activate() {
  TeamList.SetEnabled(LeagueScope());
  File1.SetPath(P().LogoFolder);
  WavFileList.SetPath(P().SoundFolder);
  for (const TeamPicture& pic : pictures_) pic.list->SetPath(P().*pic.folder);
  if (HasTeam()) {
    // Reset before it reaches the scroll bar, whose largest value is 10.
    if (Team().TeamStrength > 10) Team().TeamStrength = 0;
    SkedLabel.SetCaption(std::to_string(Team().TeamStrength));
    SkedScroll.SetValue(Team().TeamStrength);
  }
  if (!HasTeam())
    YearList.SetListIndex(2009 - kFirstYear);
  else if (const int year = Team().SeasonYear; year >= kFirstYear && year <= kLastYear)
    YearList.SetListIndex(year - kFirstYear);
  // listed_ holds the team number behind each row of TeamList. It is sorted before the rows are
  // added, so row n is listed_[n], which TeamList_Click depends on.
  listed_.clear();
  for (int t = 1; t <= league::MaxTeams; ++t)
    if (league::Teams().LeagueTeams[t].InUse == 1) listed_.push_back(t);
  league::ExchangeSort(listed_, [](int a, int b) {
    return league::Teams().LeagueTeams[a].City.view() > league::Teams().LeagueTeams[b].City.view();
  });
  TeamList.Clear();
  for (int t : listed_) TeamList.AddItem(league::RTrim(league::Teams().LeagueTeams[t].City.str()));
  // With no team in use there is no row to select and nothing to load.
  if (listed_.empty()) return DisplayTeam();
  // In league scope the first row is the team switch to the first listed team.
  TeamList.SetListIndex(0);
  // Outside league scope TeamList_Click returns at once, so with no team in hand CurrentTeam is
  // still 0 here and the first listed team is loaded into slot 1.
  if (P().CurrentTeam == 0) {
    P().CurrentTeam = listed_.front();
    P().SideSlot = 1;
    teams::LoadTeam(P().CurrentTeam, 1);
    DisplayTeam();
  }
  DisplayTeam();
}

void QVMODIFYTEAM::DisplayTeam() {
  if (!HasTeam()) return;
  const league::TeamRecord& t = Team();
  // While this is set, TeamOption_Click ignores the option buttons being filled below. The return
  // for no team comes earlier, so the flag cannot stay set through it.
  displaying_ = true;
  SetCaption("Modify " + league::RTrim(t.City.str()));
  CITYText.SetText(league::Trim(t.City.view()));
  NicknameText.SetText(league::Trim(t.Nickname.view()));
  AbbrevText.SetText(league::Trim(t.Abbrev.view()));
  for (int k = 1; k <= 3; ++k) AkaText[k].SetText(league::Trim(t.AkaAbbrevs[k].view()));
  COACHText.SetText(league::Trim(t.CoachName.view()));
  EmailText.SetText(league::Trim(t.Email.view()));
  ARENAText.SetText(league::Trim(t.ArenaName.view()));
  // The list has rows 0 to 3. t refers to the same record that Team() changes, so the selection
  // below already sees the corrected value.
  if (t.TimeZone > 3) Team().TimeZone = 0;
  // An anthem the list does not offer shows as its first row.
  TimeZoneList.SetListIndex(t.TimeZone);
  AnthemList.SetListIndex(t.Anthem <= 1 ? t.Anthem : 0);
  WinText.SetText(std::to_string(t.RealWins));
  LossText.SetText(std::to_string(t.RealLosses));
  TieText.SetText(std::to_string(t.RealTies));
  OverTimeLossText.SetText(std::to_string(t.RealOvertimeLosses));
  const int year = t.SeasonYear;
  // A year outside the list clears the selection, and YEARCommand_Click then only beeps.
  YearList.SetListIndex(year >= kFirstYear && year <= kLastYear ? year - kFirstYear : -1);
  // The position of the letter picks the option: "D" is at 1 and turns on option 2. An unknown
  // letter gives position 3, which matches no option, so all three go off.
  const char* kind = std::find(kKinds, kKinds + 3, t.Kind.str()[0]);
  for (int k = 1; k <= 3; ++k) TeamOption[k].SetValue(kind - kKinds == k - 1);
  SkedScroll.SetValue(t.TeamStrength <= 10 ? t.TeamStrength : 0);
  SkedLabel.SetCaption(std::to_string(SkedScroll.Value()));
  const bool inUse = t.InUse == 1;
  // The ending is put back for display because GoalSongName removed it before the name was stored.
  HomeGoalWavFrame.SetCaption(inUse && t.GoalSongSet == 1
                                  ? "Home Goal Wav(" + league::Trim(t.GoalSongFile.view()) + ".wav)"
                                  : "Home Goal Wav(None)");
  TeamLogoFrame.SetCaption("Team Logo: " + league::Trim(t.LogoFile.view()));
  if (inUse)
    DisplayLogoImage();
  else
    LOGOImage.SetPicture("");
  ShowColours();
  DisplayPictures();
  displaying_ = false;
}

// A bare name inside the logo folder; another ending shows "Logo.jpg".
void QVMODIFYTEAM::DisplayLogoImage() {
  LOGOImage.SetPicture("");
  league::ShowPicture(LOGOImage,
                      league::MediaPicture(P().LogoFolder, PictureName(Team().LogoFile.str()), league::kAnyPictureRule));
}

// Black on black would hide the name: the home background becomes white.
void QVMODIFYTEAM::ShowColours() {
  league::TeamRecord& t = Team();
  // An empty slot gets fixed sample colours, black on white for home and white on black for road,
  // and its record is left alone.
  if (t.InUse != 1) {
    TeamLabel.SetCaption("");
    TeamLabel.SetForeColor(0);
    TeamLabel.SetBackColor(0xFFFFFF);
    RoadTeamLabel.SetForeColor(0xFFFFFF);
    RoadTeamLabel.SetBackColor(0);
    ThirdLabel.SetForeColor(0xFFFFFF);
    return;
  }
  const std::string city = league::RTrim(t.City.str());
  // This changes the record and not just the label, so merely showing such a team alters what the
  // next save writes.
  if (t.HomeForeColor == 0 && t.HomeBackColor == 0) t.HomeBackColor = 0xFFFFFF;
  TeamLabel.SetForeColor(t.HomeForeColor);
  TeamLabel.SetBackColor(t.HomeBackColor);
  RoadTeamLabel.SetForeColor(t.RoadForeColor);
  RoadTeamLabel.SetBackColor(t.RoadBackColor);
  ThirdLabel.SetForeColor(t.ThirdColor);
  for (ui::Label* l : {&TeamLabel, &RoadTeamLabel, &ThirdLabel}) l->SetCaption(city);
}

// The field arrives as a member pointer, so one method serves all five colour buttons; from is the
// colour the dialog opens with, taken from the sample label.
void QVMODIFYTEAM::ChooseColour(league::Long league::TeamRecord::*field, long from) {
  if (!HasTeam()) return;
  CommonDialog1.SetFlags(1);
  CommonDialog1.SetColor(from);
  // A cancelled dialog gives back the colour it started from.
  CommonDialog1.ShowColor();
  Team().*field = static_cast<league::Long>(CommonDialog1.Color());
  // The third colour shows the whole team again; the others repaint only
  // their own label, both colours of its pair from the record.
  const league::TeamRecord& t = Team();
  if (field == &league::TeamRecord::ThirdColor) {
    DisplayTeam();
  } else if (field == &league::TeamRecord::HomeForeColor || field == &league::TeamRecord::HomeBackColor) {
    TeamLabel.SetForeColor(t.HomeForeColor);
    TeamLabel.SetBackColor(t.HomeBackColor);
  } else {
    RoadTeamLabel.SetForeColor(t.RoadForeColor);
    RoadTeamLabel.SetBackColor(t.RoadBackColor);
  }
}

void QVMODIFYTEAM::AssignWavCommand_Click() {
  if (!HasTeam()) return;
  // The six boxes are stored first, as Ok stores them.
  CommitBoxes(Commit::AssignWav);
  const std::string file = WavFileList.FileName();
  if (file.empty()) {
    const std::string m = "You must select a file!";
    ui::MsgBox(m, ui::vbOKOnly, m);
    return;
  }
  const std::string name = GoalSongName(file);
  if (name.empty()) {
    const std::string m = "The goal song's name may have at most 40 characters!";
    ui::MsgBox(m, ui::vbOKOnly, m);
    return;
  }
  Team().GoalSongFile = name;
  Team().GoalSongSet = 1;
  // Refills the boxes from the record. The names, coach, email and arena just typed survive
  // because they were committed at the start.
  DisplayTeam();
}

// Stores the boxes to a different extent for each occasion. AssignWav stops after the six text
// boxes; TabChange leaves out the AKA boxes, the anthem and the real record; Ok and TeamSwitch
// store those too. Only TabChange and TeamSwitch go on to the strength and the players' original
// team.
void QVMODIFYTEAM::CommitBoxes(Commit commit) {
  if (!HasTeam()) return;
  league::TeamRecord& t = Team();
  const bool ok = commit == Commit::Ok, wav = commit == Commit::AssignWav, tab = commit == Commit::TabChange;
  // Exactly one of the two pointers is set, because City and Nickname are 20 characters wide and
  // Abbrev is 3, which makes them different types.
  struct Name {
    ui::TextBox& box;
    league::FixedString<20>* name;
    league::FixedString<3>* abbrev;
  };
  for (Name n : {Name{CITYText, &t.City, nullptr}, Name{NicknameText, &t.Nickname, nullptr},
                 Name{AbbrevText, nullptr, &t.Abbrev}}) {
    std::string text;
    // Ok and AssignWav trim both ends and store a blank as well. The other two keep the old name
    // when the box is blank and cut only trailing spaces: " Boston " is stored as "Boston" by Ok,
    // but as " Boston" on a team switch.
    if (ok || wav)
      text = league::Trim(n.box.Text());
    else if (text = league::RTrim(n.box.Text()); league::Trim(text).empty())
      continue;
    if (n.name)
      *n.name = text;
    else
      *n.abbrev = text;
  }
  // These three are stored on each occasion, blank or not, so emptying the box clears the field.
  t.CoachName = league::Trim(COACHText.Text());
  t.Email = league::Trim(EmailText.Text());
  t.ArenaName = league::Trim(ARENAText.Text());
  if (wav) return;
  if (!tab) {
    // A blank box keeps the old abbreviation, so emptying it does not remove one.
    for (int k = 1; k <= 3; ++k)
      if (!league::Trim(AkaText[k].Text()).empty()) t.AkaAbbrevs[k] = league::RTrim(AkaText[k].Text());
    if (AnthemList.ListIndex() >= 0) t.Anthem = static_cast<league::Byte>(AnthemList.ListIndex());
  }
  if (!ok && t.TimeZone > 4) t.TimeZone = 0;
  // Without a selection the index is -1, which would become 255 as a Byte.
  if (TimeZoneList.ListIndex() >= 0) t.TimeZone = static_cast<league::Byte>(TimeZoneList.ListIndex());
  if (!tab) {
    struct Box {
      ui::TextBox& box;
      league::Byte& field;
    };
    for (Box b : {Box{WinText, t.RealWins}, Box{LossText, t.RealLosses}, Box{TieText, t.RealTies},
                  Box{OverTimeLossText, t.RealOvertimeLosses}})
      if (const int v = RealRecordValue(b.box.Text()); v >= 0) b.field = static_cast<league::Byte>(v);
  }
  if (ok) {
    // Ok puts a slot into use once it has a city; a blank city leaves the flag as it was.
    if (!league::Trim(t.City.view()).empty()) t.InUse = 1;
    return;
  }
  if (t.TeamStrength > 10) t.TeamStrength = 0;
  SkedLabel.SetCaption(std::to_string(t.TeamStrength));
  SkedScroll.SetValue(t.TeamStrength);
  if (commit == Commit::TeamSwitch) t.InUse = 1;
  const std::string abbrev = league::Trim(t.Abbrev.view());
  // Without an abbreviation there is nothing to hand to the players, and a tab change does so only
  // when SideSlot names slot 1 or 2.
  if (abbrev.empty() || (tab && P().SideSlot != 1 && P().SideSlot != 2)) return;
  for (int k = 1; k <= 50; ++k) {
    league::PlayerRecord& p = teams::SlotPlayer(P().SideSlot, k);
    // Fills blanks only: a player who already has an original team keeps it.
    if (league::Trim(p.OriginalTeam.view()).empty()) p.OriginalTeam = abbrev;
  }
}

void QVMODIFYTEAM::TeamList_Click() {
  if (!LeagueScope()) return;
  const int row = TeamList.ListIndex();
  if (row < 0 || row >= static_cast<int>(listed_.size())) return;
  // The old team must be stored while CurrentTeam and SideSlot still point to it. Changing them
  // first would put its boxes into the new team's record, and loading first would replace its
  // players in slot 1 before they were saved.
  if (P().CurrentTeam > 0) {
    CommitBoxes(Commit::TeamSwitch);
    teams::SaveTeam(P().CurrentTeam, P().SideSlot);
  }
  P().CurrentTeam = listed_[static_cast<std::size_t>(row)];
  P().SideSlot = 1;
  teams::LoadTeam(P().CurrentTeam, 1);
  DisplayTeam();
}

void QVMODIFYTEAM::IceImageTab_Click() {
  if (!HasTeam()) return;
  CommitBoxes(Commit::TabChange);
  DisplayTeam();
}

void QVMODIFYTEAM::TeamOption_Click(int index) {
  if (displaying_ || !HasTeam()) return;
  // The index runs from 1 to 3, so option 2 stores "D".
  Team().Kind = std::string(1, kKinds[index - 1]);
}

void QVMODIFYTEAM::YEARCommand_Click() {
  if (!HasTeam() || YearList.ListIndex() < 0) return ui::Beep();
  const int year = kFirstYear + YearList.ListIndex();
  // The table is indexed by the year itself, not by the list row.
  const league::EraRecord& era = league::EraTable().Era[year];
  // Both professional figures must be present, whatever the type of the team; otherwise neither
  // the record nor the players change.
  if (era.GamesPro == 0 || era.GoalsPerGamePro == 0) {
    const std::string m = "You must select a year that already contains era data!";
    ui::MsgBox(m, ui::vbYesNo, m);
    return;
  }
  Team().SeasonYear = static_cast<league::Integer>(year);
  // The players of a draft team keep their own season years; those of the other types take the new
  // base year.
  if (league::Trim(Team().Kind.view()) != "D")
    for (int k = 1; k <= 50; ++k) teams::SlotPlayer(P().SideSlot, k).SeasonYear = static_cast<league::Integer>(year);
}

void QVMODIFYTEAM::SkedScroll_Change() {
  SkedLabel.SetCaption(std::to_string(SkedScroll.Value()));
  // Also when a team is shown: his players carry the team's strength. With no
  // team shown the slot's players belong to another team.
  if (!HasTeam()) return;
  // The scroll bar's range of 0 to 10 fits a Byte.
  const auto strength = static_cast<league::Byte>(SkedScroll.Value());
  Team().TeamStrength = strength;
  for (int k = 1; k <= 50; ++k) teams::SlotPlayer(P().SideSlot, k).TeamStrengthCopy = strength;
}

void QVMODIFYTEAM::Command1_Click() {
  // Must come before SaveTeams, so that the text still in the boxes is in the record when the
  // teams are saved.
  CommitBoxes(Commit::Ok);
  league::SaveTeams();
  // League-wide, nobody above saves the team on screen: its players carry
  // the base year and strength just set.
  if (LeagueScope() && HasTeam()) teams::SaveTeam(P().CurrentTeam, P().SideSlot);
  Hide();
}

// The boxes are not stored; what the other controls changed stays.
void QVMODIFYTEAM::Command2_Click() {
  Hide();
}

}  // namespace players
