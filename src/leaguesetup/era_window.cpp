/*
 * Shows and edits yearly league averages, one year at a time, and can import Pro figures from a
 * CSV text. The boxes write straight into the shared era table, under the year in selectedYear_,
 * so that year must be set before DisplayYear fills them. An import parses into a copy and
 * replaces the table only when every line is accepted. Edits and imports stay in memory until the
 * Ok button, where the user's answer either saves the table or loads it again.
 */
#include "league/file_door.h"
#include "leaguesetup/era_window.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "league/program_state.h"
#include "league/record.h"
#include "leaguesetup/setup_links.h"
#include "ui/form_scaling.h"
#include "ui/host.h"
#include "ui/number_text.h"

namespace leaguesetup {

using EraArray = league::Arr<league::EraRecord, league::FirstEraYear, league::LastEraYear>;

namespace {

// A comma inside quotes belongs to the field, and the quotes themselves are dropped: 1980,"1,5"
// gives 1980 and 1,5. A closing comma adds one more, empty field, and an empty line still gives
// one field.
std::vector<std::string> SplitCsvLine(const std::string& line) {
  std::vector<std::string> fields;
  std::string field;
  bool quoted = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields.push_back(league::Trim(field));
      field.clear();
    } else if (c != '\r') {
      field += c;
    }
  }
  fields.push_back(league::Trim(field));
  return fields;
}

// The whole text must be a number: "12x" fails because strtod stops before the end, and a value
// too large for a double fails as infinite. Unlike LeadingNumber, this takes exponent forms such
// as 1e3.
bool Number(const std::string& text, double& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return end && *end == '\0' && std::isfinite(value);
}

// The leading decimal number of a box's text (blanks, a sign, digits and a
// point); no number reads as 0. Words such as "nan" or "inf" and hex or
// exponent forms are not numbers here.
double LeadingNumber(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::string number;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) number += text[i++];
  bool digits = false, point = false;
  // Stops at the first character that doesn't fit: "12.5abc" gives 12.5, "1.2.3" gives 1.2 and
  // "1e5" gives 1. A sign or point without a digit leaves digits false, so the result is 0.
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
    number += c;
  }
  return digits ? std::strtod(number.c_str(), nullptr) : 0;
}

std::string Format(double v, int decimals) {
  return ui::FormatFixed(v, decimals);
}

}  // namespace

// 2019 gives " 2019-2020 Season ", with a blank at each end.
std::string EraYearCaption(int year) {
  return " " + std::to_string(year) + "-" + std::to_string(year + 1) + " Season ";
}

// Works on a copy, so a refused line leaves era as it was, even after good lines before it. When a
// year occurs twice, the later line overwrites the values it sets.
EraImport ImportEraText(const std::string& text, EraArray& era) {
  EraArray work = era;
  for (int y = league::FirstEraYear; y <= league::LastEraYear; ++y) {
    league::EraRecord& r = work[y];
    // Years that the text doesn't mention end with these five Pro values at 0. The College values,
    // the save percentages and the fights are not touched.
    r.GamesPro = 0;
    r.GoalsPerGamePro = r.AssistsPerGoalPro = r.PimPerGamePro = r.PowerPlayPctPro = 0;
  }
  std::istringstream in(text);
  std::string line;
  int number = 0;
  EraImport result;
  auto fail = [&](const std::string& why) {
    result.BadLine = number;
    result.Message =
        "Line " + std::to_string(number) + " of " + kEraImportFileName + ": " + why + " Nothing was imported.";
    return result;
  };
  while (std::getline(in, line)) {
    // Counts the header and blank lines too, so the number in a message matches the line in the
    // file.
    ++number;
    if (number == 1) continue;  // the header
    if (league::Trim(line).empty() || league::Trim(line) == "\r") continue;
    const std::vector<std::string> f = SplitCsvLine(line);
    if (f.size() != 10) return fail("it holds " + std::to_string(f.size()) + " fields, not 10.");
    double v[11] = {};
    // v is indexed by field number from 1, f from 0. Fields 4 to 6 are not read and may hold any
    // text.
    for (int i : {1, 2, 3, 7, 8, 9, 10})
      if (!Number(f[static_cast<std::size_t>(i - 1)], v[i]))
        return fail("field " + std::to_string(i) + " is not a number.");
    // Must come before the year is used as an index; the floor comparison refuses a year such as
    // 1980.5.
    if (v[1] != std::floor(v[1]) || v[1] < league::FirstEraYear || v[1] > league::LastEraYear)
      return fail("the year is not one of 1900 to 2050.");
    league::EraRecord& r = work[static_cast<int>(v[1])];
    // Stored even when the line has no games; the other four values then stay 0.
    r.PowerPlayPctPro = v[10];
    if (v[3] > 0) {
      if (v[2] <= 0) return fail("the number of teams must be above 0.");
      // Each game counts for two teams: 840 games among 21 teams give 2 * 840 / 21 = 80 per team.
      // A fraction is cut off.
      const double games = std::floor(2 * v[3] / v[2]);
      if (games > 32767) return fail("the games per team do not fit.");
      r.GamesPro = static_cast<league::Integer>(games);
      // Halved from both teams to one: 7.0 becomes 3.5. The penalty minutes below are stored
      // unhalved; the window halves them when it shows them.
      r.GoalsPerGamePro = v[7] / 2;
      r.AssistsPerGoalPro = v[8];
      r.PimPerGamePro = v[9];
    }
  }
  if (number == 0) {
    result.Message = std::string(kEraImportFileName) + " is empty. Nothing was imported.";
    return result;
  }
  era = work;
  result.Ok = true;
  return result;
}

// Changes only the table in memory; the file of eras is written when the user confirms with Ok.
EraImport ImportEraFile() {
  const auto path = league::ToPath(league::Program().ProgramFolder) / kEraImportFileName;
  league::DoorStream in(path);
  if (!in) {
    EraImport r;
    r.Message = "The file " + path.string() + " could not be read. Nothing was imported.";
    return r;
  }
  std::stringstream text;
  // For an empty file this sets the fail state of text, but str() still returns an empty string,
  // which ImportEraText reports as empty.
  text << in.rdbuf();
  return ImportEraText(text.str(), league::EraTable().Era);
}

// Places the controls and connects their handlers; the values come later, from Form_Load.
QVERAFORM::QVERAFORM() : Form("QVERAFORM") {
  SetCaption("Yearly Statistical Averages");
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 8400, 7320);
  YearList.Move(240, 240, 1440, 5040);
  YearList.Click = [this] {
    if (YearList.ListIndex() < 0) return;
    // Must be set before DisplayYear, whose text changes are stored under this year.
    selectedYear_ = std::atoi(YearList.List(YearList.ListIndex()).c_str());
    DisplayYear();
  };
  YearLabel.Move(1920, 240, 6000, 315);
  YearLabel.SetFontBold(true);
  Frame1.SetCaption("League Averages");
  Frame1.Move(1920, 660, 6240, 4560);
  const char* rows[] = {"Games/Team", "Goals/Game/Team", "Assists/Goal",    "PIM/Game/Team",
                        "Save%",      "Power Play%",     "Fights/Game/Team"};
  // In the order of the first six captions, since the row number places both. The seventh row,
  // fights, has a single box and is placed separately.
  ui::ControlArray<ui::TextBox>* boxes[] = {&GText, &GoalsText, &AstText, &PimText, &SavePctText, &PowerPlayText};
  for (int row = 0; row < 7; ++row) {
    auto label = std::make_unique<ui::Label>(Frame1, "RowLabel");
    label->SetCaption(rows[row]);
    label->Move(120, 630 + row * 540, 2280, 255);
    // The list owns the labels; without it each would be destroyed at the end of its loop pass.
    rowLabels_.push_back(std::move(label));
  }
  for (int i = 0; i <= 1; ++i) {
    auto label = std::make_unique<ui::Label>(Frame1, "ColumnLabel");
    label->SetCaption(i == 0 ? "Pro" : "College");
    label->Move(2520 + i * 1800, 300, 1500, 255);
    rowLabels_.push_back(std::move(label));
  }
  for (int row = 0; row < 6; ++row)
    for (int i = 0; i <= 1; ++i) boxes[row]->Add(i).Move(2520 + i * 1800, 600 + row * 540, 1500, 315);
  FightsPerGameText.Move(2520, 600 + 6 * 540, 1500, 315);
  // Every change of a box's text stores it, a year's showing too: the shown
  // values go back rounded to their formats.
  for (int i = 0; i <= 1; ++i) {
    // An emptied box reads as 0 and stores 0, unlike the boxes below whose lowest value is above
    // 0. The range test comes before the cast, so the result fits the field.
    GText[i].Change = [this, i] {
      const double v = LeadingNumber(GText[i].Text());
      if (v < 0 || v > 32767) return;
      league::EraRecord& r = league::EraTable().Era[selectedYear_];
      (i == 0 ? r.GamesPro : r.GamesCollege) = static_cast<league::Integer>(std::nearbyint(v));
    };
    GoalsText[i].Change = [this, i] {
      league::EraRecord& r = league::EraTable().Era[selectedYear_];
      Edited(GoalsText[i], 1, 10, 1, i == 0 ? r.GoalsPerGamePro : r.GoalsPerGameCollege);
    };
    // Stores when the focus leaves the box, not at each change, so showing a year does not by
    // itself round the stored value.
    AstText[i].LostFocus = [this, i] {
      league::EraRecord& r = league::EraTable().Era[selectedYear_];
      Edited(AstText[i], 0.3, 1.9, 1, i == 0 ? r.AssistsPerGoalPro : r.AssistsPerGoalCollege);
    };
    // The box shows minutes per team while the record holds both teams' minutes, hence the factor
    // 2: 16 typed is stored as 32.
    PimText[i].Change = [this, i] {
      league::EraRecord& r = league::EraTable().Era[selectedYear_];
      Edited(PimText[i], 1, 50, 2, i == 0 ? r.PimPerGamePro : r.PimPerGameCollege);
    };
    PowerPlayText[i].Change = [this, i] {
      league::EraRecord& r = league::EraTable().Era[selectedYear_];
      Edited(PowerPlayText[i], 1, 75, 1, i == 0 ? r.PowerPlayPctPro : r.PowerPlayPctCollege);
    };
    SavePctText[i].Change = [this, i] {
      league::EraRecord& r = league::EraTable().Era[selectedYear_];
      Edited(SavePctText[i], 1, 99, 1, i == 0 ? r.SavePctPro : r.SavePctCollege);
    };
  }
  // The lowest value is 0 here, so emptying the box stores 0.
  FightsPerGameText.Change = [this] {
    Edited(FightsPerGameText, 0, 20, 1, league::EraTable().Era[selectedYear_].FightsPerGame);
  };
  Label5.Move(240, 5400, 7920, 255);
  Label10.SetCaption(
      "Note: The highlighted era is for display purposes only. A league era may be selected from the league rules "
      "form.");
  Label10.Move(240, 5700, 7920, 495);
  Label10.SetWordWrap(true);  // two lines
  Command1.SetCaption("Input Era Data");
  OKCommand.SetCaption("&Ok");
  Command1.Move(240, 6300, 2160, 420);
  OKCommand.Move(6000, 6300, 2160, 420);
  Command1.Click = [this] { Command1_Click(); };
  OKCommand.Click = [this] { OKCommand_Click(); };
}

// The limits apply to the number as typed, before scaling. As most boxes call this on every
// change, typing 12 passes through 1, which is stored first if it is in range.
void QVERAFORM::Edited(ui::TextBox& box, double low, double high, double scale, double& field) {
  const double v = LeadingNumber(box.Text());
  if (v < low || v > high) return;  // out of range: the field keeps its value
  field = v * scale;
}

void QVERAFORM::Form_Load() {
  SetPicture(Links().LeaderPicture);
  ui::FitToScreenWidth(*this);
  Label5.SetCaption("ZuRov file location:" + league::Program().ProgramFolder);
  YearList.Clear();
  for (int y = league::FirstEraYear; y <= league::LastEraYear; ++y) YearList.AddItem(std::to_string(y));
  // The row is the year less the first year: 2019 - 1900 = 119.
  YearList.SetListIndex(2019 - league::FirstEraYear);
  DisplayYear();
}

// Setting a text runs that box's Change handler, which may write into the record being shown. For
// example, 31.34 penalty minutes show as 15.7 and go back as 31.4.
void QVERAFORM::DisplayYear() {
  const int y = selectedYear_;
  YearLabel.SetCaption(EraYearCaption(y));
  Frame1.SetCaption(EraYearCaption(y) + " Average");
  const league::EraRecord& r = league::EraTable().Era[y];
  auto shown = [](double v, int decimals) { return v > 0 ? Format(v, decimals) : std::string(); };
  // These arrays copy the values before the first SetText, so what the handlers write back can't
  // alter what is still to be shown.
  const league::Integer games[] = {r.GamesPro, r.GamesCollege};
  const double goals[] = {r.GoalsPerGamePro, r.GoalsPerGameCollege};
  const double assists[] = {r.AssistsPerGoalPro, r.AssistsPerGoalCollege};
  const double pim[] = {r.PimPerGamePro, r.PimPerGameCollege};
  const double pp[] = {r.PowerPlayPctPro, r.PowerPlayPctCollege};
  const double save[] = {r.SavePctPro, r.SavePctCollege};
  for (int i = 0; i <= 1; ++i) {
    GText[i].SetText(games[i] < 1 ? "" : std::to_string(games[i]));
    GoalsText[i].SetText(shown(goals[i], 1));
    AstText[i].SetText(shown(assists[i], 2));
    PimText[i].SetText(pim[i] > 0 ? Format(pim[i] / 2, 1) : "");
    PowerPlayText[i].SetText(shown(pp[i], 1));
    SavePctText[i].SetText(shown(save[i], 1));
  }
  // Unlike the other values, a 0 is shown, as 0.00, and not as an empty box.
  FightsPerGameText.SetText(Format(r.FightsPerGame, 2));
}

void QVERAFORM::Command1_Click() {
  const EraImport result = ImportEraFile();
  league::ProgramState& p = league::Program();
  if (!result.Ok) {
    p.MessageText = result.Message;
    ui::MsgBox(p.MessageText, ui::vbOKOnly + ui::vbCritical, "Input Era Data");
  }
  // The boxes keep what they showed until a year is chosen again.
}

// Answering no reloads the table, which drops imports and the roundings from showing years along
// with the typed edits.
void QVERAFORM::OKCommand_Click() {
  if (ui::MsgBox("Save Era Changes?", ui::vbYesNo + ui::vbCritical, "Save Era Changes?") == ui::vbYes)
    league::SaveEra();
  else
    league::LoadEra();
  Hide();
}

namespace {
// Built on the first call and shared by the functions below, so a reset acts on the same slot the
// window is taken from.
ui::FormSlot<QVERAFORM>& Slot() {
  static ui::FormSlot<QVERAFORM> slot;
  return slot;
}
}  // namespace

QVERAFORM& EraWindow() { return Slot()(); }
void ResetEraWindow() { Slot().Reset(); }
// Modal: the caller waits here until OKCommand_Click hides the form.
void ShowEraWindow() { EraWindow().Show(ui::vbModal); }

}  // namespace leaguesetup
