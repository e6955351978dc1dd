// The about box QVabout, and the addresses of the program's web pages.
#pragma once

#include <string>

#include "ui/controls.h"
#include "ui/form.h"

namespace app {

// The program's web pages (settings of this program; placeholders of the
// reserved .example domain until it has a site).
inline constexpr const char* kSiteName = "vantorzareze.example";
inline constexpr const char* kHomePageAddress = "https://vantorzareze.example/";
inline constexpr const char* kServiceUpdatesAddress = "https://vantorzareze.example/updates";
inline constexpr const char* kShopForSeasonsAddress = "https://vantorzareze.example/seasons";

// The program's version: major = year, minor = month, revision = day of the
// build.
struct ProgramVersion {
  int Major = 0, Minor = 0, Revision = 0;
};
ProgramVersion BuildVersion();
// "2020 Edition   " & minor & "-" & revision & "-" & major.
std::string EditionLine(const ProgramVersion& version);

// The program's logo (the splash montage and the about box), shipped in the
// program folder; the about box shows the program's crest (the stock team
// picture) beside it.
inline constexpr const char* kLogoPicture = "Splash Logo.bmp";

class QVabout : public ui::Form {
 public:
  QVabout();

  ui::CommandButton Command1{*this, "Command1"};
  ui::Image Image2{*this, "Image2"};
  ui::Image Image1{*this, "Image1"};
  ui::Label Label1{*this, "Label1"};
  ui::Label OwnershipLabel{*this, "OwnershipLabel"};
  ui::Label CurrentFileLabel{*this, "CurrentFileLabel"};

 protected:
  void Form_Load() override;

 private:
  void Command1_Click();
  void ShowPictures();
};

}  // namespace app
