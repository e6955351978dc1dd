// The league's static web site in the league folder's "WEBSITE": the index
// page (standings block, links to the record book, the team charts, the
// team pages and the recent games), "records.htm", "teamcharts.htm", one
// "teampage<t>.htm" per team and one "box<n>.htm" per recent game, named
// from its box file "BOX<n>.BOX". The pages keep the site's fixed head and
// foot lines; every text from league files is HTML-escaped, and the logo's
// name quoted where it would break its bare attribute value. The window QVCREATEWEBSITE chooses what is built.
#pragma once

#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/form.h"

namespace reports {

struct WebSiteOptions {
  bool Standings = false;
  bool TeamPages = false;
  bool Records = false;
  bool TeamCompare = false;
  int GameList = 0;  // 0 none, 1..5 the last 10..50 games, 6 all
};

// Text for HTML: & < > " ' as entities; the bytes stay windows-1252.
std::string HtmlEscape(const std::string& text);

// The page of a box file "BOX<n>.BOX" ("box<n>.htm"); "" for any other name.
std::string BoxPageName(const std::string& boxName);

// The standings block of the index page: teams by win percentage in their
// divisions, two points a win; damaged counts (above 100) are set to 0 in
// the league's team table in memory, where the later pages read them.
std::vector<std::string> WebStandingsLines();

// The records of PlayedGames (newest first) that the index lists and that
// get a box page: played games (not unplayed "U", deleted "D" or marked
// "N"), at most 10 x GameList (all for 6).
std::vector<int> RecentWebGames(int gameList);

// Builds the site; returns the errors met (empty when every page was
// written). A team page names its logo by the team's stored name.
std::vector<std::string> BuildWebSite(const WebSiteOptions& options);

class QVCREATEWEBSITE : public ui::Form {
 public:
  QVCREATEWEBSITE();

  ui::Frame Frame1{*this, "Frame1"};
  ui::CheckBox StandingsCheck{Frame1, "StandingsCheck"};
  ui::CheckBox TeamPagesCheck{Frame1, "TeamPagesCheck"};
  ui::CheckBox RecordsCheck{Frame1, "RecordsCheck"};
  ui::CheckBox TeamCompareCheck{Frame1, "TeamCompareCheck"};
  ui::Label Label2{Frame1, "Label2"};
  ui::ComboBox GameList{Frame1, "GameList"};
  ui::CommandButton Command1{*this, "Command1"};
  ui::CommandButton Command2{*this, "Command2"};

  void Command1_Click();
  void Command2_Click();

 protected:
  void Form_Load() override;
  void Form_Activate() override;
};

// The main window's leader picture, the window's background.
std::string& WebSiteBackground();
QVCREATEWEBSITE& CreateWebSiteWindow();
void ShowCreateWebSite();
void ResetCreateWebSiteWindow();

}  // namespace reports
