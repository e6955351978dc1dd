#include "app/main_window/about_window.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>

#include "league/program_state.h"
#include "league/stock_pictures.h"

namespace app {

ProgramVersion BuildVersion() {
  // __DATE__ reads "Mmm dd yyyy".
  static const char* const kMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";
  const char* date = __DATE__;
  ProgramVersion v;
  char month[4] = {date[0], date[1], date[2], 0};
  const char* at = std::strstr(kMonths, month);
  v.Minor = at ? static_cast<int>(at - kMonths) / 3 + 1 : 1;
  std::sscanf(date + 4, "%d %d", &v.Revision, &v.Major);
  return v;
}

std::string EditionLine(const ProgramVersion& version) {
  return "2020 Edition   " + std::to_string(version.Minor) + "-" + std::to_string(version.Revision) + "-" +
         std::to_string(version.Major);
}

QVabout::QVabout() : Form("QVabout") {
  SetCaption("Vantor Zareze");
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 7200, 3240);

  // Both pictures stand in one row at the top: the logo at the left, the
  // crest at the right. Each stays hidden until its picture is put in it, so
  // that no empty place shows; the text starts at the top of the box then.
  Image2.Move(240, 240, 2865, 705);
  Image2.SetStretch(true);
  Image2.SetVisible(false);
  Image1.Move(5760, 240, 1080, 1080);
  Image1.SetStretch(true);
  Image1.SetVisible(false);

  Label1.Move(240, 240, 6600, 480);
  Label1.SetWordWrap(true);
  Label1.SetCaption(std::string("For game and season disk information logon to ") + kHomePageAddress + ".");

  OwnershipLabel.Move(240, 780, 6600, 1080);
  OwnershipLabel.SetWordWrap(true);

  CurrentFileLabel.Move(240, 1980, 4200, 285);
  CurrentFileLabel.SetFontBold(true);

  Command1.SetCaption("Ok");
  Command1.SetDefault(true);
  Command1.SetCancel(true);
  Command1.Move(5640, 1920, 1200, 420);
  Command1.Click = [this] { Command1_Click(); };
}

void QVabout::Form_Load() {
  OwnershipLabel.SetCaption(
      "Vantor Zareze disks, downloads, files, statistics, ratings and documentation belong to their authors and "
      "may not be sold or passed on without their permission. Some of the historical statistics come from a public "
      "hockey statistics web site.");
  CurrentFileLabel.SetCaption(EditionLine(BuildVersion()));
  ShowPictures();
}

// The splash logo and the program's crest at the top; the text moves down
// below the taller of the two shown, so that it never runs under a picture.
void QVabout::ShowPictures() {
  double shift = 0;
  const std::pair<ui::Image*, const char*> pictures[] = {{&Image2, kLogoPicture},
                                                         {&Image1, league::GenericTeamPictureName}};
  for (const auto& [image, file] : pictures) {
    std::string picture;
    try {
      picture = ui::LoadPicture(league::ProgramFile(file).string());
    } catch (const std::exception&) {
      continue;  // not in the program folder: its place stays hidden
    }
    image->SetPicture(picture);
    image->SetVisible(true);
    shift = std::max(shift, image->Top() + image->Height());
  }
  if (shift == 0) return;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Label1, &OwnershipLabel, &CurrentFileLabel, &Command1})
    c->SetTop(c->Top() + shift);
  SetHeight(Height() + shift);
}

void QVabout::Command1_Click() { Hide(); }

}  // namespace app
