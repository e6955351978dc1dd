/*
 * Gives photo file names, nicknames and uniform numbers to the fifty player records of team slot
 * SideSlot, writing straight into memory. Activation reads the photo folder into photos_ and the
 * three lists, and the team's sorted roster slots into listed_; the click handlers depend on both.
 * A click on a player sets current_, and a photo accepted by PhotoChosen becomes chosen_. The
 * buttons then write chosen_, a blank or a built name to one record or to all fifty. While
 * filling_ is raised, handlers that test it ignore changes made by code. The name builders ahead
 * of the class touch no window state.
 */
#include "players/windows/editors/player_photos_window.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "league/media_pictures.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/team_file.h"
#include "players/windows/editors/player_editor_entries.h"
#include "teams/roster/roster_window.h"
#include "teams/team_slots.h"
#include "ui/host.h"

namespace players {

namespace {
league::ProgramState& P() { return league::Program(); }
// Upper bound on the size of photos_, and so on what the three lists hold together.
constexpr std::size_t kMostPhotos = 150000;
// Selecting a player searches the places below the last one only.
constexpr int kMostSearched = 149999;
// Also the length to which QuotedNickname cuts a nickname.
constexpr std::size_t kPhotoFileLength = 25;
// Written by the deletion for the whole team; the deletion for one player stores an empty name
// instead.
constexpr const char* kBlankPhoto = "Blank.jpg";

// Works byte by byte. The cast to unsigned char is needed because toupper is undefined for
// negative values, which a plain char can hold for a non-ASCII byte.
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
// An empty name occurs in every file name.
bool Contains(const std::string& text, const std::string& part) {
  return Upper(text).find(Upper(part)) != std::string::npos;
}
// The question doubles as the box's title. onYes runs before Ask returns, so a caller may capture
// its own locals by reference.
void Ask(const std::string& text, const std::function<void()>& onYes) {
  if (ui::MsgBox(text, ui::vbYesNo, text) == ui::vbYes) onYes();
}
void Tell(const std::string& text) { ui::MsgBox(text, ui::vbOKOnly, text); }
}  // namespace

// The decorated name is cut first and then trimmed, so a cut that ends on a space leaves no gap
// before the dot. With both year decorations "1957-Smith,John-1957" has 20 characters and ".bmp"
// makes 24, which still fits the 25.
std::string DefaultPhotoName(const PhotoNameRule& rule, const std::string& first, const std::string& last, int year) {
  const std::string name = league::Trim(DecoratedPhotoName(rule, first, last, year).substr(0, kPhotoFileLength));
  return (name + "." + rule.extension).substr(0, kPhotoFileLength);
}

std::string DecoratedPhotoName(const PhotoNameRule& rule, const std::string& first, const std::string& last,
                               int year) {
  std::string name;
  switch (rule.pattern) {
    case PhotoPattern::FirstLast:
      name = first + "_" + last;
      break;
    case PhotoPattern::LastFirst:
      name = last + "_" + first;
      break;
    case PhotoPattern::CommaFirstLast:
      name = first + "," + last;
      break;
    case PhotoPattern::CommaLastFirst:
      name = last + "," + first;
      break;
  }
  // The suffix is joined as typed, without a separator: "Smith_John" with suffix "_a" gives
  // "Smith_John_a". The year brings its own hyphen, and prefix and suffix may both apply.
  if (!rule.customSuffix.empty()) {
    name += rule.customSuffix;
  } else {
    if (rule.yearPrefix) name = std::to_string(year) + "-" + name;
    if (rule.yearSuffix) name += "-" + std::to_string(year);
  }
  return name;
}

std::string PhotoNameExample(const PhotoNameRule& rule) {
  return DecoratedPhotoName(rule, "John", "Smith", 1957) + "." + rule.extension;
}

// The number is taken as a double first, so a whole value prints without a decimal point and only
// a fraction goes through the longer form.
std::string UniformBoxNumber(const std::string& text) {
  if (text.empty()) return "";
  const double v = BoxValue(text);
  std::string digits = std::to_string(static_cast<long long>(v));
  // The round trip through an integer differs only when there is a fraction. to_string writes six
  // decimals, so 12.5 arrives as "12.500000", loses its trailing zeros to become "12.5", and the
  // final cut leaves "12".
  if (static_cast<double>(static_cast<long long>(v)) != v) {
    digits = std::to_string(v);
    digits.erase(digits.find_last_not_of('0') + 1);
  }
  return digits.substr(0, 2);
}

// k counts from 1 and count must not be 0. Of 10 photos, places 1 to 3 fall in column 1, 4 to 6 in
// column 2 and the rest in column 3. The limits lie just below the thirds, so of 3 photos the
// first already goes to column 2. The column never falls as k grows, and PlayerList_Click relies
// on that to work out a row.
int PhotoColumn(int k, int count) {
  const double r = static_cast<double>(k) / count;
  return r <= 0.333 ? 1 : r <= 0.666 ? 2 : 3;
}

// Text that already has its quotes gets no second pair, so a stored nickname can pass through the
// box and back unchanged: Ace becomes 'Ace', and 'Ace' stays 'Ace'.
std::string QuotedNickname(const std::string& text) {
  std::string t = league::Trim(text);
  if (t.empty()) return "";
  if (t.front() != '\'') t = "'" + t;
  if (t.back() != '\'') t += "'";
  return t.substr(0, kPhotoFileLength);
}

QVPHOTOS::QVPHOTOS() : Form("QVPHOTOS") {
  SetCaption("Player Photos");
  LayOut();
}

// Runs once, from the constructor, and connects the handlers as well as placing the controls. The
// list elements must be added here before Form_Activate clears and fills them.
void QVPHOTOS::LayOut() {
  Move(0, 0, 14400, 9240);
  TeamLabel.Move(120, 120, 3600, 360);
  TeamLabel.SetFontBold(true);
  TeamLabel.SetAlignment(ui::vbCenter);
  FolderLabel.Move(3840, 180, 10200, 255);
  PlayerList.Move(120, 600, 3600, 7920);
  PlayerList.Click = [this] { PlayerList_Click(); };
  PlayerLabel.SetCaption("Player");
  PlayerLabel.Move(3840, 600, 2160, 300);
  PlayerLabel.SetFontBold(true);
  FileNameLabel.SetCaption("File Name:");
  FileNameLabel.Move(3840, 960, 3000, 255);
  CurrentFrame.SetCaption("Current Photo");
  CurrentFrame.Move(3840, 1320, 2040, 2700);
  LOGOImage.Move(120, 300, 1800, 2280);
  LOGOImage.SetStretch(true);
  Label1.SetCaption("No Photo Available");
  Label1.Move(120, 1200, 1800, 255);
  Label1.SetAlignment(ui::vbCenter);
  AllLabel.SetCaption("All Available Photos:");
  AllLabel.Move(6120, 600, 3000, 255);
  for (int i = 1; i <= 3; ++i) {
    PhotoList.Add(i).Move(6120 + (i - 1) * 2160, 900, 2100, 3600);
    // i is captured by value because the handler outlives the loop. The index test ignores a list
    // that has lost its selection, and filling_ ignores selections cleared by code.
    PhotoList[i].Click = [this, i] {
      if (!filling_ && PhotoList[i].ListIndex() >= 0) PhotoChosen(league::RTrim(PhotoList[i].Text()));
    };
  }
  SuggestedLabel.SetCaption("Suggested  Photos:");
  SuggestedLabel.Move(6120, 4620, 2100, 255);
  SuggestedList.Move(6120, 4920, 2100, 1800);
  SuggestedList.Click = [this] {
    if (!filling_ && SuggestedList.ListIndex() >= 0) PhotoChosen(league::Trim(SuggestedList.Text()));
  };
  AVAILImage.Move(8400, 4620, 1440, 2100);
  AVAILImage.SetStretch(true);
  USECommand.SetCaption("Use Photo");
  USECommand.Move(3840, 4140, 2040, 420);
  USECommand.Click = [this] { USECommand_Click(); };
  AssignAllCommand.SetCaption("Assign Photo To All Players");
  AssignAllCommand.Move(3840, 4620, 2040, 420);
  AssignAllCommand.Click = [this] { AssignAllCommand_Click(); };
  DeleteCommand.SetCaption("Delete This Photo Assignment");
  DeleteCommand.Move(3840, 5100, 2040, 420);
  DeleteCommand.Click = [this] { DeleteCommand_Click(); };
  DELETEALLCommand.SetCaption("Delete All Assignments For This Team");
  DELETEALLCommand.Move(3840, 5580, 2040, 540);
  DELETEALLCommand.Click = [this] { DELETEALLCommand_Click(); };
  NicknameLabel.SetCaption("Nickname");
  NicknameLabel.Move(3840, 6300, 900, 255);
  NicknameText.Move(4740, 6270, 1140, 300);
  NicknameText.Change = [this] { NicknameText_Change(); };
  UniformLabel.SetCaption("Uniform");
  UniformLabel.Move(3840, 6660, 900, 255);
  UniformText.Move(4740, 6630, 600, 300);
  UniformText.Change = [this] { UniformText_Change(); };

  ResetFrame.SetCaption("Reset All Player Photos");
  ResetFrame.Move(10020, 4620, 4080, 3900);
  // Holds a reference, so the loop below sets up the form's own check boxes and not copies. The
  // six rows run from 300 to 1950 in steps of 330, which ends them above the suffix row at 2310.
  struct Box {
    ui::CheckBox& box;
    const char* caption;
  };
  int y = 300;
  for (Box b : {Box{FirstLastCheck, "Default Photo Names - First_Last"},
                Box{LastFirstCheck, "Default Photo Names - Last_First"},
                Box{ComaFirstLastCheck, "Default Photo Names - First,Last"},
                Box{ComaLastFirstCheck, "Default Photo Names - Last,First"},
                Box{PlayerYearPrefixCheck, "Player Year Prefix (Year-Name)"},
                Box{PlayerYearSuffixCheck, "Player Year Suffix (Name-Year)"}}) {
    b.box.SetCaption(b.caption);
    b.box.Move(120, y, 3840, 255);
    y += 330;
  }
  CustomSuffixLabel.SetCaption("Custom Suffix");
  CustomSuffixLabel.Move(120, 2340, 1400, 255);
  CustomSuffixText.Move(1560, 2310, 1800, 300);
  PhotoTypeLabel.SetCaption("Photo File Type");
  PhotoTypeLabel.Move(120, 2760, 1400, 255);
  PhotoTypeList.Move(1560, 2700, 1000, 315);
  PhotoTypeList.AddItem("jpg");
  PhotoTypeList.AddItem("bmp");
  PhotoTypeList.SetText("jpg");
  DefaultPhotoCommand.SetCaption("Default Photo Names");
  DefaultPhotoCommand.Move(1080, 3240, 2040, 420);
  DefaultPhotoCommand.Click = [this] { DefaultPhotoCommand_Click(); };
  PleaseWaitLabel.SetCaption("Loading Player Photos..");
  PleaseWaitLabel.Move(6120, 7000, 3000, 255);
  PleaseWaitLabel.SetVisible(false);
  Command1.SetCaption("&Ok");
  Command1.SetDefault(true);
  // Inside the client area, clear of the reset frame.
  Command1.Move(8580, 8040, 1200, 420);
  // Nothing is stored here, since each edit has already gone into its record; there is likewise
  // nothing to undo.
  Command1.Click = [this] { Hide(); };
}

void QVPHOTOS::Form_Load() { SetPicture(teams::RosterLinks().BackgroundPicture); }

// Null until a player is clicked, because slots count from 1 and current_ starts at 0. The pointer
// leads into the team slot itself, so writing through it changes the team in memory.
league::PlayerRecord* QVPHOTOS::Current() {
  if (current_ < 1 || current_ > 50) return nullptr;
  return &teams::SlotPlayer(P().SideSlot, current_);
}

// A photo is a bare file name inside the photo folder.
bool QVPHOTOS::ShowPhoto(ui::Image& image, const std::string& name) {
  // Cleared first, so the previous player's photo cannot remain when the new name has no picture.
  // The result tells callers whether there is something to show.
  image.SetPicture("");
  return league::ShowPicture(image, league::MediaPicture(P().PhotoFolder, name, league::kAnyPictureRule));
}

void QVPHOTOS::Form_Activate() {
  // The league's rules name its photo folder.
  league::LoadRules();
  // Either kind of slash counts as an ending. An empty folder stays empty, since a lone slash
  // would name the root directory.
  if (!P().PhotoFolder.empty() && P().PhotoFolder.back() != '/' && P().PhotoFolder.back() != '\\')
    P().PhotoFolder += "/";
  const int team = P().CurrentTeam;
  FolderLabel.SetCaption("Photo Folder: " + P().PhotoFolder);
  if (league::IsTeamNumber(team)) {
    const league::TeamRecord& t = league::Teams().LeagueTeams[team];
    TeamLabel.SetCaption(league::RTrim(t.City.str()));
    for (ui::Label* l : {&TeamLabel, &PlayerLabel}) {
      l->SetForeColor(t.HomeForeColor);
      l->SetBackColor(t.HomeBackColor);
    }
  }
  // Stays raised until the lists are filled. With current_ also back at 0, no record can be
  // changed before a player is clicked.
  filling_ = true;
  CustomSuffixText.SetText("");
  AssignAllCommand.SetEnabled(false);
  USECommand.SetVisible(false);
  PlayerLabel.SetCaption("");
  current_ = 0;
  listed_.clear();
  // Only slots whose TeamCode is the current team are listed; without a valid team number the list
  // stays empty.
  for (int k = 1; k <= 50; ++k)
    if (league::IsTeamNumber(team) && teams::SlotPlayer(P().SideSlot, k).TeamCode == team) listed_.push_back(k);
  // Sorts by last name alone, and before PlayerList is filled, because a list row is later used as
  // an index into listed_.
  league::ExchangeSort(listed_, [](int a, int b) {
    return teams::SlotPlayer(P().SideSlot, a).LastName.view() > teams::SlotPlayer(P().SideSlot, b).LastName.view();
  });
  PlayerList.Clear();
  for (int k : listed_) {
    const league::PlayerRecord& p = teams::SlotPlayer(P().SideSlot, k);
    PlayerList.AddItem(league::Trim(p.LastName.view()) + "," + league::Trim(p.FirstName.view()));
  }
  SetMousePointer(ui::vbHourglass);
  PleaseWaitLabel.SetVisible(true);
  photos_.clear();
  for (int i = 1; i <= 3; ++i) PhotoList[i].Clear();
  // With an error code the iterator does not throw on a missing or unreadable folder; the loop
  // then ends at once and the lists stay empty.
  std::error_code ec;
  for (std::filesystem::directory_iterator it(P().PhotoFolder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // Subfolders and names that begin with a dot are left out.
    if (!it->is_regular_file(ec) || name.empty() || name[0] == '.') continue;
    // Once the places are full, the last one takes each further name.
    if (photos_.size() == kMostPhotos)
      photos_.back() = name;
    else
      photos_.push_back(name);
  }
  // The lists can be filled only after the whole folder is read, because a photo's column depends
  // on the final count.
  const int count = static_cast<int>(photos_.size());
  for (int k = 1; k <= count; ++k) PhotoList[PhotoColumn(k, count)].AddItem(photos_[static_cast<std::size_t>(k - 1)]);
  PleaseWaitLabel.SetVisible(false);
  SetMousePointer(ui::vbDefault);
  filling_ = false;
}

void QVPHOTOS::PlayerList_Click() {
  const int row = PlayerList.ListIndex();
  // Guards the index into listed_. Past this line current_ is a slot from 1 to 50, so Current()
  // cannot return null below.
  if (row < 0 || row >= static_cast<int>(listed_.size())) return;
  current_ = listed_[static_cast<std::size_t>(row)];
  const league::PlayerRecord& p = *Current();
  SetMousePointer(ui::vbHourglass);
  USECommand.SetVisible(true);
  PlayerLabel.SetCaption(league::Trim(p.FirstName.view()) + " " + league::Trim(p.LastName.view()));
  const std::string photo = league::RTrim(p.PhotoFile.str());
  FileNameLabel.SetCaption("File Name: " + league::Trim(photo));
  USECommand.SetCaption("Use Photo For " + PlayerLabel.Caption());
  // Setting the nickname box stores it back, quoted. The uniform box stores
  // nothing until edited: its numeric reading would turn a stored "C" into "0".
  NicknameText.SetText(league::Trim(p.Nickname.view()));
  // Covers the uniform box and, further down, the clearing of the three selections, so neither is
  // taken for a user's action.
  filling_ = true;
  UniformText.SetText(league::Trim(p.UniformNumber.view()));
  Label1.SetCaption("");
  Label1.SetVisible(true);
  LOGOImage.SetVisible(false);
  if (ShowPhoto(LOGOImage, photo)) {
    Label1.SetVisible(false);
    LOGOImage.SetVisible(true);
  }
  for (int i = 1; i <= 3; ++i) PhotoList[i].SetListIndex(-1);
  // Lowered before the search on purpose: the selection made there has to pass the click handler's
  // test to reach PhotoChosen.
  filling_ = false;
  // A full folder is searched without its last place. The columns are
  // those the lists were filled with, so the row found is the file's own.
  const int listed = static_cast<int>(photos_.size());
  const int count = std::min(listed, kMostSearched);
  for (int k = 1; k <= count; ++k) {
    if (Upper(photos_[static_cast<std::size_t>(k - 1)]) != Upper(photo)) continue;
    const int column = PhotoColumn(k, listed);
    // Turns the place among all photos into a row of its own list by taking off the lists before
    // it. With 10 photos, place 5 starts as row 4 in column 2; less the 3 entries of column 1 it
    // is row 1, the second entry.
    int row = k - 1;
    for (int c = 1; c < column; ++c) row -= PhotoList[c].ListCount();
    PhotoList[column].SetListIndex(row);  // acts as a click: the preview and the chosen photo
    break;
  }
  const std::string first = league::Trim(p.FirstName.view()), last = league::Trim(p.LastName.view());
  // Names holding both first and last name are suggested ahead of those with the last name only.
  // For John Smith, "smith_john.jpg" comes before "Smith_Al.jpg", and "John_Doe.jpg" is not
  // suggested at all.
  std::vector<std::string> both, lastOnly;
  for (int k = 1; k <= count; ++k) {
    const std::string& name = photos_[static_cast<std::size_t>(k - 1)];
    if (!Contains(name, last)) continue;
    (Contains(name, first) ? both : lastOnly).push_back(name);
  }
  filling_ = true;
  SuggestedList.Clear();
  for (const auto* group : {&both, &lastOnly})
    for (const std::string& name : *group) SuggestedList.AddItem(name);
  filling_ = false;
  if (!ShowPhoto(AVAILImage, photo)) AVAILImage.SetPicture("");
  SetMousePointer(ui::vbDefault);
}

// A name whose picture cannot be shown is refused, and chosen_ keeps its earlier value. The button
// for all players is enabled only here, so its handler can count on a chosen name.
void QVPHOTOS::PhotoChosen(const std::string& name) {
  if (!ShowPhoto(AVAILImage, name)) return;
  chosen_ = name;
  AssignAllCommand.SetEnabled(true);
}

void QVPHOTOS::USECommand_Click() {
  league::PlayerRecord* p = Current();
  if (p == nullptr) return;
  if (chosen_.empty()) return Tell("No Photo Selected!");
  p->PhotoFile = chosen_;
  // The image may be hidden, because the player had no photo or it was just deleted, so it is made
  // visible before the new picture is shown.
  LOGOImage.SetVisible(true);
  if (ShowPhoto(LOGOImage, chosen_)) Label1.SetVisible(false);
}

void QVPHOTOS::AssignAllCommand_Click() {
  Ask("Assign " + chosen_ + " to ALL players?", [this] {
    // Writes all fifty slots, including those the player list leaves out.
    for (int k = 1; k <= 50; ++k) teams::SlotPlayer(P().SideSlot, k).PhotoFile = chosen_;
  });
}

void QVPHOTOS::DeleteCommand_Click() {
  if (league::PlayerRecord* p = Current()) {
    p->PhotoFile = "";
    LOGOImage.SetVisible(false);
  }
}

void QVPHOTOS::DELETEALLCommand_Click() {
  Ask("Delete Photo Assignments For All Players?", [this] {
    for (int k = 1; k <= 50; ++k) teams::SlotPlayer(P().SideSlot, k).PhotoFile = kBlankPhoto;
    LOGOImage.SetVisible(false);
  });
}

void QVPHOTOS::DefaultPhotoCommand_Click() {
  // The order must match the enumerators of PhotoPattern, because the index of the checked box is
  // cast to one. If only the last box is checked, pattern is 3, which is CommaLastFirst.
  const ui::CheckBox* boxes[] = {&FirstLastCheck, &LastFirstCheck, &ComaFirstLastCheck, &ComaLastFirstCheck};
  int checked = 0, pattern = 0;
  for (int i = 0; i < 4; ++i)
    if (boxes[i]->Value() == ui::vbChecked) ++checked, pattern = i;
  // Past these two tests exactly one box is checked, so pattern is certain to be that box's index.
  if (checked == 0) return Tell("You must select a photo format!");
  if (checked > 1) return Tell("You may select only one photo format!");
  PhotoNameRule rule;
  rule.pattern = static_cast<PhotoPattern>(pattern);
  rule.yearPrefix = PlayerYearPrefixCheck.Value() == ui::vbChecked;
  rule.yearSuffix = PlayerYearSuffixCheck.Value() == ui::vbChecked;
  rule.customSuffix = CustomSuffixText.Text();
  rule.extension = PhotoTypeList.Text();
  const std::string example = PhotoNameExample(rule);
  Ask("Assign photo names in the format: " + example + "?", [&] {
    for (int k = 1; k <= 50; ++k) {
      league::PlayerRecord& p = teams::SlotPlayer(P().SideSlot, k);
      // The year comes from each player's own record, so names may differ in year within one team;
      // the 1957 in the question is only a sample.
      p.PhotoFile =
          DefaultPhotoName(rule, league::Trim(p.FirstName.view()), league::Trim(p.LastName.view()), p.SeasonYear);
    }
    Tell("Player Photos Have Been Reset!");
  });
}

// Runs on each change of the text, and only the record gets the quoted form; the box keeps what
// was typed. Without a selected player nothing is stored.
void QVPHOTOS::NicknameText_Change() {
  if (filling_) return;
  if (league::PlayerRecord* p = Current()) p->Nickname = QuotedNickname(NicknameText.Text());
}

// The box is not rewritten either: typing 07 stores 7 while the box still shows 07.
void QVPHOTOS::UniformText_Change() {
  if (filling_) return;
  if (league::PlayerRecord* p = Current()) p->UniformNumber = UniformBoxNumber(UniformText.Text());
}

}  // namespace players
