/*
 * Shows the four draft eligibility ranges as typed text and writes them back to the rules record.
 * Each activation fills the eight boxes from the rules in memory, so text that was never confirmed
 * is replaced at the next showing. Ok is the way back: it parses every box, repairs the ranges as
 * pairs, hands the rules to the save and hides.
 */
#include "season/draft/draft_eligibility_window.h"

#include <string>

#include "league/league_lock.h"
#include "league/rules_file.h"
#include "season/draft/draft.h"

namespace season {

QvDraftEligibility::QvDraftEligibility() : Form("QvDraftEligibility") {
  SetCaption("Set Draft Eligibility");
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 4200, 3660);
  Frame1.SetCaption("Set Player Eligibility Range");
  Frame1.Move(120, 120, 3840, 2400);
  MinLabel.SetCaption("Min");
  MaxLabel.SetCaption("Max");
  MinLabel.Move(1320, 300, 1080, 255);
  MaxLabel.Move(2520, 300, 1080, 255);
  ui::Label* rows[] = {&YearLabel, &AgeLabel, &GamesLabel, &ToiLabel};
  const char* captions[] = {"Year", "Age", "Games", "TOI"};
  ui::TextBox* mins[] = {&YearMinText, &AgeMinText, &GMinText, &MMinText};
  ui::TextBox* maxes[] = {&YearMaxText, &AgeMaxText, &GMaxText, &MMaxText};
  for (int r = 0; r < 4; ++r) {
    rows[r]->SetCaption(captions[r]);
    rows[r]->Move(120, 660 + r * 420, 1080, 255);
    mins[r]->Move(1320, 600 + r * 420, 1080, 315);
    maxes[r]->Move(2520, 600 + r * 420, 1080, 315);
  }
  Command1.SetCaption("Ok");
  Command1.Move(2760, 2640, 1200, 420);
  Command1.Click = [this] { Command1_Click(); };
}

void QvDraftEligibility::Form_Activate() { ShowRanges(); }

void QvDraftEligibility::ShowRanges() {
  const league::RulesRecord& r = league::Rules();
  YearMinText.SetText(std::to_string(r.DraftYearMin));
  YearMaxText.SetText(std::to_string(r.DraftYearMax));
  AgeMinText.SetText(std::to_string(r.DraftAgeMin));
  AgeMaxText.SetText(std::to_string(r.DraftAgeMax));
  GMinText.SetText(std::to_string(r.DraftGamesMin));
  GMaxText.SetText(std::to_string(r.DraftGamesMax));
  MMinText.SetText(std::to_string(r.DraftMinutesMin));
  MMaxText.SetText(std::to_string(r.DraftMinutesMax));
}

void QvDraftEligibility::Command1_Click() {
  league::RulesRecord& r = league::Rules();
  // EligibilityNumber takes the leading number and rounds half to even, so "18.5" is stored as 18
  // and an empty box as 0.
  auto read = [](const ui::TextBox& box) { return static_cast<league::Integer>(EligibilityNumber(box.Text())); };
  r.DraftYearMin = read(YearMinText);
  r.DraftYearMax = read(YearMaxText);
  r.DraftAgeMin = read(AgeMinText);
  r.DraftAgeMax = read(AgeMaxText);
  r.DraftGamesMin = read(GMinText);
  r.DraftGamesMax = read(GMaxText);
  r.DraftMinutesMin = read(MMinText);
  r.DraftMinutesMax = read(MMaxText);
  // The repair compares both ends of a range, so it follows the last read: games typed as 30 to 20
  // are stored as 0 to 20.
  RepairEligibility(r);
  // The rules in memory already hold the new ranges here, whatever the save does.
  league::SaveUnlessLookOnly([] { league::SaveRules(); });
  Hide();
}

void ShowDraftEligibility() {
  QvDraftEligibility window;
  window.Show(ui::vbModal);
}

}  // namespace season
