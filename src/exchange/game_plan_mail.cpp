/*
 * Lets the user mail the current team's game plan to one member of the league's address book.
 * Activating the window loads the book and fills the list; a double-click asks for confirmation
 * and hands the chosen member to the mailing function, which writes the coach file, zips it and
 * sends the zip. Failures to write, zip or send come back as a text for the window to show. The
 * book has to be loaded before members are looked up.
 */
#include "exchange/game_plan_mail.h"

#include "league/address_book_file.h"
#include "league/game_plan.h"
#include "league/program_state.h"
#include "league/team_file.h"
#include "platform/mail.h"
#include "teams/coach_export.h"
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

bool MailGamePlan(int team, int sideSlot, int member, std::string& error) {
  if (!league::IsTeamNumber(team) || member < 1 || member > 50) {
    error = "No team or no member was chosen.";
    return false;
  }
  const league::ProgramState& p = league::Program();
  teams::BuildExportCoach(team, sideSlot);
  const std::string coach = teams::CoachFileName(league::Teams().LeagueTeams[team].City.str());
  const std::filesystem::path coachPath = league::LeagueFile(coach);
  // The last four characters, the extension, are cut before the ending is added: Boston.coa
  // becomes Boston Coach.zip.
  const std::filesystem::path zipPath =
      league::ToPath(p.LeagueFolder) / (coach.substr(0, coach.size() - 4) + " Coach.zip");
  // The order matters: the zip is made from the coach file just written, and the mail attaches
  // that zip. An exception at one step skips the later ones and becomes the error text; files
  // already written stay in the league folder.
  try {
    league::WriteCoachFile(coachPath, league::GamePlans(team));
    platform::TheZipper().ZipOneFile(zipPath, coachPath);
    platform::MailMessage m;
    m.Subject = coach + " gameplan file.";
    m.Body = "Attached please find the following .coa file in zipped format:\r\n" + coach + " ";
    m.Recipients = {league::Trim(Book().MemberEmail[member].str())};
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

// Runs at each activation, so the list is cleared first or the names would appear twice. The book
// is loaded before the recipients are picked from it.
void QVEMAILGAMEPLAN::Form_Activate() {
  league::LoadAddressBook();
  List1.Clear();
  // Row n of the list belongs to listed_[n]. With members 2 and 7 on offer, row 1 stands for
  // member 7, so both must be filled in the same order.
  listed_ = GamePlanRecipients();
  for (int k : listed_) List1.AddItem(league::Trim(Book().MemberName[k].str()));
}

void QVEMAILGAMEPLAN::List1_DblClick() {
  const int line = List1.ListIndex();
  if (line < 0 || line >= static_cast<int>(listed_.size())) return;
  const int member = listed_[static_cast<std::size_t>(line)];
  const league::ProgramState& p = league::Program();
  const std::string city = league::Trim(league::Teams().LeagueTeams[p.CurrentTeam].City.str());
  const std::string name = league::Trim(Book().MemberName[member].str());
  const std::string ask = "Send the " + city + " game plan to " + name + " <" +
                          league::Trim(Book().MemberEmail[member].str()) + ">?";
  // Any answer but Yes returns before a file is written.
  if (ui::MsgBox(ask, ui::vbYesNo | ui::vbQuestion, "Email Gameplan") != ui::vbYes) return;
  SetMousePointer(ui::vbHourglass);
  std::string error;
  const bool sent = MailGamePlan(p.CurrentTeam, p.SideSlot, member, error);
  // Restored before either message box, so success and failure both end with the normal pointer.
  SetMousePointer(ui::vbDefault);
  if (!sent) {
    // The window stays open after a failure, so another try can be made; only success hides it.
    ui::MsgBox(error, ui::vbOKOnly | ui::vbCritical, "Email Gameplan");
    return;
  }
  const std::string done = city + " gameplan sent to " + name;
  ui::MsgBox(done, ui::vbOKOnly, done);
  Hide();
}

void ShowEmailGamePlan() {
  QVEMAILGAMEPLAN window;
  // The form is a local object, so it has to be shown modally: it is destroyed when this function
  // returns.
  window.Show(ui::vbModal);
}

}  // namespace exchange
