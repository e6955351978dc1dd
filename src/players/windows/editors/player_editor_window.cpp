/*
 * Edits one player of a roster side at a time, moving data between the player's record and the
 * form's boxes. The numeric boxes are built from the entry table, and that table also drives how
 * DisplayPlayer fills them and SaveStats stores them, for whichever statistics set is shown.
 * Changing the player or the set first saves under the old selection and then displays the new
 * one, so SaveStats must run before editedSlot_ or shownSet_ changes. The projection and the
 * generator only change box texts, which reach the record's statistics at the next save.
 * shownTexts_ remembers what was last displayed, so an untouched time is not rounded on saving.
 */
#include "players/windows/editors/player_editor_window.h"

#include "players/default_ratings.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "league/era_file.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/team_file.h"
#include "players/editor_entry.h"
#include "players/windows/editors/player_editor_tools.h"
#include "teams/roster/roster_window.h"
#include "teams/team_slots.h"
#include "ui/form_scaling.h"
#include "ui/host.h"

namespace players {

namespace {
league::ProgramState& P() { return league::Program(); }
constexpr int kRowHeight = 330;
constexpr int kGroupColumn = 1860;  // a label of 1000 and a box of 780

// The statistics group of a box: 0 Basic, 1 Time, 2 Offense, 3 Defense,
// 4 Goalie, 5 Penalties (the order of the layout's group table).
int StatGroupOf(const std::string& control) {
  // The outer position is the group number, which LayOut uses to index its own groups and inGroup
  // arrays; the three must keep one order.
  static const std::vector<std::vector<std::string>> kGroups = {
      {"GPtext", "GoalsText", "AstText", "PlusMinusText", "PimText"},
      {"TOItext", "SHFTtext", "TOIPPtext", "TOIPKtext"},
      {"SogText", "PPGtext", "PPAtext", "SHGtext", "SHAtext", "FOWtext", "FOLtext", "GWGtext", "MsStext", "GvAtext",
       "PenAttText", "PenGoalstext", "ENGtext"},
      {"Hitstext", "BkStext", "TkAtext"},
      {"gGAtext", "gWtext", "gLtext", "gTtext", "gOtText", "gSavestext", "gShutoutstext", "gPenAtttext", "gPenGtext"},
      {"FightsText", "PenaltyMinorText", "PenaltyMajorText", "PenaltyMisconductText", "PenaltyGameMisconductText"},
  };
  for (std::size_t g = 0; g < kGroups.size(); ++g)
    if (std::find(kGroups[g].begin(), kGroups[g].end(), control) != kGroups[g].end()) return static_cast<int>(g);
  // A name found in no group lands in Basic, so a new statistic needs an entry above to appear
  // elsewhere.
  return 0;
}
}  // namespace

QvModifyPlayer::QvModifyPlayer() : Form("QvModifyPlayer") {
  SetCaption("Modify Player");
  LayOut();
}

// Runs once, from the constructor: it places the controls, creates the numeric boxes and connects
// the handlers. No player is read here; that waits for Form_Activate.
void QvModifyPlayer::LayOut() {
  Move(0, 0, 17520, 9600);
  PlayerLabel.Move(120, 120, 9000, 420);
  PlayerLabel.SetAlignment(ui::vbCenter);
  PlayerLabel.SetFontBold(true);
  PlayerLabel.SetFontSize(12);
  PlayerList.Move(11280, 2640, 2880, 2760);
  PlayerList.Click = [this] { PlayerList_Click(); };

  GeneralFrame.SetCaption("General Information");
  GeneralFrame.Move(120, 660, 5400, 3600);
  // texts, kTextCaptions and kWidths run in parallel, while the labels count from 1.
  ui::TextBox* texts[] = {&Firsttext, &Lasttext, &Shorttext, &NicknameText, &UniformText, &OriginalTeamText};
  static const char* const kTextCaptions[] = {"First", "Last", "Short", "Nickname", "Uniform", "Orig. Team"};
  static const int kWidths[] = {2100, 2100, 2100, 2100, 600, 600};
  for (int i = 0; i < 6; ++i) {
    TextLabel.Add(i + 1).SetCaption(kTextCaptions[i]);
    TextLabel[i + 1].Move(120, 300 + i * kRowHeight, 1000, 255);
    texts[i]->Move(1140, 270 + i * kRowHeight, kWidths[i], 300);
  }
  EnforcerCheck.SetCaption("Enforcer");
  EnforcerCheck.Move(3420, 1590, 1800, 255);
  static const char* const kPositions[] = {"LW", "C", "RW", "D", "G"};
  // The checks count from 1 to 5, the numbering that PositionFlags and CreateStatsInput::positions
  // share, so k carries over unchanged.
  for (int k = 1; k <= 5; ++k) {
    PositionCheck.Add(k).SetCaption(kPositions[k - 1]);
    PositionCheck[k].Move(120 + (k - 1) * 700, 2340, 660, 255);
  }

  RatingsFrame.SetCaption("Ratings");
  RatingsFrame.Move(5640, 660, 5520, 3600);
  StatsFrame.SetCaption("Stats");
  StatsFrame.Move(120, 4380, 11040, 4440);
  // The six groups, each laid out in columns of kGroupColumn twips.
  struct Group {
    ui::Frame& frame;
    const char* caption;
    double x, y;
    int columns, rows;
  };
  // Rows sets both the frame's height and the point where a column wraps. A group with more boxes
  // than columns times rows would run past its frame.
  const Group groups[] = {
      {BasicFrame, "Basic", 120, 240, 1, 5},        {TimeFrame, "Time", 120, 2250, 1, 4},
      {OffenseFrame, "Offense", 2220, 240, 2, 7},   {DefenseFrame, "Defense", 2220, 2910, 2, 2},
      {GoalieFrame, "Goalie", 6200, 240, 2, 7},     {PenaltiesFrame, "Penalties", 6200, 2910, 2, 3},
  };
  for (const Group& g : groups) {
    g.frame.SetCaption(g.caption);
    g.frame.Move(g.x, g.y, 120 + g.columns * kGroupColumn, 300 + g.rows * kRowHeight);
  }
  NotAvailableForReplayLabel.SetCaption(" Not Available For Replay Stats. ");
  NotAvailableForReplayLabel.Move(120, 4080, 3000, 255);
  NotAvailableForReplayLabel.SetVisible(false);
  DBratingsLabel.Move(2760, 3210, 2640, 255);

  // The numeric boxes from the entry table: body and ratings in the two
  // upper frames, the statistics in columns of the lower one.
  int bio = 0, rating = 0;
  // Counts the boxes placed so far in each group and so gives the next one its cell.
  int inGroup[6] = {0, 0, 0, 0, 4, 0};  // the goalie group starts after its four copies
  for (const EditorEntry& e : NumericEntries()) {
    const std::string name = e.control;
    // The search is case-sensitive: a box outside the statistics whose name holds "text" in lower
    // case counts as a rating unless excluded here, and one with only "Text" goes to the general
    // frame. A new body box spelled with "text" must join the exclusions.
    const bool isRating = name.find("text") != std::string::npos && !e.statistic && name != "Salarytext" &&
                          name != "Agetext" && name != "YearText" && name != "WeightText" && name != "HeightFeetText" &&
                          name != "HeightInText" && name != "SuspensionText";
    const int group = e.statistic ? StatGroupOf(name) : -1;
    ui::Control& frame = e.statistic ? static_cast<ui::Control&>(groups[group].frame)
                         : isRating  ? static_cast<ui::Control&>(RatingsFrame)
                                     : static_cast<ui::Control&>(GeneralFrame);
    double x = 0, y = 0, labelWidth = 1000;
    if (e.statistic) {
      // Cells fill downward, then to the right. In Offense, with 7 rows, k = 7 starts the second
      // column at x 1980, y 270; the first goalie box has k = 4 and sits at y 1590, below the
      // copies.
      const int k = inGroup[group]++;
      x = 120 + (k / groups[group].rows) * kGroupColumn;
      y = 270 + (k % groups[group].rows) * kRowHeight;
    } else if (isRating) {
      // Eight ratings to a column, so the ninth starts the second one at x 2820, y 300.
      x = 120 + (rating / 8) * 2700;
      y = 300 + (rating % 8) * 400;
      labelWidth = 1500;
      ++rating;
    } else {
      // Body boxes: four beside the names, the others in a row below.
      x = bio < 4 ? 3420 : 120 + (bio - 4) * 1780;
      y = bio < 4 ? 300 + bio * kRowHeight : 2760;
      labelWidth = 900;
      ++bio;
    }
    labels_.emplace_back(frame, std::string(e.control) + "Label");
    labels_.back().SetCaption(e.caption);
    labels_.back().Move(x, y + 30, labelWidth, 255);
    boxes_.emplace_back(frame, e.control);
    boxes_.back().Move(x + labelWidth, y, 780, 300);
    // Keeps the addresses of the table entry and of the new box. Both must stay put: the boxes_
    // container may not move its elements as it grows, and the entry table must outlive the form.
    numeric_.push_back({&e, &boxes_.back()});
  }
  // Each pair holds one text: a change of either box is copied into the other.
  struct Mirror {
    const char* twin;
    ui::TextBox& copy;
    const char* caption;
  };
  int row = 0;
  // Must follow the loop above, since Box finds only boxes already in numeric_. It gives nullptr
  // for an unknown name and the result is used untested, so these four names have to be in the
  // entry table.
  for (Mirror m : {Mirror{"GPtext", gGPtext, "Goalie GP"}, Mirror{"GoalsText", gGtext, "Goalie G"},
                   Mirror{"AstText", gAtext, "Goalie A"}, Mirror{"PimText", gPIMtext, "Goalie PIM"}}) {
    ui::TextBox* twin = Box(m.twin);
    ui::TextBox* copy = &m.copy;
    MirrorLabel.Add(row + 1).SetCaption(m.caption);
    MirrorLabel[row + 1].Move(120, 270 + row * kRowHeight + 30, 1000, 255);
    copy->Move(1120, 270 + row * kRowHeight, 780, 300);
    // The comparison ends the exchange: once the texts match, neither handler sets the other
    // again. The pointers are captured by value because m, twin and copy are gone after each pass
    // while the handlers stay.
    twin->Change = [twin, copy] {
      if (copy->Text() != twin->Text()) copy->SetText(twin->Text());
    };
    copy->Change = [twin, copy] {
      if (twin->Text() != copy->Text()) twin->SetText(copy->Text());
    };
    ++row;
  }
  StatTypeFrame.SetCaption("Stat Type");
  StatTypeFrame.Move(11280, 660, 2880, 1140);
  Realopt.SetCaption("Real Life Stats");
  Realopt.Move(120, 300, 2600, 300);
  Realopt.Click = [this] { SwitchSet(1); };
  Computeropt.SetCaption("Replay Stats");
  Computeropt.Move(120, 660, 2600, 300);
  Computeropt.Click = [this] { SwitchSet(2); };
  SpecialFrame.SetCaption("Special Real Stat Editing");
  SpecialFrame.Move(11280, 1860, 2880, 660);
  AllStatEditingCheck.SetCaption("Allow Special Real Stat Editing");
  AllStatEditingCheck.Move(120, 300, 2700, 255);
  AllStatEditingCheck.Click = [this] { AllStatEditingCheck_Click(); };
  AdjustRealStatsFrame.SetCaption("Real Playing Time Adjustment");
  AdjustRealStatsFrame.Move(11280, 5520, 2880, 2640);
  AdjustmentLabel.SetCaption("Adjustment %");
  AdjustmentLabel.Move(120, 330, 1200, 255);
  ProjectionText.SetText("10");
  ProjectionText.Move(1380, 300, 600, 300);
  ProjectionText.SetToolTipText(" Enter +/- Stat Percentage Adjustment ");
  // The index carries the direction: 0 lowers and 1 raises, which the click handler turns into the
  // raise argument.
  for (int i = 0; i <= 1; ++i) {
    ProjectionAdjustmentCommand.Add(i).SetCaption(i == 0 ? "-" : "+");
    ProjectionAdjustmentCommand[i].SetToolTipText(i == 0 ? " Lower Playing Time% " : " Raise Playing Time% ");
    ProjectionAdjustmentCommand[i].Move(2040 + i * 360, 300, 330, 300);
    ProjectionAdjustmentCommand[i].Click = [this, i] { ProjectionAdjustmentCommand_Click(i); };
  }
  AdjustmentNote.SetCaption(
      "Increase or decrease ALL stat totals.\rNote: Very small % changes may NOT change small stats totals.");
  AdjustmentNote.SetWordWrap(true);
  AdjustmentNote.Move(120, 720, 2640, 1800);
  Frame2.SetCaption("Create Stats Based On Attributes");
  Frame2.Move(14280, 660, 2880, 7500);
  GamesLabel.SetCaption("Games");
  GamesLabel.Move(120, 330, 1200, 255);
  GameList.Move(1200, 300, 1560, 315);
  ToiLabel.SetCaption("TOI/G");
  ToiLabel.Move(120, 750, 1200, 255);
  ToiList.Move(1200, 720, 1560, 315);
  // This order fixes the meaning of each AttributeList index. CreateStatsCommand_Click reads them
  // by number, and index 4, Fighting, is the one with its own five levels.
  static const char* const kAttributes[] = {"Scoring", "Passing", "Defense", "PIM", "Fighting", "Goalie", "Hitting"};
  for (int i = 0; i <= 6; ++i) {
    AttributeLabel.Add(i).SetCaption(kAttributes[i]);
    AttributeLabel[i].Move(120, 1230 + i * 420, 1200, 255);
    AttributeList.Add(i).Move(1200, 1200 + i * 420, 1560, 315);
  }
  CreateStatsCommand.SetCaption("Create Stats");
  CreateStatsCommand.Move(480, 4320, 1920, 420);
  CreateStatsCommand.Click = [this] { CreateStatsCommand_Click(); };
  Command2.SetCaption("&Save");
  Command2.SetDefault(true);
  Command2.Move(14280, 8400, 1380, 420);
  Command2.Click = [this] { Command2_Click(); };
  Command1.SetCaption("&Cancel");
  Command1.SetCancel(true);
  Command1.Move(15780, 8400, 1380, 420);
  Command1.Click = [this] { Command1_Click(); };
}

// Searches by the entry's name and gives nullptr when no numeric box has it. The text boxes for
// names and the goalie copies are not in numeric_ and are not found.
ui::TextBox* QvModifyPlayer::Box(const std::string& control) {
  for (NumericBox& n : numeric_)
    if (control == n.entry->control) return n.box;
  return nullptr;
}

// Gives the live record, not a copy, so writing through the pointer edits the roster directly. It
// is nullptr unless the slot is 1 to 50 and the side 0 to 2, and callers must test for that. The
// side is read from the program state at each call, so a change there redirects the next save.
league::PlayerRecord* QvModifyPlayer::Shown() {
  const int side = P().SideSlot;
  if (editedSlot_ < 1 || editedSlot_ > 50 || side < 0 || side > 2) return nullptr;
  return &teams::SlotPlayer(side, editedSlot_);
}

void QvModifyPlayer::Form_Load() {
  SetPicture(teams::RosterLinks().BackgroundPicture);
  ui::FitToScreenHeight(*this, 0.85);
  // Setting the option may raise its Click, and SwitchSet would then save boxes that have not been
  // filled yet. The flag makes SwitchSet return at once.
  switching_ = true;
  Realopt.SetValue(true);
  switching_ = false;
  for (ui::ComboBox* list : {&GameList, &ToiList}) {
    // Items start at 0 and rise by one, so the list index is the number itself; the generator
    // reads ListIndex as games and minutes.
    for (int n = 0; n <= 99; ++n) list->AddItem(std::to_string(n));
    list->SetListIndex(0);
  }
  static const char* const kLevels[] = {"Average---", "Average--", "Average-",  "Average",
                                        "Average+",   "Average++", "Average+++"};
  static const char* const kFighting[] = {"Never", "Seldom", "Moderate", "Major", "Goon"};
  // The item index is the level, 0 to 6, or 0 to 4 for fighting. The presets are "Average" and,
  // for fighting, "Seldom".
  for (int i = 0; i <= 6; ++i) {
    if (i == 4)
      for (const char* level : kFighting) AttributeList[i].AddItem(level);
    else
      for (const char* level : kLevels) AttributeList[i].AddItem(level);
    AttributeList[i].SetListIndex(i == 4 ? 1 : 3);
  }
  AllStatEditingCheck.SetValue(ui::vbUnchecked);
  AdjustRealStatsFrame.SetEnabled(false);
  Frame2.SetEnabled(false);
}

// Rebuilds the choice of players at each activation and shows the selected one. Slots handed over
// through TakeEditorPlayers take precedence over the roster window's table.
void QvModifyPlayer::Form_Activate() {
  PlayerList.Clear();
  rows_.clear();
  const int side = P().SideSlot;
  std::vector<int> slots;
  if (std::optional<std::vector<int>> offered = TakeEditorPlayers()) {
    slots = std::move(*offered);
  } else {
    const teams::QVROSTER& roster = teams::RosterWindow();
    // The table is used from index 1, with FormModeA as its last row. The size test stops the loop
    // when the table is shorter than that count.
    for (int i = 1; i <= roster.FormModeA && i < static_cast<int>(roster.RosterSlotTable.size()); ++i)
      slots.push_back(roster.RosterSlotTable[static_cast<std::size_t>(i)]);
  }
  // A list of one player offers no choice.
  if (slots.size() > 1)
    for (int slot : slots) {
      // Skipped before either list grows, so that row n of PlayerList always belongs to rows_[n].
      if (slot < 1 || slot > 50) continue;
      const league::PlayerRecord& p = teams::SlotPlayer(side, slot);
      rows_.push_back(slot);
      PlayerList.AddItem(league::Trim(p.LastName.view()) + ", " + league::Trim(p.FirstName.view()));
    }
  // The player comes from the shared selection, not from the list, and is shown even when the list
  // is empty or lacks him.
  editedSlot_ = P().SelectedPlayer;
  shownSet_ = Computeropt.Value() ? 2 : 1;
  DisplayPlayer();
}

// Shows a text and remembers it as the unedited state. The entry for a known box is replaced, so
// each box has one remembered text and Edited compares with the latest.
void QvModifyPlayer::SetBox(ui::TextBox& box, const std::string& text) {
  box.SetText(text);
  for (auto& [b, t] : shownTexts_)
    if (b == &box) {
      t = text;
      return;
    }
  shownTexts_.emplace_back(&box, text);
}

// A box never filled through SetBox counts as edited, so its text is stored rather than passed
// over.
bool QvModifyPlayer::Edited(const ui::TextBox& box) const {
  for (const auto& [b, t] : shownTexts_)
    if (b == &box) return box.Text() != t;
  return true;
}

// Fills the form from the record of editedSlot_, taking the set from the option buttons. Without a
// valid player it stops after the set and its notice, and the boxes keep their former texts.
// Unsaved edits are overwritten, so callers save first.
void QvModifyPlayer::DisplayPlayer() {
  shownSet_ = Realopt.Value() ? 1 : 2;
  NotAvailableForReplayLabel.SetVisible(shownSet_ == 2);
  league::PlayerRecord* shown = Shown();
  if (shown == nullptr) return;
  const league::PlayerRecord& p = *shown;
  if (league::IsTeamNumber(P().CurrentTeam)) {
    const league::TeamRecord& t = league::Teams().LeagueTeams[P().CurrentTeam];
    PlayerLabel.SetForeColor(t.HomeForeColor);
    PlayerLabel.SetBackColor(t.HomeBackColor);
  }
  PlayerLabel.SetCaption(league::Trim(p.FirstName.view()) + " " + league::Trim(p.LastName.view()));
  const int side = P().SideSlot;
  DBratingsLabel.SetCaption(side >= 0 && side <= 2 && editedSlot_ >= 0 && editedSlot_ <= 50
                                ? RatingNotes().DatabaseRatingNotes(side, editedSlot_)
                                : std::string());
  SetBox(Firsttext, league::Trim(p.FirstName.view()));
  SetBox(Lasttext, league::Trim(p.LastName.view()));
  SetBox(Shorttext, league::Trim(p.ShortName.view()));
  SetBox(NicknameText, league::Trim(p.Nickname.view()));
  SetBox(UniformText, league::Trim(p.UniformNumber.view()));
  SetBox(OriginalTeamText, league::Trim(p.OriginalTeam.view()));
  // A flag beyond 1 is no flag: repaired to 0 in the record.
  if (shown->EnforcerFlag >= 2) shown->EnforcerFlag = 0;
  // p refers to the same record as shown, so a flag repaired just above is already read as 0 here.
  EnforcerCheck.SetValue(p.EnforcerFlag == 1 ? ui::vbChecked : ui::vbUnchecked);
  for (int k = 1; k <= 5; ++k) PositionCheck[k].SetValue(p.PositionFlags[k] == 1 ? ui::vbChecked : ui::vbUnchecked);
  const int salaryDisplay = league::Rules().SalaryDisplay;
  for (NumericBox& n : numeric_) {
    std::string text = EntryText(*n.entry, p, shownSet_);
    // With display 1 the salary is editable and shown through its entry. With 0 the plain
    // SalaryValue is shown in a disabled box, and with another setting the text is empty.
    // SaveStats stores the box only for 1.
    if (std::string(n.entry->control) == "Salarytext") {
      // Another display setting leaves the box as it was enabled.
      if (salaryDisplay == 0 || salaryDisplay == 1) n.box->SetEnabled(salaryDisplay == 1);
      text = salaryDisplay == 1 ? text : salaryDisplay == 0 ? std::to_string(p.SalaryValue) : std::string();
    }
    SetBox(*n.box, text);
  }
  // The generator's presets, from the real set whichever set is shown.
  const league::StatLine& real = p.SeasonStats[league::StatSetReal];
  const int games = real.GamesPlayed;
  // Games outside 1 to 97 preset 0, which the generator refuses until a number is chosen.
  GameList.SetListIndex(games >= 1 && games <= 97 ? games : 0);
  // Seconds become minutes a game, cut to a whole number: 99000 seconds are 1650 minutes, and over
  // 82 games that gives 20. The added 0.01 avoids dividing by zero for a player without games.
  const int minutes = static_cast<int>(real.TimeOnIce / 60.0 / (games + 0.01));
  ToiList.SetListIndex(minutes >= 1 && minutes <= 60 ? minutes : 0);
  // Chosen levels do not survive a change of player or set; each display returns them to the
  // presets.
  for (int i = 0; i <= 6; ++i) AttributeList[i].SetListIndex(i == 4 ? 1 : 3);
}

// Writes the whole form into the record Shown gives, with statistics going to set shownSet_. It
// does nothing without a valid player. Numeric boxes are handled one by one, so a refused value
// does not stop the others from being stored.
void QvModifyPlayer::SaveStats() {
  league::PlayerRecord* shown = Shown();
  if (shown == nullptr) return;
  league::PlayerRecord& p = *shown;
  // A generic lambda, because the record's text fields need not share one type; each takes the
  // trimmed text by its own assignment.
  auto text = [](ui::TextBox& box, auto& field) { field = league::Trim(box.Text()); };
  text(Firsttext, p.FirstName);
  text(Lasttext, p.LastName);
  text(Shorttext, p.ShortName);
  text(NicknameText, p.Nickname);
  text(UniformText, p.UniformNumber);
  text(OriginalTeamText, p.OriginalTeam);
  p.EnforcerFlag = EnforcerCheck.Value() == ui::vbChecked ? 1 : 0;
  for (int k = 1; k <= 5; ++k) p.PositionFlags[k] = PositionCheck[k].Value() == ui::vbChecked ? 1 : 0;
  const bool salaryEntered = league::Rules().SalaryDisplay == 1;
  for (NumericBox& n : numeric_) {
    // Unless the display setting is 1 the box holds the plain value or nothing, and storing that
    // would replace the salary with a text not meant as input.
    if (std::string(n.entry->control) == "Salarytext" && !salaryEntered) continue;
    // A time shows its seconds as whole minutes: left as shown, storing the
    // minutes back would change the seconds held.
    if (n.entry->show == EntryShow::Minutes && !Edited(*n.box) && n.entry->get(p, shownSet_) > 0) continue;
    // A refused text gives no value and leaves the field alone; the typed text stays in the box
    // until the next display.
    if (const auto v = EntryValue(*n.entry, n.box->Text())) n.entry->put(p, shownSet_, *v);
  }
  // What is stored now is what the boxes show.
  for (auto& [b, t] : shownTexts_) t = b->Text();
}

// The save has to come first, while shownSet_ still names the set the boxes belong to; otherwise
// one set's figures would be written over the other's. The guard ignores clicks during loading and
// before a player is chosen.
void QvModifyPlayer::SwitchSet(int set) {
  if (switching_ || editedSlot_ < 1 || editedSlot_ > 50) return;
  SaveStats();
  shownSet_ = set;
  DisplayPlayer();
}

// Saves the player being left and then moves to the chosen row. The shared SelectedPlayer moves
// along, so the selection outside this form follows.
void QvModifyPlayer::PlayerList_Click() {
  const int row = PlayerList.ListIndex();
  if (row < 0 || row >= static_cast<int>(rows_.size())) return;
  bool save = true;
  // Only special editing asks before saving; otherwise the change of player saves silently. The
  // record is tested because the question takes the player's name from it.
  if (AllStatEditingCheck.Value() == ui::vbChecked && Shown() != nullptr) {
    const std::string q =
        "Save " + league::Trim(Shown()->FirstName.view()) + " " + league::Trim(Shown()->LastName.view()) + "?";
    save = ui::MsgBox(q, ui::vbYesNo, q) == ui::vbYes;
  }
  // Must precede the new slot: SaveStats writes to editedSlot_, and after the change the old
  // player's texts would land in the new player's record. Answering No drops the texts when
  // DisplayPlayer refills the boxes.
  if (save) SaveStats();
  editedSlot_ = P().SelectedPlayer = rows_[static_cast<std::size_t>(row)];
  DisplayPlayer();
}

void QvModifyPlayer::Command2_Click() {
  SaveStats();
  Hide();
}

// Only enables or disables the two tool frames. The tools test the check box again themselves,
// through SpecialEditingRefusal.
void QvModifyPlayer::AllStatEditingCheck_Click() {
  const bool on = AllStatEditingCheck.Value() == ui::vbChecked;
  AdjustRealStatsFrame.SetEnabled(on);
  Frame2.SetEnabled(on);
}

// The map type is written out because inside the class the name BoxTexts means this method and
// hides the alias of the same name. Only numeric boxes are included, without the goalie copies.
std::map<std::string, std::string> QvModifyPlayer::BoxTexts() const {
  std::map<std::string, std::string> texts;
  for (const NumericBox& n : numeric_) texts[n.entry->control] = n.box->Text();
  return texts;
}

// Uses SetText rather than SetBox so that changed texts count as edited and SaveStats stores a new
// time. Boxes missing from the map keep their text, and map names without a box are ignored.
void QvModifyPlayer::PutBoxTexts(const std::map<std::string, std::string>& texts) {
  for (NumericBox& n : numeric_)
    if (const auto it = texts.find(n.entry->control); it != texts.end()) n.box->SetText(it->second);
}

// The shared precondition of both tools: an empty string allows the action, anything else is the
// message to show. The set is tested first, so its message wins when both conditions fail.
std::string QvModifyPlayer::SpecialEditingRefusal() const {
  if (!Realopt.Value()) return "Only available for real stats!";
  if (AllStatEditingCheck.Value() != ui::vbChecked) return "'Allow Special Real Stat Editing' is not selected!";
  return "";
}

// Works on a copy of the texts and puts it back only on success, so a refusal from either test
// leaves the form as it was.
void QvModifyPlayer::ProjectionAdjustmentCommand_Click(int index) {
  std::string refusal = SpecialEditingRefusal();
  std::map<std::string, std::string> texts = BoxTexts();
  if (refusal.empty()) refusal = ProjectBoxes(texts, ProjectionText.Text(), index == 1);
  if (!refusal.empty()) {
    ui::MsgBox(refusal);
    return;
  }
  PutBoxTexts(texts);
}

void QvModifyPlayer::CreateStatsCommand_Click() {
  league::PlayerRecord* shown = Shown();
  CreateStatsInput in;
  for (int k = 1; k <= 5; ++k) in.positions[k] = PositionCheck[k].Value() == ui::vbChecked;
  in.games = GameList.ListIndex();
  in.minutes = ToiList.ListIndex();
  // The base year: the player's own, else his team's, which he then keeps.
  int year = shown ? shown->SeasonYear : 0;
  const bool teamsYear = year == 0;
  if (teamsYear && league::IsTeamNumber(P().CurrentTeam))
    year = league::Teams().LeagueTeams[P().CurrentTeam].SeasonYear;
  // Gives the first failing test's message, or an empty string when all pass. The tests only read,
  // so a refusal changes neither record nor boxes.
  const std::string refusal = [&]() -> std::string {
    if (std::string r = SpecialEditingRefusal(); !r.empty()) return r;
    // Element 0 of positions is unused, so the search covers indices 1 to 5.
    if (!std::any_of(in.positions + 1, in.positions + 6, [](bool b) { return b; }))
      return "You Must Select At Least One Position!";
    if (league::Trim(Firsttext.Text()).empty() || league::Trim(Lasttext.Text()).empty())
      return "You Must Enter A First And Last Name!";
    if (in.games <= 0) return "You must select at least one game!";
    if (in.minutes <= 0) return "You must select at least one minute/game!";
    if (year < league::FirstEraYear || year > league::LastEraYear)
      return "There are no league averages for the base year " + std::to_string(year) + "!";
    return "";
  }();
  if (!refusal.empty()) {
    ui::MsgBox(refusal);
    return;
  }
  if (shown == nullptr) return;
  // The borrowed year goes straight into the record instead of a box, so it stays even if the form
  // is then cancelled. It is written after the tests, and a refused attempt leaves the year at 0.
  if (teamsYear) shown->SeasonYear = static_cast<league::Integer>(year);
  // The range test on year above keeps this index within the era years.
  const league::EraRecord& era = league::EraTable().Era[year];
  // The list indices are the levels themselves, so these lines rely on the order in which
  // Form_Load filled the lists.
  in.scoring = AttributeList[0].ListIndex();
  in.passing = AttributeList[1].ListIndex();
  in.defense = AttributeList[2].ListIndex();
  in.pim = AttributeList[3].ListIndex();
  in.fighting = AttributeList[4].ListIndex();
  in.goalie = AttributeList[5].ListIndex();
  in.hitting = AttributeList[6].ListIndex();
  in.savePct = era.SavePctPro;
  in.goalsPerGame = era.GoalsPerGamePro;
  in.assistsPerGoal = era.AssistsPerGoalPro;
  in.pimPerGame = era.PimPerGamePro;
  in.fightsPerGame = era.FightsPerGame;
  // The results replace box texts only; the user can still change them before saving.
  PutBoxTexts(CreateStats(in));
}

// Hides the form without storing the current texts. Whatever an earlier change of set or player
// has saved remains in the records.
void QvModifyPlayer::Command1_Click() {
  const std::string q = "Exit without saving?";
  if (ui::MsgBox(q, ui::vbYesNo, q) == ui::vbYes) Hide();
}

}  // namespace players
