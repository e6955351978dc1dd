// The game-over window QVGAMEDONE, "Game Finished": the final score, the
// three stars with their photos, the box score, summary and play-by-play
// reports, and the box score or game file by e-mail.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "postgame/postgame_state.h"
#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace postgame {

// What the window asks of the windows above it; the main window sets them.
struct GameOverHooks {
  std::function<void()> ShowReport;      // opens the report text file by ReportKind
  std::function<void()> GameModeEnded;   // the main menus enabled again
  std::function<void()> OpponentNotReady;  // an internet game's opponent marked not ready
  std::function<bool()> ExhibitionFromTwoFolders;  // the exhibition's teams came from two leagues
  // The report pipeline's shared ReportLines table (entry 0 unused, then one
  // entry per line it holds); the box score mail reads the report into it.
  std::function<std::vector<std::string>&()> ReportLines;
};
GameOverHooks& GameOverLinks();

// The mail commands' flags (Post().Mail).
MailFlags& Mailed();

// Members of the league's address book who qualify, in slot order: in use,
// the flag (automatic reports or statistician) set, an address longer than
// 6 characters and a name longer than 2.
std::vector<std::string> QualifyingAddresses(bool statisticians);
// The game's label: visitors' city, goals, a blank, home city, goals.
std::string GameLabel();

class QVGAMEDONE : public ui::Form {
 public:
  QVGAMEDONE();

  ui::ControlArray<ui::Label> TeamLabel{*this, "TeamLabel"};
  ui::ControlArray<ui::Label> PointsLabel{*this, "PointsLabel"};
  ui::Label Label1{*this, "Label1"};
  ui::ControlArray<ui::Label> StarLabel{*this, "StarLabel"};
  ui::ControlArray<ui::Image> StarPicture{*this, "StarPicture"};
  ui::CommandButton Command1{*this, "Command1"};
  ui::CommandButton Command2{*this, "Command2"};
  ui::CommandButton Command3{*this, "Command3"};
  ui::CommandButton PlayByPlayCommand{*this, "PlayByPlayCommand"};
  ui::Frame EmailFrame{*this, "EmailFrame"};
  ui::CommandButton SendBoxScoreCommand{EmailFrame, "SendBoxScoreCommand"};
  ui::CommandButton StatisticianCommand{EmailFrame, "StatisticianCommand"};
  ui::Shape Shape1{*this, "Shape1"};

  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void PlayByPlayCommand_Click();
  void SendBoxScoreCommand_Click();
  void StatisticianCommand_Click();

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  void ShowStar(int k);
  void MailFailed(ui::CommandButton& pressed);
  bool leaving_ = false;
};

// Shows the window modally for the game just posted.
void ShowGameOver();
// Closes the window shown, without its OK (a new game of the other computer
// takes its place).
void HideGameOver();

}  // namespace postgame
