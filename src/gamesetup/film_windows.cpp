/*
 * Lets the user pick a film of the league folder and step through its plays. A double-click in the
 * list loads the file into the shared table Films() and, if that succeeds, opens the viewer. The
 * viewer holds only a play number and reads the table at each showing. Its play buttons just move
 * the scroll bar, whose Change handler sets the play number and draws the play. Both windows sit
 * in static slots and are reached through FilmListWindow and FilmViewer.
 */
#include "gamesetup/film_windows.h"

#include "gamesetup/film_file.h"
#include "league/program_state.h"
#include "league/record.h"
#include "ui/host.h"
#include "ui/window_looks.h"

namespace gamesetup {

QVGameFilmsList::QVGameFilmsList() : Form("QVGameFilmsList") {
  SetCaption("Game Films");
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 6000, 6600);
  Label2.Move(240, 120, 5400, 255);
  File1.SetFontName("Courier New");
  File1.SetPattern("*.flm*");
  File1.Move(240, 480, 5400, 4800);
  File1.DblClick = [this] { File1_DblClick(); };
  Label1.SetCaption("Double-click to view game.");
  Label1.Move(240, 5400, 3600, 255);
  Command1.SetCaption("Ok");
  Command1.SetCancel(true);
  Command1.Move(4440, 5400, 1200, 375);
  Command1.Click = [this] { Hide(); };
}

// The folder is taken at each activation rather than in the constructor, so the list follows a
// change of LeagueFolder.
void QVGameFilmsList::Form_Activate() {
  File1.SetPath(league::Program().LeagueFolder);
  Label2.SetCaption("Games in " + league::Program().LeagueFolder);
}

void QVGameFilmsList::File1_DblClick() {
  std::string message;
  // With no file selected the name is empty, which LoadFilmFile refuses with a message of its own.
  // The viewer opens only after a successful load.
  if (!LoadFilmFile(File1.FileName(), message)) {
    ui::MsgBox(message, ui::vbOKOnly + ui::vbExclamation, "Game Films");
    return;
  }
  if (Films().Cut)
    ui::MsgBox("This film holds more than " + std::to_string(postgame::MaxFilmFrames) + " plays; the first " +
                   std::to_string(postgame::MaxFilmFrames) + " are shown.",
               ui::vbOKOnly + ui::vbInformation, "Game Films");
  FilmViewer().Show(ui::vbModal);
}

QVFILM::QVFILM() : Form("QVFILM") {
  SetCaption("Game Film");
  Move(0, 0, 9600, 8400);
  Picture1.Move(240, 120, 9000, 1320);
  Picture1.SetBackColor(0);
  for (int side = 1; side <= 2; ++side) {
    ui::Label& name = TeamLabel.Add(side);
    name.Move(120, 120 + (side - 1) * 420, 3000, 360);
    ui::Label& score = TeamScore.Add(side);
    score.Move(3240, 120 + (side - 1) * 420, 720, 360);
    for (ui::Label* l : {&name, &score}) {
      l->SetFontSize(12);
      l->SetFontBold(true);
      l->SetForeColor(ui::RGB(255, 255, 0));
      l->SetBackColor(0);
    }
  }
  for (ui::Label* l : {&QuarterLabel, &ClockLabel, &PlayLabel}) {
    l->SetForeColor(ui::RGB(255, 255, 255));
    l->SetBackColor(0);
    l->SetFontSize(10);
  }
  QuarterLabel.Move(4320, 120, 720, 360);
  ClockLabel.Move(5160, 120, 1200, 360);
  PlayLabel.Move(4320, 600, 3000, 360);
  PrintedText.SetFontName("Courier New");
  PrintedText.Move(240, 1560, 9000, 5040);
  PrintedText.SetBackStyle(0);
  HScroll.Move(240, 6720, 9000, 255);
  // The bar starts at 0, one below the first play; ShowPlay turns 0 into play 1. The maximum of 1
  // holds until Form_Activate sets it from the film.
  HScroll.SetMin(0);
  HScroll.SetMax(1);
  HScroll.Change = [this] { HScroll_Change(); };
  struct B {
    ui::CommandButton& b;
    const char* caption;
  } buttons[] = {{FirstPlayCommand, "&First Play"},
                 {PreviousPlayCommand, "&Previous Play"},
                 {NextPlayCommand, "&Next Play"},
                 {LastPlayCommand, "&Last Play"},
                 {Command1, "&Cancel"}};
  // The table holds references, so the loop sets up the window's own buttons. Their left edges run
  // from 240 in steps of 1830, which leaves 120 between buttons.
  for (int i = 0; i < 5; ++i) {
    buttons[i].b.SetCaption(buttons[i].caption);
    buttons[i].b.Move(240 + i * 1830, 7140, 1710, 420);
  }
  Command1.SetCancel(true);
  // The handlers below set only the bar and leave CurrentPlay and the drawing to HScroll_Change,
  // so bar and shown play move together.
  FirstPlayCommand.Click = [this] { HScroll.SetValue(std::min(1, HScroll.Max())); };
  LastPlayCommand.Click = [this] { HScroll.SetValue(Films().FilmFrameCount); };
  NextPlayCommand.Click = [this] {
    if (CurrentPlay < HScroll.Max()) HScroll.SetValue(HScroll.Value() + 1);
  };
  PreviousPlayCommand.Click = [this] {
    if (HScroll.Value() > 0) HScroll.SetValue(HScroll.Value() - 1);
  };
  Command1.Click = [this] { Hide(); };
}

void QVFILM::Form_Load() { ui::TakeBackground(*this); }

// Starts the film in Films() at play 1, whatever play the viewer showed before. The bar's maximum
// is set before its value and is at least 1, so that value 1 is in range even for an empty film.
void QVFILM::Form_Activate() {
  PrintedText.SetCaption("");
  CurrentPlay = 1;
  HScroll.SetMax(std::max(Films().FilmFrameCount, 1));
  // Change reports a changed value, so a bar already at 1 would not redraw and the new film's
  // first play has to be drawn directly.
  if (HScroll.Value() != 1) HScroll.SetValue(1); else ShowPlay();
}

void QVFILM::HScroll_Change() {
  CurrentPlay = HScroll.Value();
  ShowPlay();
}

// Draws play CurrentPlay from Films(), first bringing a number below 1 up to 1. In an empty film
// that 1 is already past the count of 0, so the labels are cleared and the table is not indexed.
void QVFILM::ShowPlay() {
  const FilmState& f = Films();
  if (CurrentPlay < 1) CurrentPlay = 1;
  // An empty film shows no play at all, never one of an earlier film.
  if (CurrentPlay > f.FilmFrameCount) {
    PrintedText.SetCaption(f.FilmFrameCount == 0 ? "\n\n\n\n  This film holds no plays." : "");
    for (int side = 1; side <= 2; ++side) {
      TeamLabel[side].SetCaption("");
      TeamScore[side].SetCaption("");
    }
    QuarterLabel.SetCaption("");
    ClockLabel.SetCaption("");
    PlayLabel.SetCaption(league::NumberText(0) + " of " + league::NumberText(f.FilmFrameCount));
    return;
  }
  // Plays count from 1 and the vector from 0: play 120 is element 119.
  const FilmPlay& p = f.GameFilm[static_cast<std::size_t>(CurrentPlay - 1)];
  // Four blank lines come first, then each commentary line set in by two spaces.
  std::string text = " \n \n \n \n";
  for (const std::string& line : p.Lines) text += "  " + line + "\n";
  PrintedText.SetCaption(text);
  TeamLabel[1].SetCaption(p.Visitor);
  TeamLabel[2].SetCaption(p.Home);
  TeamScore[1].SetCaption(std::to_string(p.VisitorGoals));
  TeamScore[2].SetCaption(std::to_string(p.HomeGoals));
  QuarterLabel.SetCaption(std::to_string(p.Period));
  ClockLabel.SetCaption(FilmClockText(p.SecondsLeft));
  PlayLabel.SetCaption(league::NumberText(CurrentPlay) + " of " + league::NumberText(f.FilmFrameCount));
}

namespace {
struct FilmSlots {
  ui::FormSlot<QVGameFilmsList> list;
  ui::FormSlot<QVFILM> viewer;
};
// The slots are created at the first call and shared by the accessors and ResetFilmWindows.
FilmSlots& Slots() {
  static FilmSlots s;
  return s;
}
}  // namespace

QVGameFilmsList& FilmListWindow() { return Slots().list(); }
QVFILM& FilmViewer() { return Slots().viewer(); }
void ShowGameFilms() { FilmListWindow().Show(ui::vbModal); }

// Resets both windows as well as the table they read, so references obtained earlier from
// FilmListWindow or FilmViewer should not be kept across this call.
void ResetFilmWindows() {
  Slots().list.Reset();
  Slots().viewer.Reset();
  Films() = FilmState{};
}

}  // namespace gamesetup
