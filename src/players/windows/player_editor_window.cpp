/*
 * Edits one player's record at a time, with the statistics of either the real or the replay set.
 * Form_Activate lists the roster's slots, and DisplayPlayer fills the boxes and keeps a copy of
 * each text it shows. SaveStats compares the boxes with those copies and writes the changed ones
 * straight into the roster slot. Picking another player, switching the set and saving all run
 * SaveStats while editedSlot_ and shownSet_ still name what is on screen; cancelling does not.
 */
#include "players/windows/player_editor_window.h"

#include <algorithm>

#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/team_file.h"
#include "teams/roster_window.h"
#include "teams/team_slots.h"
#include "ui/host.h"

namespace players {

namespace {
league::ProgramState& P() { return league::Program(); }
// Vertical step shared by the name boxes, the body boxes and the statistics; the ratings use their
// own step of 400.
constexpr int kRowHeight = 330;
}  // namespace

QvModifyPlayer::QvModifyPlayer() : Form("QvModifyPlayer") {
  SetCaption("Modify Player");
  LayOut();
}

// Meant to run once, from the constructor: it appends to labels_, boxes_ and numeric_, so a second
// run would double the numeric boxes.
void QvModifyPlayer::LayOut() {
  Move(0, 0, 14400, 9600);
  PlayerLabel.Move(120, 120, 9000, 420);
  PlayerLabel.SetAlignment(ui::vbCenter);
  PlayerLabel.SetFontBold(true);
  PlayerLabel.SetFontSize(12);
  PlayerList.Move(11280, 1920, 2880, 6180);
  PlayerList.Click = [this] { PlayerList_Click(); };

  GeneralFrame.SetCaption("General Information");
  GeneralFrame.Move(120, 660, 5400, 3600);
  ui::TextBox* texts[] = {&Firsttext, &Lasttext, &Shorttext, &NicknameText, &UniformText, &OriginalTeamText};
  static const char* const kTextCaptions[] = {"First", "Last", "Short", "Nickname", "Uniform", "Orig. Team"};
  static const int kWidths[] = {2100, 2100, 2100, 2100, 600, 600};
  for (int i = 0; i < 6; ++i) {
    // TextLabel counts from 1 and the arrays from 0, so box i goes with label i + 1. Add comes
    // first because it creates the label that the next line indexes.
    TextLabel.Add(i + 1).SetCaption(kTextCaptions[i]);
    TextLabel[i + 1].Move(120, 300 + i * kRowHeight, 1000, 255);
    texts[i]->Move(1140, 270 + i * kRowHeight, kWidths[i], 300);
  }
  EnforcerCheck.SetCaption("Enforcer");
  EnforcerCheck.Move(3420, 1590, 1800, 255);
  static const char* const kPositions[] = {"LW", "C", "RW", "D", "G"};
  // k is also the index into PositionFlags: 1 LW, 2 C, 3 RW, 4 D, 5 G.
  for (int k = 1; k <= 5; ++k) {
    PositionCheck.Add(k).SetCaption(kPositions[k - 1]);
    PositionCheck[k].Move(120 + (k - 1) * 700, 2340, 660, 255);
  }

  RatingsFrame.SetCaption("Ratings");
  RatingsFrame.Move(5640, 660, 5520, 3600);
  StatsFrame.SetCaption("Stats");
  StatsFrame.Move(120, 4380, 11040, 4440);
  NotAvailableForReplayLabel.SetCaption("Not available for replay stats");
  NotAvailableForReplayLabel.Move(7800, 4020, 3000, 255);
  NotAvailableForReplayLabel.SetVisible(false);

  // The numeric boxes from the entry table: body and ratings in the two
  // upper frames, the statistics in columns of the lower one.
  int bio = 0, rating = 0, stat = 0;
  for (const EditorEntry& e : NumericEntries()) {
    const std::string name = e.control;
    // The search is case-sensitive: a non-statistic entry with lower-case "text" in its name
    // counts as a rating, apart from the names excluded here, which join the general frame.
    const bool isRating = name.find("text") != std::string::npos && !e.statistic &&
                          name != "Salarytext" && name != "Agetext" && name != "YearText" &&
                          name != "WeightText" && name != "HeightFeetText" && name != "HeightInText" &&
                          name != "SuspensionText";
    ui::Control& frame = e.statistic ? static_cast<ui::Control&>(StatsFrame)
                                     : isRating ? static_cast<ui::Control&>(RatingsFrame)
                                                : static_cast<ui::Control&>(GeneralFrame);
    double x = 0, y = 0, labelWidth = 1000;
    if (e.statistic) {
      // Twelve statistics to a column: the fifteenth (stat 14) lands in column 1, row 2, at x 2320
      // and y 960.
      x = 120 + (stat / 12) * 2200;
      y = 300 + (stat % 12) * kRowHeight;
      ++stat;
    } else if (isRating) {
      // Eight ratings to a column: the tenth (rating 9) lands at x 2820 and y 700.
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
    // Both pointers are kept for the life of the form, so the entry table must outlive it and
    // boxes_ must not move its elements as it grows.
    numeric_.push_back({&e, &boxes_.back()});
  }
  StatTypeFrame.SetCaption("Stat Type");
  StatTypeFrame.Move(11280, 660, 2880, 1140);
  Realopt.SetCaption("Real Life Stats");
  Realopt.Move(120, 300, 2600, 300);
  // Set 1 is real life and set 2 replay; EntryText and put receive the same numbers through
  // shownSet_.
  Realopt.Click = [this] { SwitchSet(1); };
  Computeropt.SetCaption("Replay Stats");
  Computeropt.Move(120, 660, 2600, 300);
  Computeropt.Click = [this] { SwitchSet(2); };
  Command2.SetCaption("&Save");
  Command2.SetDefault(true);
  Command2.Move(11280, 8340, 1380, 420);
  Command2.Click = [this] { Command2_Click(); };
  Command1.SetCaption("&Cancel");
  Command1.SetCancel(true);
  Command1.Move(12780, 8340, 1380, 420);
  Command1.Click = [this] { Command1_Click(); };
}

ui::TextBox* QvModifyPlayer::Box(const std::string& control) {
  for (NumericBox& n : numeric_)
    if (control == n.entry->control) return n.box;
  return nullptr;
}

// The record is looked up afresh on each call from the current side and editedSlot_. A slot
// outside 1 to 50 or a side outside 0 to 2 gives null, on which DisplayPlayer and SaveStats do
// nothing further.
league::PlayerRecord* QvModifyPlayer::Shown() {
  const int side = P().SideSlot;
  if (editedSlot_ < 1 || editedSlot_ > 50 || side < 0 || side > 2) return nullptr;
  return &teams::SlotPlayer(side, editedSlot_);
}

void QvModifyPlayer::Form_Load() {
  SetPicture(teams::RosterLinks().BackgroundPicture);
  // Choosing the starting set must not count as a switch by the user: the flag makes SwitchSet
  // return before it saves or redraws.
  switching_ = true;
  Realopt.SetValue(true);
  switching_ = false;
}

void QvModifyPlayer::Form_Activate() {
  PlayerList.Clear();
  rows_.clear();
  const teams::QVROSTER& roster = teams::RosterWindow();
  const int side = P().SideSlot;
  if (roster.FormModeA > 1)
    for (int i = 1; i <= roster.FormModeA && i < static_cast<int>(roster.RosterSlotTable.size()); ++i) {
      // Skipped slots enter neither rows_ nor the list, so list row n stays rows_[n], as
      // PlayerList_Click needs.
      const int slot = roster.RosterSlotTable[static_cast<std::size_t>(i)];
      if (slot < 1 || slot > 50) continue;
      const league::PlayerRecord& p = teams::SlotPlayer(side, slot);
      rows_.push_back(slot);
      PlayerList.AddItem(league::Trim(p.LastName.view()) + ", " + league::Trim(p.FirstName.view()));
    }
  editedSlot_ = P().SelectedPlayer;
  shownSet_ = Computeropt.Value() ? 2 : 1;
  DisplayPlayer();
}

// Every text DisplayPlayer puts in a box has to pass through here, or Edited would compare the box
// with an outdated copy.
void QvModifyPlayer::SetBox(ui::TextBox& box, const std::string& text) {
  box.SetText(text);
  for (auto& [b, t] : shownTexts_)
    if (b == &box) {
      t = text;
      return;
    }
  shownTexts_.emplace_back(&box, text);
}

// A box that was never filled through SetBox counts as edited.
bool QvModifyPlayer::Edited(const ui::TextBox& box) const {
  for (const auto& [b, t] : shownTexts_)
    if (b == &box) return box.Text() != t;
  return true;
}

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
  SetBox(Firsttext, league::Trim(p.FirstName.view()));
  SetBox(Lasttext, league::Trim(p.LastName.view()));
  SetBox(Shorttext, league::Trim(p.ShortName.view()));
  SetBox(NicknameText, league::Trim(p.Nickname.view()));
  SetBox(UniformText, league::Trim(p.UniformNumber.view()));
  SetBox(OriginalTeamText, league::Trim(p.OriginalTeam.view()));
  // A flag beyond 1 shows unchecked; the save stores the box only when changed.
  EnforcerCheck.SetValue(p.EnforcerFlag == 1 ? ui::vbChecked : ui::vbUnchecked);
  for (int k = 1; k <= 5; ++k) PositionCheck[k].SetValue(p.PositionFlags[k] == 1 ? ui::vbChecked : ui::vbUnchecked);
  const int salaryDisplay = league::Rules().SalaryDisplay;
  for (NumericBox& n : numeric_) {
    std::string text = EntryText(*n.entry, p, shownSet_);
    // Salary depends on the league rule: 1 shows the entry's text and allows typing, 0 shows the
    // raw SalaryValue read-only, and any other value shows an empty, disabled box.
    if (std::string(n.entry->control) == "Salarytext") {
      n.box->SetEnabled(salaryDisplay == 1);
      text = salaryDisplay == 1 ? text : salaryDisplay == 0 ? std::to_string(p.SalaryValue) : std::string();
    }
    SetBox(*n.box, text);
  }
  // Taken after the checks are set, as the state SaveStats compares with.
  enforcerShown_ = EnforcerCheck.Value();
  for (int k = 1; k <= 5; ++k) positionsShown_[k] = PositionCheck[k].Value();
}

// Writes only what differs from the display, so a value the boxes show trimmed or in another form
// is not rewritten merely because the player was viewed.
void QvModifyPlayer::SaveStats() {
  league::PlayerRecord* shown = Shown();
  if (shown == nullptr) return;
  league::PlayerRecord& p = *shown;
  auto text = [this](ui::TextBox& box, auto& field) {
    if (Edited(box)) field = league::Trim(box.Text());
  };
  text(Firsttext, p.FirstName);
  text(Lasttext, p.LastName);
  text(Shorttext, p.ShortName);
  text(NicknameText, p.Nickname);
  text(UniformText, p.UniformNumber);
  text(OriginalTeamText, p.OriginalTeam);
  if (EnforcerCheck.Value() != enforcerShown_) p.EnforcerFlag = EnforcerCheck.Value() == ui::vbChecked ? 1 : 0;
  for (int k = 1; k <= 5; ++k)
    if (PositionCheck[k].Value() != positionsShown_[k])
      p.PositionFlags[k] = PositionCheck[k].Value() == ui::vbChecked ? 1 : 0;
  const bool salaryEntered = league::Rules().SalaryDisplay == 1;
  for (NumericBox& n : numeric_) {
    if (!Edited(*n.box)) continue;
    // Unless the rule is 1 the box may hold the raw value or nothing, neither of which is an entry
    // to store.
    if (std::string(n.entry->control) == "Salarytext" && !salaryEntered) continue;
    // Text that EntryValue turns down leaves the field as it was. put gets the set on display, so
    // statistics go to the set they were read from.
    if (const auto v = EntryValue(*n.entry, n.box->Text())) n.entry->put(p, shownSet_, *v);
  }
  // What is stored now is what the boxes show.
  for (auto& [b, t] : shownTexts_) t = b->Text();
  enforcerShown_ = EnforcerCheck.Value();
  for (int k = 1; k <= 5; ++k) positionsShown_[k] = PositionCheck[k].Value();
}

// The option button has already changed when this runs, but shownSet_ still names the old set.
// Saving must therefore come before the assignment, or the old set's figures would be stored in
// the new one.
void QvModifyPlayer::SwitchSet(int set) {
  if (switching_ || editedSlot_ < 1 || editedSlot_ > 50) return;
  SaveStats();
  shownSet_ = set;
  DisplayPlayer();
}

void QvModifyPlayer::PlayerList_Click() {
  const int row = PlayerList.ListIndex();
  if (row < 0 || row >= static_cast<int>(rows_.size())) return;
  // Saving comes before editedSlot_ changes, since Shown picks the record by it; the other way
  // round, one player's edits would land in the next player's record.
  SaveStats();
  editedSlot_ = P().SelectedPlayer = rows_[static_cast<std::size_t>(row)];
  DisplayPlayer();
}

void QvModifyPlayer::Command2_Click() {
  SaveStats();
  Hide();
}

// Leaving this way drops what was typed since the last save. Players and sets the user moved away
// from were stored at that moment and stay changed.
void QvModifyPlayer::Command1_Click() {
  const std::string q = "Exit without saving?";
  if (ui::MsgBox(q, ui::vbYesNo, q) == ui::vbYes) Hide();
}

}  // namespace players
