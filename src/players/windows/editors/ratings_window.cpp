/*
 * Collects league and team averages and a choice of ratings, then generates those ratings for the
 * team in hand from its real-life statistics. Form_Activate fills the season's averages and
 * computes figures_, which GenerateData_Click needs, so activation has to come first. The boxes'
 * text is the only store of the averages: handlers read it afresh, and the two shots buttons just
 * write new text into it. A run validates the averages, calculates, applies the rating file, keeps
 * its notes and hides the window. The functions at the end hand out the window from one static
 * slot.
 */
#include "players/windows/editors/ratings_window.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "league/era_file.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/team_file.h"
#include "teams/loader/game_weights.h"
#include "teams/team_slots.h"
#include "ui/grid.h"
#include "ui/host.h"
#include "ui/number_text.h"

namespace playerwindows {

namespace {

constexpr long Black = 0;
constexpr long Red = 255;
// Problems of the rating file shown after a run; the rest are counted.
constexpr std::size_t ProblemsShown = 10;

// A number written out in full, as the boxes show it (90.5, 82).
std::string Written(double v) {
  // The shortest text that reads back as the same double is at most 24 characters, so 32 are
  // enough. to_chars writes no terminator, hence the string is built from the two pointers.
  char buf[32];
  const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
  return std::string(buf, end);
}

// A number to `decimals` places, halves away from zero as the patterns show
// them (89.45 gives 89.5, whatever its binary form).
std::string Formatted(const char* pattern, double v, int decimals) {
  // "%04.1f": zeros in front up to the pattern's width.
  std::string s = ui::FormatFixed(v, decimals);
  // Only a pattern such as "%04.1f" has a zero in second place; it gives width 4 and turns 5.5
  // into "05.5". "%.1f" gives width 0 and no padding. The decimals come from the argument and not
  // from the pattern, so the two must agree.
  const std::size_t width = pattern[1] == '0' ? static_cast<std::size_t>(pattern[2] - '0') : 0;
  while (s.size() < width) s.insert(s[0] == '-' ? 1 : 0, "0");
  return s;
}

void Place(ui::Label& label, const std::string& caption, double left, double top, double width) {
  label.SetCaption(caption);
  label.SetBackStyle(ui::vbTransparent);
  label.Move(left, top, width, 255);
}

}  // namespace

Qvratings::Qvratings() : Form("Qvratings") {
  SetCaption("Generate Default Player Data");
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 9840, 6660);

  Frame1.SetCaption("League/Team Averages");
  Frame1.Move(120, 120, 9360, 2880);
  Place(Label8, "League", 3000, 300, 780);
  Place(Label9, "Team", 3900, 300, 780);
  Place(Label2, "Shots" + std::string(49, '.'), 120, 630, 2820);
  Place(Label1, "Shots Allowed.....", 120, 1020, 2820);
  LeagueShotsText.Move(3000, 585, 780, 315);
  TeamShotsText.Move(3900, 585, 780, 315);
  TeamShotsAllowedText.Move(3900, 975, 780, 315);
  // Form_Activate does not fill these three boxes, so 30 stands until the user types or, for the
  // team's two, a shots button replaces it.
  for (ui::TextBox* box : {&LeagueShotsText, &TeamShotsText, &TeamShotsAllowedText}) box->SetText("30");
  Command4.SetCaption("Get Team Shot Totals From Individual Stats");
  Command4.Move(4860, 540, 4320, 420);
  GetShotsFromGoalies.SetCaption("Estimate Team Shots Allowed From Goalie Ratings");
  GetShotsFromGoalies.Move(4860, 1020, 4320, 420);

  struct Boxed {
    ui::Label& label;
    ui::TextBox& box;
    const char* caption;
    const char* text;
    double left, top;
  };
  // These texts show only until Form_Activate puts in the season's values; they remain when the
  // current team number is not valid.
  const Boxed boxed[] = {
      {GoalperGLabel, GoalperGText, "Goals/GP", "5.57", 120, 1560},
      {ASTperGoalLabel, ASTperGoalText, "Assists/Goal", "1.65", 120, 1950},
      {SeasonLengthLabel, SeasonLengthText, "Season Length", "82", 120, 2340},
      {PIMperGLabel, PIMperGText, "PIM/GP", "27.91", 2520, 1560},
      {SavePctLabel, SavePctText, "Save %", "90", 2520, 1950},
  };
  for (const Boxed& b : boxed) {
    Place(b.label, b.caption, b.left, b.top + 45, 1260);
    b.box.Move(b.left + 1320, b.top, 900, 315);
    b.box.SetText(b.text);
  }
  Place(AverageTeamGoalieText, "Average Goalie: 0.0", 4860, 1605, 3120);
  Place(EstSavePercentLabel, "Est. Save%: 00.0%", 4860, 1995, 3120);

  Frame2.SetCaption("Generate Ratings");
  Frame2.Move(120, 3120, 9360, 2040);
  // Matched by index with RatingChecks(), so a change of order or number in one list must be made
  // in the other too.
  const char* captions[] = {"Defense",     "Offense",    "Passing",      "Scoring",      "Skating", "Sportsmanship",
                            "Hit,BkS,TkA", "Durability", "Penalty Shot", "Penalty Kill", "Faceoff", "Goalie"};
  const std::vector<ui::CheckBox*> checks = RatingChecks();
  for (std::size_t i = 0; i < checks.size(); ++i) {
    checks[i]->SetCaption(captions[i]);
    checks[i]->SetValue(ui::vbChecked);
    // Fills columns of four from top to bottom. The integer division comes before the cast: i = 5
    // is column 1, row 1, so left is 2400 and top is 750.
    checks[i]->Move(240 + static_cast<double>(i / 4) * 2160, 360 + static_cast<double>(i % 4) * 390, 1740, 300);
  }
  Command2.SetCaption("Select All");
  Command2.Move(7440, 420, 1680, 420);
  Command3.SetCaption("Unselect All");
  Command3.Move(7440, 960, 1680, 420);

  GenerateData.SetCaption("&Generate Data");
  GenerateData.Move(5940, 5400, 1680, 480);
  Command1.SetCaption("&Cancel");
  Command1.SetCancel(true);
  Command1.Move(7800, 5400, 1680, 480);
  Shape1.SetFillStyle(ui::vbFSTransparent);
  Shape1.SetBackStyle(ui::vbTransparent);
  Shape1.SetBorderWidth(3);
  Shape1.Move(30, 30, 9540, 5970);

  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  Command3.Click = [this] { Command3_Click(); };
  Command4.Click = [this] { Command4_Click(); };
  GenerateData.Click = [this] { GenerateData_Click(); };
  GetShotsFromGoalies.Click = [this] { GetShotsFromGoalies_Click(); };
  TeamShotsAllowedText.Change = [this] { TeamShotsAllowedText_Change(); };
}

// The order sets both the layout and the pairing with the captions in the constructor.
// GenerateData_Click reads each box by name and does not depend on it.
std::vector<ui::CheckBox*> Qvratings::RatingChecks() {
  return {&DefenseCheck,    &OffenseCheck,    &PassingCheck,     &ScoringCheck,     &SkatingCheck, &SportsmanshipCheck,
          &HitsBksTkACheck, &DurabilityCheck, &PenaltyShotCheck, &PenaltyKillCheck, &FaceoffCheck, &GoalieCheck};
}

void Qvratings::Form_Load() {
  // A missing picture leaves the window without one.
  SetPicture(RatingsWindowLinks().BackgroundPicture);
}

// Builds a new view of the team on each call, with the weights and penalty rates as they are at
// that moment. Players are held by address, so ratings written through the view reach the team in
// memory. Entry i is always roster slot i + 1.
players::RatingTeam Qvratings::TeamInHand() const {
  const league::ProgramState& p = league::Program();
  players::RatingTeam team;
  team.CurrentTeam = p.CurrentTeam;
  const int side = p.SideSlot;
  // An invalid side gives a team without slots, so the loops over its slots have nothing to do.
  if (side < 0 || side > 2) return team;
  for (int slot = 1; slot <= 50; ++slot)
    team.Slots.push_back({&teams::SlotPlayer(side, slot),
                          teams::Weights().PlayerWeight(slot, side, league::StatSetReal),
                          teams::Weights().PenaltyMinutesPer60(slot, side, league::StatSetReal)});
  return team;
}

void Qvratings::Form_Activate() {
  const int team = league::Program().CurrentTeam;
  if (league::IsTeamNumber(team)) {
    const league::TeamRecord& t = league::Teams().LeagueTeams[team];
    // A team without a kind is treated as a pro team, which also avoids reading the first
    // character of an empty string.
    const char kind = t.Kind.str().empty() ? league::TeamKindPro : t.Kind.str()[0];
    // The lambda states its reference return type because a deduced one would copy the whole era
    // record on each call.
    const players::RatingAverages a = players::DefaultAverages(
        t.SeasonYear, kind, [](int y) -> const league::EraRecord& { return league::EraRow(y); });
    SeasonLengthText.SetText(Written(a.SeasonLength));
    SavePctText.SetText(Written(a.SavePct));
    // The two rates are rounded to two places for display, while the others are written in full.
    // As Boxes() reads the text back, a run uses the rounded value: 5.567 counts as 5.57.
    GoalperGText.SetText(Formatted("%.2f", a.GoalsPerGame, 2));
    PIMperGText.SetText(Written(a.PimPerGame));
    ASTperGoalText.SetText(Formatted("%.2f", a.AssistsPerGoal, 2));
    Shape1.SetBorderColor(t.HomeBackColor);
  }
  // Taken once per activation, before a run changes the players. Later edits in the boxes do not
  // alter it.
  figures_ = players::ComputeTeamFigures(TeamInHand());
}

players::RatingAverages Qvratings::Boxes() const {
  players::RatingAverages a;
  a.LeagueShots = ui::LeadingNumber(LeagueShotsText.Text());
  a.TeamShots = ui::LeadingNumber(TeamShotsText.Text());
  a.TeamShotsAllowed = ui::LeadingNumber(TeamShotsAllowedText.Text());
  a.GoalsPerGame = ui::LeadingNumber(GoalperGText.Text());
  a.AssistsPerGoal = ui::LeadingNumber(ASTperGoalText.Text());
  a.SeasonLength = ui::LeadingNumber(SeasonLengthText.Text());
  a.PimPerGame = ui::LeadingNumber(PIMperGText.Text());
  a.SavePct = ui::LeadingNumber(SavePctText.Text());
  return a;
}

void Qvratings::Command1_Click() { Hide(); }

void Qvratings::Command2_Click() {
  for (ui::CheckBox* c : RatingChecks()) c->SetValue(ui::vbChecked);
}

void Qvratings::Command3_Click() {
  for (ui::CheckBox* c : RatingChecks()) c->SetValue(ui::vbUnchecked);
}

// The two totals are handled separately: when one gives no result per game, its box keeps its text
// and the other can still be filled.
void Qvratings::Command4_Click() {
  const players::TeamShotTotals t = players::CountTeamShots(TeamInHand());
  const double games = ui::LeadingNumber(SeasonLengthText.Text());
  if (const auto allowed = players::ShotsPerGame(t.ShotsAllowed, games))
    TeamShotsAllowedText.SetText(Written(*allowed));
  if (const auto shots = players::ShotsPerGame(t.Shots, games)) TeamShotsText.SetText(Written(*shots));
}

void Qvratings::GenerateData_Click() {
  const players::RatingAverages a = Boxes();
  // An empty message means the averages are acceptable. Otherwise nothing has been changed yet,
  // and the window stays open with the boxes as typed.
  if (const std::string message = players::ValidateAverages(a); !message.empty()) {
    ui::MsgBox(message, ui::vbOKOnly);
    return;
  }
  auto on = [](const ui::CheckBox& c) { return c.Value() == ui::vbChecked; };
  players::RatingChoices c;
  c.Defense = on(DefenseCheck);
  c.Offense = on(OffenseCheck);
  c.Passing = on(PassingCheck);
  c.Scoring = on(ScoringCheck);
  c.Skating = on(SkatingCheck);
  c.Sportsmanship = on(SportsmanshipCheck);
  c.HitsBlocksTakeaways = on(HitsBksTkACheck);
  c.Durability = on(DurabilityCheck);
  c.PenaltyShot = on(PenaltyShotCheck);
  c.PenaltyKill = on(PenaltyKillCheck);
  c.Faceoff = on(FaceoffCheck);
  c.Goalie = on(GoalieCheck);
  players::RatingTeam team = TeamInHand();
  // The calculation must run before the rating file is applied to the same team, so that the
  // file's values have the last word. Both get the same choices.
  players::RunRatings(team, figures_, a, c);

  const players::RatingFile file = players::ReadRatingFile(league::ProgramFile(players::RatingFileName));
  std::vector<std::string> notes;
  players::ApplyRatingFile(team, file, c, notes);
  const int side = league::Program().SideSlot;
  // notes runs parallel to team.Slots, so index i belongs to roster slot i + 1. Slots that are not
  // of this team keep the notes they had.
  for (std::size_t i = 0; i < team.Slots.size(); ++i)
    if (team.OfTeam(team.Slots[i]))
      players::RatingNotes().DatabaseRatingNotes(side, static_cast<int>(i) + 1) = notes[i];
  // Skipped lines do not stop the run; by now the ratings are in the records. With 13 problems the
  // text lists 10 and ends with "... and 3 more."
  if (!file.Problems.empty()) {
    std::string text = "Some lines of " + std::string(players::RatingFileName) + " were skipped:\n";
    for (std::size_t i = 0; i < file.Problems.size() && i < ProblemsShown; ++i) text += "\n" + file.Problems[i];
    if (file.Problems.size() > ProblemsShown)
      text += "\n... and " + std::to_string(file.Problems.size() - ProblemsShown) + " more.";
    ui::MsgBox(text, ui::vbOKOnly + ui::vbExclamation, "Generate Default Player Data");
  }
  Hide();
}

void Qvratings::GetShotsFromGoalies_Click() {
  const auto e = players::EstimateShotsAllowed(TeamInHand(), ui::LeadingNumber(SavePctText.Text()),
                                               ui::LeadingNumber(SeasonLengthText.Text()));
  if (!e) return;  // no goalie games or no season length: nothing to estimate from
  AverageTeamGoalieText.SetCaption("Average Goalie: " + Formatted("%.1f", e->AverageGoalie, 1));
  // Padded to match the "00.0%" the label starts with: 7.5 would show as 07.5%.
  EstSavePercentLabel.SetCaption("Est. Save%: " + Formatted("%04.1f", e->EstimatedSavePct, 1) + "%");
  TeamShotsAllowedText.SetText(Formatted("%04.1f", e->ShotsAllowed, 1));
  // The estimate shows in red until the user edits the box.
  TeamShotsAllowedText.SetForeColor(Red);
}

// Text set by Command4_Click comes through here as well, so shots counted from the statistics show
// in black.
void Qvratings::TeamShotsAllowedText_Change() { TeamShotsAllowedText.SetForeColor(Black); }

// Created at the first call and the same object from then on. It lives apart from the window, so
// links set before the window exists, or before ResetRatingsWindow, remain in force.
RatingsWindowHooks& RatingsWindowLinks() {
  static RatingsWindowHooks hooks;
  return hooks;
}

namespace {
// A static inside the function is built at first use, so the slot does not depend on the order in
// which other globals are initialized.
ui::FormSlot<Qvratings>& Slot() {
  static ui::FormSlot<Qvratings> slot;
  return slot;
}
}  // namespace

Qvratings& RatingsWindow() { return Slot()(); }
void ResetRatingsWindow() { Slot().Reset(); }
void ShowRatingsWindow() { RatingsWindow().Show(ui::vbModal); }

}  // namespace playerwindows
