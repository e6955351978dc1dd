// The game film list QVGameFilmsList and the film viewer QVFILM.
#pragma once

#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace gamesetup {

// Lists the films of the league folder. File1_DblClick loads the chosen one and opens the viewer
// over this window.
class QVGameFilmsList : public ui::Form {
 public:
  QVGameFilmsList();
  ui::FileList File1{*this, "File1"};
  ui::Label Label1{*this, "Label1"};
  ui::Label Label2{*this, "Label2"};
  ui::CommandButton Command1{*this, "Command1"};
  void File1_DblClick();

 protected:
  void Form_Activate() override;
};

// Shows one play at a time from the table in Films(), which must be loaded before the window is
// shown.
class QVFILM : public ui::Form {
 public:
  QVFILM();
  // The commentary printed on the window.
  ui::Label PrintedText{*this, "PrintedText"};
  // Has to stay declared before the labels below: members are initialised in order of declaration,
  // and these labels take the picture box as their parent.
  ui::PictureBox Picture1{*this, "Picture1"};
  ui::ControlArray<ui::Label> TeamLabel{Picture1, "TeamLabel"};
  ui::ControlArray<ui::Label> TeamScore{Picture1, "TeamScore"};
  ui::Label QuarterLabel{Picture1, "QuarterLabel"};
  ui::Label ClockLabel{Picture1, "ClockLabel"};
  ui::Label PlayLabel{Picture1, "PlayLabel"};
  ui::ScrollBar HScroll{*this, "HScroll"};
  ui::CommandButton FirstPlayCommand{*this, "FirstPlayCommand"};
  ui::CommandButton PreviousPlayCommand{*this, "PreviousPlayCommand"};
  ui::CommandButton NextPlayCommand{*this, "NextPlayCommand"};
  ui::CommandButton LastPlayCommand{*this, "LastPlayCommand"};
  ui::CommandButton Command1{*this, "Command1"};
  // Counts from 1. HScroll_Change copies it from the bar, and ShowPlay corrects values below 1.
  int CurrentPlay = 1;
  void ShowPlay();
  void HScroll_Change();

 protected:
  void Form_Load() override;
  void Form_Activate() override;
};

QVGameFilmsList& FilmListWindow();
QVFILM& FilmViewer();
void ShowGameFilms();
void ResetFilmWindows();

}  // namespace gamesetup
