/*
 * Runs three small forms that edit one player record in memory through a pointer handed over with
 * UsePlayer: injury return and suspension, base year, and photo file name. The pointer is not
 * owned, so the record must outlive the showing. Where a form has a Form_Activate, it refills the
 * controls from the current player, while a Form_Load fills the fixed lists that the list indexes
 * are later turned back into values from. A command that stores a value writes straight into the
 * record and then hides the form. Nothing here writes the record to disk.
 */
#include "players/windows/card/player_dialogs.h"

#include <cmath>
#include <string>

#include "league/record.h"
#include "league/season_date.h"
#include "teams/roster/roster_texts.h"
#include "ui/host.h"

namespace players {

QvInjuryReset::QvInjuryReset() : Form("QvInjuryReset") {
  SetCaption("Reset Injury");
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 4600, 4300);
  SuspensionLabel.SetCaption("Current Suspension");
  SuspensionLabel.Move(240, 240, 1800, 285);
  SuspensionText.Move(2160, 200, 900, 315);
  MonthLabel.SetCaption("Return Month");
  MonthLabel.Move(240, 720, 1800, 285);
  ReturnMonthList.Move(240, 1020, 1900, 2200);
  DayLabel.SetCaption("Return Day");
  DayLabel.Move(2400, 720, 1200, 285);
  ReturnDayList.Move(2400, 1020, 900, 2200);
  SaveCommand.SetCaption("Save");
  SaveCommand.SetDefault(true);
  SaveCommand.Move(3480, 1020, 900, 400);
  CancelCommand.SetCaption("Cancel");
  CancelCommand.SetCancel(true);
  CancelCommand.Move(3480, 1540, 900, 400);
  SaveCommand.Click = [this] { SaveCommand_Click(); };
  CancelCommand.Click = [this] { CancelCommand_Click(); };
}

// Row 0 is "Delete Injury", so a month's row number equals the month: March is row 3. Days have no
// such extra row, so day 15 is row 14. Form_Activate and SaveCommand_Click both rely on these
// offsets.
void QvInjuryReset::Form_Load() {
  ReturnMonthList.Clear();
  ReturnMonthList.AddItem("Delete Injury");
  for (int m = 1; m <= 12; ++m) ReturnMonthList.AddItem(league::SeasonMonthName(m));
  ReturnDayList.Clear();
  for (int d = 1; d <= 31; ++d) ReturnDayList.AddItem(std::to_string(d));
}

void QvInjuryReset::Form_Activate() {
  if (!player_) return;
  const league::PlayerRecord& p = *player_;
  SuspensionText.SetText(std::to_string(p.SuspensionGames));
  SetCaption("Reset Injury For " + league::Trim(p.FirstName.str()) + " " + league::Trim(p.LastName.str()));
  // Month 0 selects "Delete Injury", and so does a stored month above 12; saving without another
  // choice then clears the return date.
  ReturnMonthList.SetListIndex(p.InjuryReturnMonth <= 12 ? p.InjuryReturnMonth : 0);
  // A day outside 1 to 31 leaves the list without a selection, which SaveCommand_Click reads back
  // as day 0 (-1 + 1).
  ReturnDayList.SetListIndex(p.InjuryReturnDay >= 1 && p.InjuryReturnDay <= 31 ? p.InjuryReturnDay - 1 : -1);
}

void QvInjuryReset::SaveCommand_Click() {
  if (!player_) {
    Hide();
    return;
  }
  const int month = ReturnMonthList.ListIndex();
  const int day = ReturnDayList.ListIndex() + 1;
  league::PlayerRecord& p = *player_;
  const double games = teams::LeadingNumber(SuspensionText.Text());
  // A number outside 0 to 99 leaves the stored suspension as it was, without a message, while the
  // injury date below is still saved. The range is tested before rounding, so 99.4 is refused
  // although it would round to 99.
  if (games >= 0 && games <= 99) p.SuspensionGames = static_cast<league::Byte>(std::nearbyint(games));
  if (month >= 1) {
    p.InjuryReturnMonth = static_cast<league::Byte>(month);
    p.InjuryReturnDay = static_cast<league::Byte>(day);
  } else {
    // Deleting the injury clears month and day together, whatever day is selected; the suspension
    // set above stays.
    p.InjuryReturnMonth = 0;
    p.InjuryReturnDay = 0;
  }
  Hide();
}

QVPlayerBaseYear::QVPlayerBaseYear() : Form("QVPlayerBaseYear") {
  SetCaption("Change Player Base Year");
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 3600, 4800);
  Label1.SetCaption("Double-click year to modify player's base year.");
  Label1.SetWordWrap(true);
  Label1.Move(240, 120, 3000, 480);
  YearList.Move(240, 660, 3000, 3000);
  Command1.SetCaption("Cancel");
  Command1.SetCancel(true);
  Command1.Move(1200, 3780, 1200, 400);
  YearList.DblClick = [this] { YearList_DblClick(); };
  Command1.Click = [this] { Hide(); };
}

void QVPlayerBaseYear::Form_Load() {
  YearList.Clear();
  // The first year here must match the 1920 in YearList_DblClick, which works the year out from
  // the row alone.
  for (int year = 1920; year <= 2050; ++year) YearList.AddItem(std::to_string(year));
}

void QVPlayerBaseYear::YearList_DblClick() {
  const int index = YearList.ListIndex();
  // With no row selected the form stays open and the record is untouched.
  if (index < 0) return;
  // Row 0 is 1920, so row 80 stores 2000 and the last row, 130, stores 2050.
  if (player_) player_->SeasonYear = static_cast<league::Integer>(1920 + index);
  Hide();
}

}  // namespace players

#include <filesystem>

#include "league/media_pictures.h"
#include "league/program_state.h"
#include "platform/shell_open.h"
#include "players/windows/card/card_texts.h"

namespace players {

namespace {

constexpr const char* kBlankPhoto = "Blank.jpg";
const league::PictureRule kPreviewRule{{".BMP", ".JPG", "JPEG", ".GIF"}, 0, 101};

std::string FullName(const league::PlayerRecord& p) {
  return league::Trim(p.FirstName.str()) + " " + league::Trim(p.LastName.str());
}

}  // namespace

// The engine is the setting; the path, the query key and the search text
// are fixed. The text is percent-encoded.
std::string PhotoSearchAddress(const league::PlayerRecord& p) {
  return SearchEngine() + "/search?q=" + UrlEncode(" " + FullName(p) + " hockey Images");
}

QvPlayerPhotoAssignment::QvPlayerPhotoAssignment() : Form("QvPlayerPhotoAssignment") {
  // This caption and those of three buttons hold only until Form_Activate puts the player's name
  // into them.
  SetCaption("Form1");
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 9000, 6600);
  Label1.SetCaption("Current Photo");
  Label1.Move(240, 120, 1800, 285);
  CurrentImage.Move(240, 420, 1800, 2700);
  CurrentImage.SetStretch(true);
  File1.Move(2280, 120, 3600, 5200);
  File1.SetPattern("*.jpg*;*.jpeg*;*.bmp*");
  TempImage.Move(6120, 420, 1800, 2700);
  TempImage.SetStretch(true);
  AssignCommand.SetCaption("Assign Above Image To");
  AssignCommand.Move(6000, 3240, 2700, 480);
  DeleteCommand.SetCaption("Delete Current Image");
  DeleteCommand.Move(240, 3240, 1800, 660);
  InternetCommand.SetCaption("Find Pictures Online");
  InternetCommand.Move(6000, 3840, 2700, 480);
  ExitCommand.SetCaption("Exit");
  ExitCommand.SetCancel(true);
  ExitCommand.Move(6000, 5400, 2700, 420);
  File1.Click = [this] { File1_Click(); };
  AssignCommand.Click = [this] { AssignCommand_Click(); };
  DeleteCommand.Click = [this] { DeleteCommand_Click(); };
  InternetCommand.Click = [this] { InternetCommand_Click(); };
  ExitCommand.Click = [this] { Hide(); };
}

void QvPlayerPhotoAssignment::Form_Activate() {
  File1.SetPath(league::Program().PhotoFolder);
  File1.Refresh();
  const std::string name = player_ ? FullName(*player_) : "";
  SetCaption("Assign Photo For " + name);
  AssignCommand.SetCaption("Assign Above Photo To " + name);
  DeleteCommand.SetCaption("Delete Current Photo For " + name);
  InternetCommand.SetCaption("Find " + name + " Photos Online");
  CurrentImage.SetPicture(shownPicture_);
  // Forgets the choice of an earlier showing: with length 0, AssignCommand_Click refuses until a
  // file is picked for this player.
  chosenFile_ = kBlankPhoto;
  chosenLength_ = 0;
  TempImage.SetPicture("");
}

void QvPlayerPhotoAssignment::File1_Click() {
  chosenFile_ = File1.FileName();
  // Zeroed before anything can return early, and set again only after the preview has loaded. A
  // length above 0 therefore means that chosenFile_ is the picture in TempImage.
  chosenLength_ = 0;
  const std::string path = league::MediaPicture(league::Program().PhotoFolder, chosenFile_, kPreviewRule);
  if (path.empty()) {
    TempImage.SetPicture("");
    return;
  }
  // A file that is no picture leaves the preview as it was, unassignable.
  try {
    TempImage.SetPicture(ui::LoadPicture(path));
  } catch (const std::exception&) {
    return;
  }
  std::error_code ec;
  const auto length = std::filesystem::file_size(league::ToPath(path), ec);
  // A size that can't be read counts as 0, which makes the file unassignable.
  chosenLength_ = ec ? 0 : static_cast<long>(length);
}

void QvPlayerPhotoAssignment::AssignCommand_Click() {
  // Covers both no usable choice (length 0) and a tiny file: 49 bytes are refused, 50 accepted.
  // The form stays open for another pick.
  if (chosenLength_ < 50) {
    ui::MsgBox("Can't assign a blank image!", ui::vbOKOnly, "Can't assign a blank image!");
    return;
  }
  // A name the record cannot hold whole would name another file.
  if (chosenFile_.size() > 25) {
    ui::MsgBox("The photo's file name is longer than 25 characters: rename the file to assign it.",
               ui::vbOKOnly + ui::vbExclamation, "Photo File Name Too Long");
    return;
  }
  if (player_) player_->PhotoFile = chosenFile_;
  Hide();
}

void QvPlayerPhotoAssignment::DeleteCommand_Click() {
  // Only the name in the record changes; the picture file stays in the photo folder.
  if (player_) player_->PhotoFile = kBlankPhoto;
  Hide();
}

void QvPlayerPhotoAssignment::InternetCommand_Click() {
  if (!player_) return;
  if (card_) card_->SetMousePointer(ui::vbHourglass);
  try {
    platform::OpenWebAddress(PhotoSearchAddress(*player_));
  } catch (const std::exception&) {
    // A failure ends in this message instead of leaving the handler, so the card's pointer is
    // still set back below.
    ui::MsgBox("Unable To Find Find Page!", ui::vbOKOnly, "Unable To Find Find Page!");
  }
  if (card_) card_->SetMousePointer(ui::vbDefault);
}

}  // namespace players
