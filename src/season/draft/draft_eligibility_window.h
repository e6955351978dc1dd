// The draft eligibility window QvDraftEligibility ("Set Draft Eligibility"):
// the rules' four ranges that a pool player must lie within to be drafted.
#pragma once

#include "ui/controls.h"
#include "ui/form.h"

namespace season {

class QvDraftEligibility : public ui::Form {
 public:
  QvDraftEligibility();

  ui::Frame Frame1{*this, "Frame1"};
  ui::TextBox YearMinText{Frame1, "YearMinText"};
  ui::TextBox YearMaxText{Frame1, "YearMaxText"};
  ui::TextBox AgeMinText{Frame1, "AgeMinText"};
  ui::TextBox AgeMaxText{Frame1, "AgeMaxText"};
  ui::TextBox GMinText{Frame1, "GMinText"};
  ui::TextBox GMaxText{Frame1, "GMaxText"};
  ui::TextBox MMinText{Frame1, "MMinText"};
  ui::TextBox MMaxText{Frame1, "MMaxText"};
  ui::Label MinLabel{Frame1, "MinLabel"};
  ui::Label MaxLabel{Frame1, "MaxLabel"};
  ui::Label YearLabel{Frame1, "YearLabel"};
  ui::Label AgeLabel{Frame1, "AgeLabel"};
  ui::Label GamesLabel{Frame1, "GamesLabel"};
  ui::Label ToiLabel{Frame1, "ToiLabel"};
  ui::CommandButton Command1{*this, "Command1"};

  // Shows the ranges of the rules in memory.
  void ShowRanges();
  // Reads, repairs and saves the ranges, then hides.
  void Command1_Click();

 protected:
  void Form_Activate() override;
};

void ShowDraftEligibility();

}  // namespace season
