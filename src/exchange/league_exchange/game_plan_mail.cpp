/*
 * Mails a team's game plan as a zipped coach file, with two windows leading up to it.
 * ShowEmailGamePlan first shows the opponent chooser and then the recipient list, where a
 * double-click hands the current team and side slot from the program state to MailGamePlan. The
 * recipients come from the address book in memory, which the recipient window loads when it is
 * activated.
 */
#include "exchange/league_exchange/game_plan_mail.h"

#include "league/address_book_file.h"
#include "league/game_plan.h"
#include "league/program_state.h"
#include "league/team_file.h"
#include "platform/mail.h"
#include "teams/roster/coach_export.h"
#include "ui/host.h"

namespace exchange {

namespace {

const league::AddressBookRecord& Book() { return league::AddressBooks().AddressBook[1]; }

}  // namespace

std::vector<int> GamePlanRecipients() {
  std::vector<int> slots;
  for (int k = 1; k <= 50; ++k)
    if (Book().MemberInUse[k] == 1 && league::Trim(Book().MemberEmail[k].str()).size() > 6 &&
        !league::Trim(Book().MemberName[k].str()).empty())
      slots.push_back(k);
  return slots;
}

std::string GamePlanMailText(const std::string& coachFile) {
  return "Attached please find the following .coa file in zipped format:\r\n" + coachFile + " ";
}

// The address book must be loaded before the call, as it is not read from its file here. On
// failure the reason is left in error, which success does not touch.
bool MailGamePlan(int team, int sideSlot, int member, std::string& error) {
  if (!league::IsTeamNumber(team) || member < 1 || member > 50) {
    error = "No team or no member was chosen.";
    return false;
  }
  const league::ProgramState& p = league::Program();
  teams::BuildExportCoach(team, sideSlot);
  const std::string coach = teams::CoachFileName(league::Teams().LeagueTeams[team].City.str());
  // Both files are named as the message names them: a city's leading blank
  // stays in the name.
  const std::filesystem::path folder = league::ToPath(p.LeagueFolder);
  const std::filesystem::path coachPath = folder / coach;
  // Cuts the four characters of the extension: "Boston.coa" becomes "Boston Coach.zip".
  const std::filesystem::path zipPath = folder / (coach.substr(0, coach.size() - 4) + " Coach.zip");
  // Each step needs the file made by the one before: the coach file is written, then zipped, then
  // the zip is attached. An exception from any of them becomes the error text. Neither file is
  // deleted here afterwards.
  try {
    league::WriteCoachFile(coachPath, league::GamePlans(team));
    platform::TheZipper().ZipOneFile(zipPath, coachPath);
    platform::MailMessage m;
    m.Subject = coach + " gameplan file.";
    m.Body = GamePlanMailText(coach);
    m.Recipients = {league::RTrim(Book().MemberEmail[member].str())};
    m.Attachment = zipPath.string();
    platform::TheMailer().Send(m);
  } catch (const std::exception& e) {
    error = "The game plan was not sent: " + std::string(e.what());
    return false;
  }
  return true;
}

QVEMAILGAMEPLAN::QVEMAILGAMEPLAN() : Form("QVEMAILGAMEPLAN") {
  SetCaption("Email Gameplan");
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 5700, 5800);
  Label1.SetCaption("Double-click recipient name to send .coa file.");
  Label1.Move(120, 120, 5040, 285);
  List1.Move(120, 480, 5040, 3900);
  List1.DblClick = [this] { List1_DblClick(); };
  Command1.SetCaption("&Cancel");
  Command1.SetCancel(true);
  Command1.Move(3360, 4500, 1800, 420);
  Command1.Click = [this] { Hide(); };
}

void QVEMAILGAMEPLAN::Form_Activate() {
  league::LoadAddressBook();
  List1.Clear();
  // The list box is filled from listed_ in the same order, so a line's index leads straight to the
  // member slot. Both must be refilled together.
  listed_ = GamePlanRecipients();
  for (int k : listed_) List1.AddItem(league::Trim(Book().MemberName[k].str()));
}

void QVEMAILGAMEPLAN::List1_DblClick() {
  const int line = List1.ListIndex();
  // A double-click with no line selected ends here, before the index is used.
  if (line < 0 || line >= static_cast<int>(listed_.size())) return;
  SetMousePointer(ui::vbHourglass);
  const int member = listed_[static_cast<std::size_t>(line)];
  const std::string name = league::Trim(Book().MemberName[member].str());
  const league::ProgramState& p = league::Program();
  std::string error;
  // After a failure the window stays open, so another try can be made; only a successful send
  // hides it.
  if (!MailGamePlan(p.CurrentTeam, p.SideSlot, member, error)) {
    SetMousePointer(ui::vbDefault);
    ui::MsgBox(error, ui::vbOKOnly | ui::vbCritical, "Email Gameplan");
    return;
  }
  const std::string city = league::Trim(league::Teams().LeagueTeams[p.CurrentTeam].City.str());
  const std::string done = city + " gameplan sent to " + name;
  ui::MsgBox(done, ui::vbOKOnly, done);
  SetMousePointer(ui::vbDefault);
  Hide();
}

QvGamePlanTeamChoose::QvGamePlanTeamChoose() : Form("QvGamePlanTeamChoose") {
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 4200, 6360);
  TeamList.Move(120, 120, 3720, 5100);
  TeamList.DblClick = [this] { TeamList_DblClick(); };
  Command1.SetCaption("Cancel");
  Command1.SetCancel(true);
  Command1.Move(2040, 5340, 1800, 420);
  Command1.Click = [this] { Hide(); };
}

void QvGamePlanTeamChoose::Form_Load() {
  // The number as text keeps the blank it gets when not negative.
  const int number = teams::GamePlanNumber();
  // Number 3 gives "Number 3", while -1 gives "Number-1" without a blank.
  SetCaption("Choose Opponent For Game Plan Number" + std::string(number >= 0 ? " " : "") + std::to_string(number));
}

void QvGamePlanTeamChoose::Form_Activate() {
  // Element 0 stands for the "No specific team" line, so list line k and ListedTeams_[k] always
  // belong together.
  ListedTeams_.assign(1, 0);
  for (int t = 1; t <= league::MaxTeams; ++t)
    if (league::Teams().LeagueTeams[t].InUse == 1) ListedTeams_.push_back(t);
  const auto city = [](int t) { return league::Teams().LeagueTeams[t].City.str(); };
  // Sorts by the city text as stored, blanks included, and starts at 1 to leave element 0 in its
  // place.
  for (std::size_t i = 1; i < ListedTeams_.size(); ++i)
    for (std::size_t j = i; j < ListedTeams_.size(); ++j)
      if (city(ListedTeams_[i]) > city(ListedTeams_[j])) std::swap(ListedTeams_[i], ListedTeams_[j]);
  TeamList.Clear();
  TeamList.AddItem("No specific team");
  for (std::size_t k = 1; k < ListedTeams_.size(); ++k) TeamList.AddItem(city(ListedTeams_[k]));
}

void QvGamePlanTeamChoose::TeamList_DblClick() {
  const int line = TeamList.ListIndex();
  if (line < 0 || line >= static_cast<int>(ListedTeams_.size())) return;
  const int team = ListedTeams_[static_cast<std::size_t>(line)];
  if (line > 0 && team == league::Program().CurrentTeam) {
    ui::MsgBox("Please choose a different team!", ui::vbOKOnly, "Please choose a different team!");
    return;
  }
  Hide();
}

void ShowEmailGamePlan() {
  // The opponent the plan is meant for is asked first; the choice is kept
  // nowhere, and the send then goes as the e-mail window makes it.
  {
    // The inner block destroys the chooser before the mail window is built. Cancelling it merely
    // hides it, so the mail window follows in either case.
    QvGamePlanTeamChoose chooser;
    chooser.Show(ui::vbModal);
  }
  QVEMAILGAMEPLAN window;
  window.Show(ui::vbModal);
}

}  // namespace exchange
