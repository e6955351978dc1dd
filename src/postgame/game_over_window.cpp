/*
 * Runs the modal window shown after a game: final score, three stars, report commands and two mail
 * commands. ShowGameOver puts the form up, each activation refreshes stars, scores and mail
 * buttons, and Command1_Click reloads league data and clears the game flags on leaving. The report
 * commands write a text, set ReportKind and call the viewer through GameOverLinks, whose hooks may
 * be unset. The mail commands rely on what earlier steps left behind: the report text file,
 * BoxFileName and the flags in Post().
 */
#include "league/file_door.h"
#include "postgame/game_over_window.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/game_state.h"
#include "engine/screen_port.h"
#include "league/address_book_file.h"
#include "league/halted_game.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/stock_pictures.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "platform/mail.h"
#include "postgame/box_file.h"
#include "postgame/box_score_text.h"
#include "postgame/box_store.h"
#include "postgame/game_reports.h"
#include "postgame/postgame_state.h"
#include "teams/team_slots.h"
#include "ui/host.h"
#include "ui/window_looks.h"

using namespace std::string_view_literals;

namespace postgame {

namespace {

using league::Trim;

constexpr const char* kUnableToSend = "Unable to send boxscore!";


// The winner of a shootout gets one goal on top of the goals of play; 3 - side is the other side.
// At 2 to 2 with shootout goals 1 and 0 the window shows 3 and 2, while GameLabel still says 2 and
// 2.
int ShownScore(int side) {
  const engine::GameState& g = engine::Game();
  int score = g.Goals[side];
  if (g.ShootoutRound > 1 && g.ShootoutGoals[3 - side] < g.ShootoutGoals[side]) ++score;
  return score;
}

// Judges the name alone, not the file. The ending counts in either case, and the trimmed name
// needs six characters: "a.jpg" fails, "ab.jpg" passes.
bool UsablePhotoName(const std::string& field) {
  const std::string name = Trim(field);
  const std::string upper = league::UpperCase(name);
  const bool picture = upper.ends_with(".JPG") || upper.ends_with(".BMP") || upper.ends_with(".GIF") ||
                       upper.ends_with(".WMF") || upper.ends_with(".JPEG");
  if (!picture || name.size() < 6 || field.empty()) return false;
  // Taken from the untrimmed field, so a leading blank refuses the name; so does a leading 0, as
  // the digits start at 1.
  const char first = field[0];
  const bool letterOrDigit = std::isalpha(static_cast<unsigned char>(first)) || (first >= '1' && first <= '9');
  // Without a "/" the name stays one file of the photo folder.
  return letterOrDigit && name.find('/') == std::string::npos;
}

void ShowReport() {
  if (GameOverLinks().ShowReport) GameOverLinks().ShowReport();
}

// Reads the report text file line by line into the shared ReportLines from
// entry 1 and returns the count read; ReportLineCount stays the viewer's.
// A missing file, or more lines than the table holds, is an error.
int ReadReportFileIntoLines(std::vector<std::string>& table) {
  league::DoorStream in(league::LeagueFile("VZ.txt"));
  if (!in) throw platform::MailError("no report text file");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const int most = static_cast<int>(table.size()) - 1;
  int count = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    // A line ends at "\r\n", "\r" or "\n", and empty lines keep their entry: "A\r\n\r\nB" fills
    // entries 1 to 3 with "A", "" and "B". A line end closing the file adds no further entry.
    std::size_t end = text.find_first_of("\r\n", at);
    if (end == std::string::npos) end = text.size();
    if (count >= most) throw platform::MailError("report text file too long");
    table[++count] = text.substr(at, end - at);
    at = end;
    if (at < text.size() && text[at] == '\r') ++at;
    if (at < text.size() && text[at] == '\n') ++at;
  }
  return count;
}

}  // namespace

GameOverHooks& GameOverLinks() {
  static GameOverHooks hooks;
  return hooks;
}

MailFlags& Mailed() { return Post().Mail; }

// The address book must be loaded beforehand, as both mail commands do. An entry counts when it is
// in use, carries the wanted flag, and has a trimmed address of at least 7 and a trimmed name of
// at least 3 characters. The result is empty when no one qualifies.
std::vector<std::string> QualifyingAddresses(bool statisticians) {
  std::vector<std::string> to;
  const league::AddressBookRecord& book = league::AddressBooks().AddressBook[1];
  for (int k = 1; k <= 50; ++k) {
    const bool flag = statisticians ? book.LeagueStatistician[k] == 1 : book.AutoReport[k] == 1;
    const std::string address = Trim(book.MemberEmail[k].str());
    if (book.MemberInUse[k] == 1 && flag && address.size() > 6 && Trim(book.MemberName[k].str()).size() > 2)
      to.push_back(league::RTrim(book.MemberEmail[k].str()));
  }
  return to;
}

// Side 1 first, with the goals of play, as in "Northport 3 Lakeside 2". It is both a mail subject
// and the stem of the exported files, so a change here renames those too.
std::string GameLabel() {
  const engine::GameState& g = engine::Game();
  return league::RTrim(TeamOfSide(1).City.str()) + league::NumberText(g.Goals[1]) + " " +
         league::RTrim(TeamOfSide(2).City.str()) + league::NumberText(g.Goals[2]);
}

// Lays out the controls and ties the buttons to their handlers; the game's data comes in
// Form_Activate. Control arrays count from 1, and an element must be added before it is used.
QVGAMEDONE::QVGAMEDONE() : Form("QVGAMEDONE") {
  SetCaption("Game Finished");
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 7800, 5520);
  for (int side = 1; side <= 2; ++side) {
    TeamLabel.Add(side).Move(240, 240 + 480 * (side - 1), 3600, 405);
    PointsLabel.Add(side).Move(3960, 240 + 480 * (side - 1), 900, 405);
    TeamLabel[side].SetFontBold(true);
    PointsLabel[side].SetFontBold(true);
  }
  Shape1.Move(120, 180, 4860, 1020);
  Label1.Move(240, 1320, 3000, 285);
  Label1.SetCaption("Star Players");
  for (int k = 1; k <= 3; ++k) {
    StarPicture.Add(k).Move(240 + 1560 * (k - 1), 1680, 1000, 1500);
    StarPicture[k].SetStretch(true);
    StarLabel.Add(k).Move(240 + 1560 * (k - 1), 3240, 1440, 285);
  }
  Command1.SetCaption("&Ok");
  Command1.SetDefault(true);
  Command1.Move(5280, 240, 2160, 420);
  Command2.SetCaption("&Box");
  Command2.Move(5280, 780, 2160, 420);
  Command3.SetCaption("Summary");
  Command3.Move(5280, 1320, 2160, 420);
  PlayByPlayCommand.SetCaption("Play-By-Play");
  PlayByPlayCommand.Move(5280, 1860, 2160, 420);
  EmailFrame.SetCaption("Email Options");
  EmailFrame.Move(240, 3720, 7200, 1200);
  SendBoxScoreCommand.SetCaption("Send Box To League Members");
  SendBoxScoreCommand.Move(120, 360, 3360, 600);
  StatisticianCommand.SetCaption("Send Game Data To League Statistician");
  StatisticianCommand.Move(3600, 360, 3480, 600);
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  Command3.Click = [this] { Command3_Click(); };
  PlayByPlayCommand.Click = [this] { PlayByPlayCommand_Click(); };
  SendBoxScoreCommand.Click = [this] { SendBoxScoreCommand_Click(); };
  StatisticianCommand.Click = [this] { StatisticianCommand_Click(); };
}

// ShowStar leaves its label untouched when a star has no valid player, so the labels have to start
// out blank.
void QVGAMEDONE::Form_Load() {
  ui::TakeBackground(*this);
  for (int side = 1; side <= 2; ++side) {
    TeamLabel[side].SetCaption("");
    PointsLabel[side].SetCaption("");
  }
  for (int k = 1; k <= 3; ++k) StarLabel[k].SetCaption("");
}

// Tries the player's own photo first, then the generic picture. The picture's visibility carries
// the result between the two steps: it is hidden first and shown once the photo has loaded, so
// finding it still hidden further down means the generic one is needed.
void QVGAMEDONE::ShowStar(int k) {
  StarPicture[k].SetWidth(StarPicture[k].Height() * 0.666);
  const PostgameState& p = Post();
  const int side = p.StarSide[k], slot = p.StarSlot[k];
  // A side or slot out of range must not be used to look up a player; the star then keeps its
  // caption and picture.
  if (side < 1 || slot < 1 || side > 2 || slot > 50) return;
  league::PlayerRecord& pl = teams::Slots().GamePlayers(side, slot);
  StarLabel[k].SetCaption(Trim(pl.LastName.str()));
  StarPicture[k].SetVisible(false);
  const std::string name = pl.PhotoFile.str();
  // For "Lee" and "Al" the default is "Lee_Al.jpg". The part before the ending is cut to 26
  // characters, which makes 30 at most.
  if (!UsablePhotoName(name)) {
    // The default name goes into the record in memory; a later activation
    // judges it, this one shows the silhouette.
    pl.PhotoFile = Trim(Trim(Trim(pl.LastName.str()) + "_" + Trim(pl.FirstName.str())).substr(0, 26)) + ".jpg";
  } else {
    std::error_code ec;
    std::filesystem::path photo = league::ToPath(league::Program().PhotoFolder) / Trim(name);
    // On an error file_size returns the largest value, which would pass the test for 20 bytes, so
    // ec is checked after it.
    if (std::filesystem::is_regular_file(photo, ec) && std::filesystem::file_size(photo, ec) >= 20 && !ec) {
      try {
        StarPicture[k].SetPicture(ui::LoadPicture(photo.string()));
        StarPicture[k].SetVisible(true);
      } catch (const std::exception&) {
        StarPicture[k].SetVisible(false);
      }
    }
  }
  // Flag 5 is asked before flag 4, and a player with neither gets element 1. A missing generic
  // file gives an empty picture name.
  if (!StarPicture[k].Visible()) {
    // The generic goalie, defenceman or skater of the program folder.
    const int element = pl.PositionFlags[5] == 1 ? 5 : pl.PositionFlags[4] == 1 ? 4 : 1;
    std::error_code ec;
    const std::filesystem::path generic = league::ToPath(league::Program().ProgramFolder) / league::GenericPictureName(element);
    StarPicture[k].SetPicture(std::filesystem::is_regular_file(generic, ec) ? generic.string() : "");
    StarPicture[k].SetVisible(true);
  }
}

void QVGAMEDONE::Form_Activate() {
  league::ProgramState& prog = league::Program();
  prog.NewsStale = "Y";
  // The photo folder ends with its separator ("/" here).
  const std::string folder = Trim(prog.PhotoFolder);
  if (!folder.ends_with('/') && !folder.ends_with('\\')) prog.PhotoFolder = folder + "/";
  for (int k = 1; k <= 3; ++k) ShowStar(k);
  const bool mailable = prog.InternetClient != "Y"sv && prog.GameType != "E"sv;
  EmailFrame.SetEnabled(mailable);
  // The flag outlives the window, so a mail command already used stays off when the window is
  // activated again.
  SendBoxScoreCommand.SetEnabled(mailable && Mailed().BoxScoreMailed != 1);
  StatisticianCommand.SetEnabled(mailable && Mailed().StatisticianMailed != 1);
  prog.GameEndWordA = 1;
  if (prog.InternetClient == "Y"sv) {
    prog.GameScreenShown = "N";
    engine::Game().GameOver = "N";
  }
  if (GameOverLinks().OpponentNotReady) GameOverLinks().OpponentNotReady();
  for (int side = 1; side <= 2; ++side) {
    const league::TeamRecord& team = TeamOfSide(side);
    TeamLabel[side].SetCaption(" " + league::RTrim(team.City.str()));
    for (ui::Label* l : {&TeamLabel[side], &PointsLabel[side]}) {
      l->SetForeColor(team.HomeForeColor);
      l->SetBackColor(team.HomeBackColor);
    }
    std::string score = "  " + std::to_string(ShownScore(side));
    // Keeps the last four characters: 3 gives "  3", 12 gives "  12", and 100 loses one blank to
    // become " 100".
    PointsLabel[side].SetCaption(score.substr(score.size() > 4 ? score.size() - 4 : 0));
  }
  engine::Screen().ShowFinalScore();
}

// Leaves game mode. The teams in memory are replaced by those on file, and GameModeEnded is called
// after the flags are cleared, so its code sees the game as ended.
void QVGAMEDONE::Command1_Click() {
  league::ProgramState& prog = league::Program();
  if (GameOverLinks().OpponentNotReady) GameOverLinks().OpponentNotReady();
  league::LoadTeams();
  prog.NewsStale = "Y";
  // An exhibition of two leagues' teams: back to the active league.
  if (prog.GameType == "E"sv && GameOverLinks().ExhibitionFromTwoFolders && GameOverLinks().ExhibitionFromTwoFolders()) {
    // Setup first, then the teams again: the load above ran before the setup was read back.
    league::LoadSetup();
    league::LoadTeams();
  }
  prog.GameInProgress = "N";
  prog.InternetClient = "N";
  if (GameOverLinks().GameModeEnded) GameOverLinks().GameModeEnded();
  // Set before Hide so that closing by the title bar does not run this handler a second time.
  leaving_ = true;
  Hide();
}

// Closing by the title bar leaves game mode exactly as "&Ok" does.
void QVGAMEDONE::Form_QueryUnload(int& /*cancel*/, int unloadMode) {
  if (unloadMode == ui::vbFormControlMenu && !leaving_) Command1_Click();
}

void QVGAMEDONE::Command2_Click() {
  // The text first, so that the stored box holds this game's box score.
  WriteBoxScoreText();
  // The name stays set afterwards, so a later StatisticianCommand_Click reads and sends the box
  // under this name.
  league::Program().BoxFileName = "BOX-EX.box";
  SaveBoxScore(league::Program().BoxFileName);
  league::Program().ReportKind = "BOX";
  ShowReport();
}

void QVGAMEDONE::Command3_Click() {
  WriteScoringSummaryText();
  league::Program().ReportKind = "FINEPRINTz";
  ShowReport();
}

void QVGAMEDONE::PlayByPlayCommand_Click() {
  WritePlayByPlayText();
  league::Program().ReportKind = "PLAYBYPLAY";
  ShowReport();
}

// Common end of both mail commands for a caught exception. It resets the pointer whether or not
// the hourglass was set, and turns off just the pressed button. The exception's own text is not
// shown.
void QVGAMEDONE::MailFailed(ui::CommandButton& pressed) {
  ui::MsgBox(kUnableToSend, ui::vbOKOnly, kUnableToSend);
  SetMousePointer(ui::vbDefault);
  pressed.SetEnabled(false);
}

void QVGAMEDONE::SendBoxScoreCommand_Click() {
  try {
    // Once per run of the program, whatever comes of it.
    Mailed().BoxScoreMailed = 1;
    platform::MailMessage m;
    m.Subject = GameLabel();
    // The body is the report text file as it stands: the box score written
    // at posting, or the report a command of this window wrote since.
    if (!GameOverLinks().ReportLines) throw platform::MailError("no report line table");
    std::vector<std::string>& lines = GameOverLinks().ReportLines();
    const int count = ReadReportFileIntoLines(lines);
    for (int i = 1; i <= count; ++i) m.Body += "\r\n" + lines[i];
    league::LoadAddressBook();
    m.Recipients = QualifyingAddresses(false);
    // No pointer to reset on this way out, since the hourglass comes later.
    if (m.Recipients.empty()) return;
    SetMousePointer(ui::vbHourglass);
    m.Body += std::string(12, ' ');
    platform::TheMailer().Send(m);
    SetMousePointer(ui::vbDefault);
    SendBoxScoreCommand.SetEnabled(false);
  } catch (const std::exception&) {
    MailFailed(SendBoxScoreCommand);
  }
}

// Mails the stored box as a zipped export. Recipients, box and label are checked in that order,
// and no export or zip is written until all three pass.
void QVGAMEDONE::StatisticianCommand_Click() {
  try {
    Mailed().StatisticianMailed = 1;
    league::LoadAddressBook();
    const std::vector<std::string> to = QualifyingAddresses(true);
    if (to.empty()) {
      ui::MsgBox("You must specify a statistician in your league address book!");
      return;
    }
    std::string error;
    if (!ReadBoxFile(league::Program().BoxFileName, error, true)) throw platform::MailError(error);
    const std::string label = GameLabel();
    // The cities are league data: a label that is no plain file name is an
    // error of the command.
    if (league::FileNameSafe(label) != label) throw platform::MailError("the game's label is no file name");
    const std::string& stem = label;
    const std::string exportName = stem + ".QVX";
    const std::string zipName = stem + ".zip";
    {
      // Copies records 1 to 4 unchanged. The enclosing block ends both RecordFile objects before
      // the zipper reads the export.
      league::RecordFile in(league::LeagueFile(league::Program().BoxFileName), BoxRecordLength);
      league::RecordFile out(league::LeagueFile(exportName), BoxRecordLength);
      std::vector<league::Byte> record(BoxRecordLength);
      for (long k = 1; k <= 4; ++k) {
        in.GetBytes(k, record.data(), record.size());
        out.PutBytes(k, record.data(), record.size());
      }
    }
    SetMousePointer(ui::vbHourglass);
    platform::TheZipper().ZipOneFile(league::LeagueFile(zipName), league::LeagueFile(exportName));
    platform::MailMessage m;
    m.Subject = label + " .QVX game file";
    m.Body = "Attached please find the following .QVX file in zipped format:\r\n" + label + std::string(4, ' ');
    m.Attachment = league::LeagueFile(zipName).string();
    m.Recipients = to;
    platform::TheMailer().Send(m);
    StatisticianCommand.SetEnabled(false);
    SetMousePointer(ui::vbDefault);
  } catch (const std::exception&) {
    MailFailed(StatisticianCommand);
  }
}

namespace {
// The window now up, or null; ShowGameOver sets it so that HideGameOver can reach a form local to
// another function.
QVGAMEDONE*& Showing() {
  static QVGAMEDONE* window = nullptr;
  return window;
}
}  // namespace

// The form lives in this call, and the modal Show holds it there until the window is left, so the
// pointer is valid only in between. Putting the earlier value back, not null, keeps an outer
// window reachable after a nested one.
void ShowGameOver() {
  QVGAMEDONE window;
  QVGAMEDONE* const before = Showing();
  Showing() = &window;
  window.Show(ui::vbModal);
  Showing() = before;
}

// Takes the window down without Command1_Click: no reload of teams and no change to the game
// flags. Does nothing when no window is up.
void HideGameOver() {
  if (Showing() && Showing()->Visible()) Showing()->Hide();
}

}  // namespace postgame
