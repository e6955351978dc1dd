// The default player data generator Qvratings ("Generate Default Player
// Data"): rates the players of the team in hand (CurrentTeam, loaded in
// team slot SideSlot) from their real-life statistics, by league and team
// averages the user can adjust, then applies the rating file of the
// program folder. It changes the records in memory only: the window that
// loaded the team saves them.
#pragma once

#include <string>
#include <vector>

#include "players/default_ratings.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace playerwindows {

class Qvratings : public ui::Form {
 public:
  Qvratings();

  ui::Frame Frame1{*this, "Frame1"};  // "League/Team Averages"
  ui::Label Label8{Frame1, "Label8"};
  ui::Label Label9{Frame1, "Label9"};
  ui::Label Label1{Frame1, "Label1"};
  ui::Label Label2{Frame1, "Label2"};
  ui::TextBox LeagueShotsText{Frame1, "LeagueShotsText"};
  ui::TextBox TeamShotsAllowedText{Frame1, "TeamShotsAllowedText"};
  ui::TextBox TeamShotsText{Frame1, "TeamShotsText"};
  ui::Label GoalperGLabel{Frame1, "GoalperGLabel"};
  ui::TextBox GoalperGText{Frame1, "GoalperGText"};
  ui::Label ASTperGoalLabel{Frame1, "ASTperGoalLabel"};
  ui::TextBox ASTperGoalText{Frame1, "ASTperGoalText"};
  ui::Label SeasonLengthLabel{Frame1, "SeasonLengthLabel"};
  ui::TextBox SeasonLengthText{Frame1, "SeasonLengthText"};
  ui::Label PIMperGLabel{Frame1, "PIMperGLabel"};
  ui::TextBox PIMperGText{Frame1, "PIMperGText"};
  ui::Label SavePctLabel{Frame1, "SavePctLabel"};
  ui::TextBox SavePctText{Frame1, "SavePctText"};
  ui::Label AverageTeamGoalieText{Frame1, "AverageTeamGoalieText"};
  ui::Label EstSavePercentLabel{Frame1, "EstSavePercentLabel"};
  ui::CommandButton Command4{Frame1, "Command4"};
  ui::CommandButton GetShotsFromGoalies{Frame1, "GetShotsFromGoalies"};

  ui::Frame Frame2{*this, "Frame2"};  // "Generate Ratings"
  ui::CheckBox DefenseCheck{Frame2, "DefenseCheck"};
  ui::CheckBox OffenseCheck{Frame2, "OffenseCheck"};
  ui::CheckBox PassingCheck{Frame2, "PassingCheck"};
  ui::CheckBox ScoringCheck{Frame2, "ScoringCheck"};
  ui::CheckBox SkatingCheck{Frame2, "SkatingCheck"};
  ui::CheckBox SportsmanshipCheck{Frame2, "SportsmanshipCheck"};
  ui::CheckBox HitsBksTkACheck{Frame2, "HitsBksTkACheck"};
  ui::CheckBox DurabilityCheck{Frame2, "DurabilityCheck"};
  ui::CheckBox PenaltyShotCheck{Frame2, "PenaltyShotCheck"};
  ui::CheckBox PenaltyKillCheck{Frame2, "PenaltyKillCheck"};
  ui::CheckBox FaceoffCheck{Frame2, "FaceoffCheck"};
  ui::CheckBox GoalieCheck{Frame2, "GoalieCheck"};
  ui::CommandButton Command2{Frame2, "Command2"};
  ui::CommandButton Command3{Frame2, "Command3"};

  ui::CommandButton GenerateData{*this, "GenerateData"};
  ui::CommandButton Command1{*this, "Command1"};
  ui::Shape Shape1{*this, "Shape1"};

  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void GenerateData_Click();
  void GetShotsFromGoalies_Click();
  void TeamShotsAllowedText_Change();

  // The twelve check boxes in the order a run calls their procedures.
  std::vector<ui::CheckBox*> RatingChecks();

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  players::RatingTeam TeamInHand() const;
  players::RatingAverages Boxes() const;
  players::TeamFigures figures_;
};

// What the generator takes from the program around it.
struct RatingsWindowHooks {
  std::string BackgroundPicture;  // the main window's picture
};
RatingsWindowHooks& RatingsWindowLinks();

Qvratings& RatingsWindow();
void ResetRatingsWindow();
// Shows the generator modally over the team in hand.
void ShowRatingsWindow();

}  // namespace playerwindows
