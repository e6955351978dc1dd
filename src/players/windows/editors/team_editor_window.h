// The team editor QVMODIFYTEAM: names, coach, arena, time zone, anthem,
// real record, kind, base year and strength of schedule of one team (or, in
// league scope, of any team picked in its list). Kind, base year, strength,
// colours and pictures act on the tables at once; the text boxes are stored
// by a commit ("&Ok", the team switch, a tab change, "Assign Wav"), each its
// own way. "&Cancel" stores no box.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "league/player_record.h"
#include "league/program_state.h"
#include "league/team_file.h"
#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace players {

class QVMODIFYTEAM : public ui::Form {
 public:
  QVMODIFYTEAM();
  void DisplayTeam();

  ui::ListBox TeamList{*this, "TeamList"};
  ui::Frame NamesFrame{*this, "NamesFrame"};
  ui::TextBox CITYText{NamesFrame, "CITYText"};
  ui::TextBox NicknameText{NamesFrame, "NicknameText"};
  ui::TextBox AbbrevText{NamesFrame, "AbbrevText"};
  ui::ControlArray<ui::TextBox> AkaText{NamesFrame, "AkaText"};  // 1..3
  ui::TextBox COACHText{NamesFrame, "COACHText"};
  ui::TextBox EmailText{NamesFrame, "EmailText"};
  ui::TextBox ARENAText{NamesFrame, "ARENAText"};
  ui::ControlArray<ui::Label> NameLabel{NamesFrame, "NameLabel"};  // 1..8
  ui::Label TimeZoneLabel{*this, "TimeZoneLabel"};
  ui::ComboBox TimeZoneList{*this, "TimeZoneList"};
  ui::Label AnthemLabel{*this, "AnthemLabel"};
  ui::ComboBox AnthemList{*this, "AnthemList"};
  ui::Frame RecordFrame{*this, "RecordFrame"};
  ui::TextBox WinText{RecordFrame, "WinText"};
  ui::TextBox LossText{RecordFrame, "LossText"};
  ui::TextBox TieText{RecordFrame, "TieText"};
  ui::TextBox OverTimeLossText{RecordFrame, "OverTimeLossText"};
  ui::ControlArray<ui::Label> RecordLabel{RecordFrame, "RecordLabel"};  // 1..4
  ui::Frame KindFrame{*this, "KindFrame"};
  ui::ControlArray<ui::OptionButton> TeamOption{KindFrame, "TeamOption"};  // 1..3
  ui::Frame YearFrame{*this, "YearFrame"};
  ui::ListBox YearList{YearFrame, "YearList"};
  ui::CommandButton YEARCommand{YearFrame, "YEARCommand"};
  ui::Label SkedCaption{*this, "SkedCaption"};
  ui::ScrollBar SkedScroll{*this, "SkedScroll"};
  ui::Label SkedLabel{*this, "SkedLabel"};
  // Logo and goal song.
  ui::Frame TeamLogoFrame{*this, "TeamLogoFrame"};
  ui::FileList File1{TeamLogoFrame, "File1"};
  ui::Image LOGOImage{TeamLogoFrame, "LOGOImage"};
  ui::CommandButton Command3{TeamLogoFrame, "Command3"};  // Assign Logo
  ui::CommandButton Command6{TeamLogoFrame, "Command6"};  // Delete Logo
  ui::Frame HomeGoalWavFrame{*this, "HomeGoalWavFrame"};
  ui::FileList WavFileList{HomeGoalWavFrame, "WavFileList"};
  ui::CommandButton AssignWavCommand{HomeGoalWavFrame, "AssignWavCommand"};
  ui::CommandButton DeleteWavCommand{HomeGoalWavFrame, "DeleteWavCommand"};
  // Rinks, uniforms, coach and arena: tabs 0 "Horizontal", 1 "Vertical",
  // 2 "Road-Uni", 3 "Home-Uni", 4 "Coach", 5 "Arena".
  ui::Frame GraphicsFrame{*this, "GraphicsFrame"};
  ui::TabControl IceImageTab{*this, "IceImageTab", 6};
  ui::ControlArray<ui::FileList> CourtFileList{IceImageTab, "CourtFileList"};  // 0..1
  ui::ControlArray<ui::CommandButton> Command4{IceImageTab, "Command4"};       // Assign Ice Graphic
  ui::ControlArray<ui::CommandButton> Command5{IceImageTab, "Command5"};       // Delete Ice Graphic
  ui::ControlArray<ui::Image> CourtImage{IceImageTab, "CourtImage"};
  ui::ControlArray<ui::FileList> UniformFileList{IceImageTab, "UniformFileList"};  // 1..2
  ui::ControlArray<ui::CommandButton> AssignUniformCommand{IceImageTab, "AssignUniformCommand"};
  ui::ControlArray<ui::CommandButton> DeleteUniformCommand{IceImageTab, "DeleteUniformCommand"};
  ui::ControlArray<ui::Image> UniformImage{IceImageTab, "UniformImage"};
  ui::FileList File2{IceImageTab, "File2"};
  ui::CommandButton AssignCoachPhotoCommand{IceImageTab, "AssignCoachPhotoCommand"};
  ui::CommandButton DeleteCoachPhotoCommand{IceImageTab, "DeleteCoachPhotoCommand"};
  ui::Image CoachImage{IceImageTab, "CoachImage"};
  ui::FileList ArenaFileList{IceImageTab, "ArenaFileList"};
  ui::CommandButton AssignArenaCommand{IceImageTab, "AssignArenaCommand"};
  ui::CommandButton DeleteArenaCommand{IceImageTab, "DeleteArenaCommand"};
  ui::Image ArenaImage{IceImageTab, "ArenaImage"};
  // Colours.
  ui::Frame ColourFrame{*this, "ColourFrame"};
  ui::Label TeamLabel{ColourFrame, "TeamLabel"};
  ui::Label RoadTeamLabel{ColourFrame, "RoadTeamLabel"};
  ui::Label ThirdLabel{ColourFrame, "ThirdLabel"};
  ui::CommandButton FOREGROUNDCommand{ColourFrame, "FOREGROUNDCommand"};
  ui::CommandButton BACKGROUNDCommand2{ColourFrame, "BACKGROUNDCommand2"};
  ui::CommandButton RoadForegroundCommand{ColourFrame, "RoadForegroundCommand"};
  ui::CommandButton RoadBackgroundCommand{ColourFrame, "RoadBackgroundCommand"};
  ui::CommandButton Command7{ColourFrame, "Command7"};  // Third Color
  ui::ColourDialog CommonDialog1{*this, "CommonDialog1"};
  ui::CommandButton Command1{*this, "Command1"};  // &Ok
  ui::CommandButton Command2{*this, "Command2"};  // &Cancel

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void LayOut();
  bool HasTeam() const;
  league::TeamRecord& Team();
  enum class Commit { Ok, TeamSwitch, TabChange, AssignWav };
  // Stores the boxes into the team shown, as the commit stores them.
  void CommitBoxes(Commit commit);
  void TeamList_Click();
  void IceImageTab_Click();
  void TeamOption_Click(int index);
  void YEARCommand_Click();
  void SkedScroll_Change();
  void Command1_Click();
  void Command2_Click();
  void AssignWavCommand_Click();
  void ChooseColour(league::Long league::TeamRecord::*field, long from);
  void DisplayLogoImage();
  void LayOutPictures();
  void DisplayPictures();
  static std::string DefaultRinkPicture(int tab);
  static std::string PictureName(const std::string& stored);
  void ShowColours();
  // TeamEditorScope "LEAGUE": any team of the list may be shown.
  bool LeagueScope() const;

  // One picture of the graphics tabs: its list, commands, image, folder and field.
  struct TeamPicture {
    int tab;
    ui::FileList* list;
    ui::CommandButton* assign;
    ui::CommandButton* remove;
    ui::Image* image;
    std::string league::ProgramState::*folder;
    std::string (*get)(const league::TeamRecord&);
    void (*set)(league::TeamRecord&, const std::string&);
  };
  std::vector<TeamPicture> pictures_;
  std::vector<int> listed_;
  bool displaying_ = false;
};

// The goal song's stored name for a chosen file: ".wav" (any case) taken
// off, then refused ("") when it is longer than the field's 40 characters
// or not a bare file name.
std::string GoalSongName(const std::string& fileName);

// Reads a real-record box: its leading number, 0 without one; none for a
// negative number or one a byte cannot hold (the field stays as it was).
int RealRecordValue(const std::string& text);

}  // namespace players
