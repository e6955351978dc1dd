// The player search QVPLAYERSEARCH, "Player Search": finds the player-seasons
// of the league's players file by the beginnings of their names and opens
// the card of one of them.
#pragma once

#include <string>
#include <vector>

#include "league/player_record.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace players {

// The most matches one search lists.
inline constexpr int MaxSearchMatches = 5000;

// The records of an open players file that match the typed beginnings
// (blank-trimmed, case-blind; an empty one matches every name), in record
// order: teams in use, free agents and combined entries; every record of the
// file is examined. At most limit are returned; more set *more.
std::vector<league::PlayerRecord> SearchPlayers(const std::string& first, const std::string& last, int limit,
                                                bool* more = nullptr);
// The list line of a match: the name part cut to 25 characters, then the team.
std::string SearchLine(const league::PlayerRecord& p);

class QVPLAYERSEARCH : public ui::Form {
 public:
  QVPLAYERSEARCH();

  ui::Frame SearchFrame{*this, "SearchFrame"};
  ui::Label FirstLabel{SearchFrame, "FirstLabel"};
  ui::TextBox Firsttext{SearchFrame, "Firsttext"};
  ui::Label LastLabel{SearchFrame, "LastLabel"};
  ui::TextBox Lasttext{SearchFrame, "Lasttext"};
  ui::CommandButton Command2{*this, "Command2"};
  ui::CommandButton Command1{*this, "Command1"};
  ui::Label ListLabel{*this, "ListLabel"};
  ui::ListBox List1{*this, "List1"};

  void Command2_Click();
  void List1_DblClick();
  void Command1_Click();

  const std::vector<league::PlayerRecord>& MatchPlayers() const { return matches_; }

 protected:
  void Form_Load() override;

 private:
  std::vector<league::PlayerRecord> matches_;
};

QVPLAYERSEARCH& PlayerSearchWindow();
// The main window's "Player Search".
void ShowPlayerSearch();

}  // namespace players
