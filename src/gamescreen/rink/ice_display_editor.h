// The maker's ice display editor "Display Test Area": five attackers, five
// defenders and the puck placed over an upright rink, labelled and saved as
// one display of "QvDisplay". Its forecheckers list sets the visitors'
// forecheck value of the game state, as the game's displays are tried out
// with it; a save is refused once the table of displays is full.
#pragma once

#include <string>

#include "league/ice_display_file.h"
#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace gamescreen {

// The shooter location of an attacker whose marker stands at (left, top) of
// the editor's rink window: 1 behind the net, 2 screen, 3 in, 4 mid, 5 out.
int ShooterLocationCode(double left, double top);
// The saved-display list's line of a display.
std::string SavedDisplayLine(const league::IceDisplayRecord& d);

class QvaaaaDisplayTestArea : public ui::Form {
 public:
  QvaaaaDisplayTestArea();

  ui::PictureBox IcePicture{*this, "IcePicture"};
  ui::Image IceImage{IcePicture, "IceImage"};
  ui::ControlArray<ui::Label> oLab{IcePicture, "oLab"};
  ui::Shape PuckShape{IcePicture, "PuckShape"};
  ui::Line BehindLine{IcePicture, "BehindLine"};
  ui::Line ScreenLine{IcePicture, "ScreenLine"};
  ui::Line ScreenLine1{IcePicture, "ScreenLine1"};
  ui::Line ScreenLine2{IcePicture, "ScreenLine2"};
  ui::Line InLine{IcePicture, "InLine"};
  ui::Line MidLine{IcePicture, "MidLine"};
  ui::ListBox PlayboxList{*this, "PlayboxList"};
  ui::ListBox IceStatusList{*this, "IceStatusList"};
  ui::ListBox PuckGuyList{*this, "PuckGuyList"};
  ui::ListBox ForecheckersList{*this, "ForecheckersList"};
  ui::ListBox ShotQualityList{*this, "ShotQualityList"};
  ui::ListBox UsageList{*this, "UsageList"};
  ui::Label Label1{*this, "Label1"};
  ui::ListBox SavedDisplayList{*this, "SavedDisplayList"};
  ui::CommandButton SaveDisplayCommand{*this, "SaveDisplayCommand"};
  ui::CommandButton DeleteCommand{*this, "DeleteCommand"};
  ui::CommandButton Command1{*this, "Command1"};

  int OffenseSkaters = 5, DefenseSkaters = 5;
  double DragOffsetX = 0, DragOffsetY = 0;
  int DraggedMarker = 0;
  league::Arr<int, 1, 5> MarkerLocation{};

  void SetLocations();
  void BuildSavedList();
  void PlayboxList_Click();
  void IceStatusList_Click();
  void PuckGuyList_Click();
  void ForecheckersList_Click();
  void oLab_MouseDown(int index, double x, double y);
  void oLab_MouseUp(int index, double x, double y);
  // A marker dropped on the rink image at (x, y) of the image.
  void IceImage_DragDrop(double x, double y);
  void SaveDisplayCommand_Click();
  void SavedDisplayList_Click();
  void DeleteCommand_Click();
  void Command1_Click();

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  double ZoneOffset() const;
};

}  // namespace gamescreen
