/*
 * Builds and runs a modal window that shows one hockey player at a time, with ratings, statistics,
 * pictures and playing time. The player comes either from the copies carried in the context or
 * from a roster slot of the program-wide team slots, and the lookups test for copies first.
 * UseContext must run before the window is shown, because loading and activation read what it
 * stored. Activation fills the lists, picks the colours and prepares the grids, then DisplayPlayer
 * writes the texts. Clicks on the player list or a tab change the selection and draw again, and
 * the edit dialogs work through a pointer into the shown record itself.
 */
#include "league/internet_game.h"
#include "players/windows/card/player_card_window.h"

#include <algorithm>
#include <cmath>

#include "engine/game_state.h"
#include "engine/state_screen.h"
#include "league/labels.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/season_date.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "platform/shell_open.h"
#include "players/windows/card/card_texts.h"
#include "players/windows/card/player_dialogs.h"
#include "teams/lines/ice_time.h"
#include "teams/roster/roster_texts.h"
#include "teams/roster/roster_window.h"
#include "teams/team_slots.h"
#include "ui/host.h"
#include "ui/window_looks.h"

namespace players {

namespace {

using league::PlayerRecord;
using league::Trim;

// Colours are packed with red in the lowest byte, so 255 is pure red and 16777215 (0xFFFFFF) is
// white.
constexpr long kWhite = 16777215, kBlack = 0, kRed = 255;
// These are the zero-based tab positions. The constructor captions the tabs by them and
// DisplayPlayer switches on them, so a reordered tab needs its number changed here.
enum CardTab { StatsTab = 0, GameLogsTab = 1, UsageTab = 2, HistoryTab = 3 };

const league::PictureRule kCardPictureRule{{".BMP", ".JPG", "JPEG", ".GIF"}, 0, 11};

// The player list's entry for a roster slot of the card's team slot; an
// entry outside the slots reads as nobody.
const PlayerRecord& ListedPlayer(int side, int slot) {
  // Static, because the function returns a reference that must outlive the call.
  static const PlayerRecord kNobody;
  // These bounds are wider than ShownTeamSlot's: side 0 and slot 0 are read here, while a player
  // on show needs side 1 or 2 and slot 1 to 51.
  if (side < 0 || side > 2 || slot < 0 || slot > 51) return kNobody;
  return teams::Slots().GamePlayers(side, slot);
}

// Holds the single card of the program. It is empty until PlayerCard first asks for it and becomes
// empty again after ResetPlayerCard.
std::unique_ptr<QVPLAYERCARD>& Slot() {
  static std::unique_ptr<QVPLAYERCARD> card;
  return card;
}

std::string Num(long long v) { return std::to_string(v); }

// False for code 0, for the free agents' entry at MaxTeams + 1 and for anything higher, so it
// guards the places where a logo, a city or team colours are wanted.
bool LeagueTeam(int team) { return team >= 1 && team <= league::MaxTeams; }

// Entries 0 and MaxTeams + 1 exist besides the real teams, and a code outside that span lands on
// the nearer one: -3 reads entry 0. The result is therefore a valid entry but not necessarily the
// team asked for, so callers test LeagueTeam first where that matters.
const league::TeamRecord& TeamOf(int team) {
  return league::Teams().LeagueTeams[std::clamp(team, 0, league::MaxTeams + 1)];
}

// Round to a whole twip, halves to the even number.
int EvenTwips(double v) { return static_cast<int>(std::nearbyint(v)); }

// Values that do not fit the grid are dropped silently, and cells beyond the last value keep their
// old text. A caller that wants a row emptied must pass as many empty strings as there are
// columns.
void FillRow(ui::Grid& grid, int row, const std::vector<std::string>& values, int firstCol = 1) {
  if (row >= grid.Rows()) return;
  for (std::size_t c = 0; c < values.size() && firstCol + static_cast<int>(c) < grid.Cols(); ++c)
    grid.SetTextMatrix(row, firstCol + static_cast<int>(c), values[c]);
}

void ClearRow(ui::Grid& grid, int row, int firstCol = 1) {
  if (row >= grid.Rows()) return;
  for (int c = firstCol; c < grid.Cols(); ++c) grid.SetTextMatrix(row, c, "");
}

// Unlike FillRow this does not check the column count, so the grid needs enough columns before the
// call: fourteen texts from column 1 need SetCols(15).
void Headers(ui::Grid& grid, std::initializer_list<const char*> texts, int firstCol = 1) {
  int c = firstCol;
  for (const char* t : texts) grid.SetTextMatrix(0, c++, t);
}

// The row numbers follow the statistic sets: 1 real, 2 replay, 3 game. Without the real row each
// set moves up by one, which is why ShowStatistics writes the shots of set r into row r - 1.
void SetLabels(ui::Grid& grid, bool withReal) {
  if (withReal) {
    grid.SetTextMatrix(1, 0, "Real");
    grid.SetTextMatrix(2, 0, "Replay");
    grid.SetTextMatrix(3, 0, "Game");
  } else {
    grid.SetTextMatrix(1, 0, "Replay");
    grid.SetTextMatrix(2, 0, "Game");
  }
}

}  // namespace

const league::PictureRule kUniformRule{{".JPG", ".JPE", ".GIF", ".BMP", ".WMF", ".JPEG"}, 6, 50};

// Creates the card on first use. The reference stays good until ResetPlayerCard destroys the card,
// so callers should fetch it again rather than keep it.
QVPLAYERCARD& PlayerCard() {
  if (!Slot()) Slot() = std::make_unique<QVPLAYERCARD>();
  return *Slot();
}

void ResetPlayerCard() { Slot().reset(); }

void InstallPlayerCard() {
  // The context goes in before Show, since the activation picks the player, the team and the
  // colours from it.
  SetPlayerCardWindow([](const CardContext& context) {
    QVPLAYERCARD& card = PlayerCard();
    card.UseContext(context);
    card.Show(ui::vbModal);
  });
}

// Does the work that does not depend on a player: positions in twips, captions and event handlers.
// Anything that varies with the player or team is left to the activation and to DisplayPlayer.
QVPLAYERCARD::QVPLAYERCARD() : Form("QVPLAYERCARD") {
  SetCaption("Player Card");
  SetBorderStyle(ui::vbFixedSingle);
  Move(0, 0, 15300, 10950);

  PlayerLabel.Move(1960, 120, 7800, 420);
  PlayerLabel.SetFontBold(true);
  PlayerLabel.SetFontSize(12);
  NicknameLabel.Move(1960, 560, 4000, 285);
  PositionLabel.Move(1960, 880, 6000, 285);
  YearLabel.Move(1960, 1200, 1300, 285);
  AgeLabel.Move(3700, 1200, 1400, 285);
  HeightWeightLabel.Move(5200, 1200, 1600, 285);
  OriginalTeamLabel.Move(6900, 1200, 900, 285);
  SalaryLabel.Move(1960, 1520, 3000, 285);
  CollegeLabel.Move(5400, 1520, 900, 285);
  InjuryLabel.Move(1960, 1840, 4500, 285);
  GoalieConseqLabel.Move(1960, 2160, 4500, 285);
  EnforcerLabel.Move(6900, 1840, 1200, 285);
  EnforcerLabel.SetCaption(" Enforcer! ");
  EnforcerLabel.SetVisible(false);
  PlayerBorder.Move(100, 100, 1700, 2320);
  PlayerImage.Move(160, 160, 1580, 2200);
  PlayerImage.SetStretch(true);
  // The two elements must be added before they are indexed. Their numbers match the UniformFiles
  // entries read in DisplayUniformImages, and their places are worked out on activation from the
  // logo's.
  UniformImage.Add(1);
  UniformImage.Add(2);
  TeamImage.Move(10900, 200, 1300, 1300);
  TeamImage.SetStretch(true);
  for (int k = 1; k <= 2; ++k) UniformImage[k].SetStretch(true);
  InternetCommand.Move(8400, 2000, 3000, 360);
  InternetCommand.SetCaption("Internet");

  RatingsGrid.Move(12980, 120, 2000, 5200);
  RatingsGrid.SetRows(20);
  RatingsGrid.SetCols(2);
  // No header row here: the twenty ratings occupy rows 0 to 19, as ShowRatings writes them.
  RatingsGrid.SetFixedRows(0);
  RatingsGrid.SetFixedCols(1);
  PlayerList.Move(12980, 5420, 2000, 4300);
  PlayerList.SetToolTipText("Double-click to view player.");
  Command1.SetCaption("&Ok");
  Command1.SetDefault(true);
  Command1.Move(12980, 9860, 2000, 420);

  SSTab1.Move(100, 2500, 12900, 7800);
  SSTab1.SetTabCaption(StatsTab, "Stats");
  SSTab1.SetTabCaption(GameLogsTab, "Game Logs");
  SSTab1.SetTabCaption(UsageTab, "Usage");
  SSTab1.SetTabCaption(HistoryTab, "History");
  LayOutStatsTab();
  // The header is a grid of its own directly above the log: 420 + 285 = 705, the log grid's top.
  // Changing the height here means moving the log as well.
  HeaderGrid.Move(120, 420, 12600, 285);
  HeaderGrid.SetRows(1);
  HeaderGrid.SetFixedCols(0);
  HeaderGrid.SetFixedRows(1);
  GameLogGrid.Move(120, 705, 12600, 6000);
  GameLogGrid.SetFixedCols(0);
  GameLogGrid.SetSelectionMode(ui::flexSelectionByRow);
  Command3.SetCaption("View/Print Game Logs");
  Command3.Move(120, 6850, 2600, 400);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&HeaderGrid, &GameLogGrid, &Command3})
    c->SetContainer(&SSTab1, GameLogsTab);
  LayOutUsageTab();
  LayOutHistoryTab();

  MetricsFrame.SetCaption("Even Strength Possession Metrics");
  MetricsFrame.Move(3000, 3600, 5200, 5200);
  MetricsFrame.SetVisible(false);
  MetricFrameX.SetCaption(" X ");
  MetricFrameX.Move(4850, 60, 285, 285);
  static const char* const kNames[] = {"Goals For (GF)", "Goals Against (GA)", "Team Shooting%", "Team Save%",   "PDO",
                                       "Corsi",          "Corsi - Rel",        "Fenwick",        "Fenwick - Rel"};
  static const char* const kDescriptions[] = {
      "Team goals while on ice.",
      "Opponent goals while on ice.",
      "Team shooting% while on ice.",
      "Team save% while on ice.",
      "Team shooting + save% (Avg=100).",
      "Team SOG+MISS+BLOCK divided by total SOG+MISS+BLOCK of team + opponent (Avg=50).",
      "Corsi relative to team. (Avg=0).",
      "Team SOG+MISS divided by total SOG+MISS of team + opponent (Avg=50).",
      "Fenwick relative to team (Avg=0)."};
  // Each name and description sits under the one before; the first pair's
  // heights space them all.
  constexpr double kNameHeight = 240, kDescriptionHeight = 270;
  // The first pair sits at 360 and 615, the second name at 615 + 270 + 20 = 905, and each later
  // name 535 lower. The ninth description ends at 5165, just inside the frame's height of 5200, so
  // another pair would need a taller frame.
  double top = 360;
  for (int k = 0; k <= 8; ++k) {
    ui::Label& name = MetricsLabel.Add(k);
    name.Move(120, top, 4900, kNameHeight);
    name.SetFontBold(true);
    name.SetCaption(kNames[k]);
    ui::Label& text = MetricDescriptionLabel.Add(k);
    text.Move(120, top + kNameHeight + (k == 0 ? 15 : 5), 4900, kDescriptionHeight);
    text.SetWordWrap(true);
    text.SetCaption(kDescriptions[k]);
    top = text.Top() + kDescriptionHeight + 20;
  }

  // The handlers hold a pointer to this card, so it must stay at one address while the controls
  // live. Slot() keeps it on the heap for that.
  Command1.Click = [this] { Command1_Click(); };
  PlayerList.Click = [this] { PlayerList_Click(); };
  SSTab1.Click = [this] { SSTab1_Click(); };
  GameLogGrid.Click = [this] { GameLogGrid_Click(); };
  HeaderGrid.MouseDown = [this](int button, int, double, double) { HeaderGrid_MouseDown(button); };
  InternetCommand.Click = [this] { InternetCommand_Click(); };
  MetricsInfoLabel.Click = [this] { MetricsInfoLabel_Click(); };
  MetricFrameX.Click = [this] { MetricFrameX_Click(); };
  InjuryLabel.Click = [this] { InjuryLabel_Click(); };
  YearLabel.Click = [this] { YearLabel_Click(); };
  PlayerImage.Click = [this] { PlayerImage_Click(); };
  ViewPrintPlayerReportCommand.Click = [this] { ViewPrintPlayerReportCommand_Click(); };
  Command3.Click = [this] { Command3_Click(); };
  WireUsageHandlers();
}

void QVPLAYERCARD::LayOutStatsTab() {
  // The statistics grids share one table so that size, fixed cells and container are set the same
  // way for each. The widths are starting values: SetGrids computes several of them again from the
  // column widths.
  const struct {
    ui::Grid* grid;
    double left, top, width, height;
    int rows, cols, fixedCols;
  } grids[] = {
      {&Statsgrid, 120, 420, 7425, 1260, 4, 13, 1},   {&StatsGrid2, 120, 1760, 9985, 1260, 4, 15, 1},
      {&STeamsGrid, 120, 3320, 4875, 1260, 4, 7, 1},  {&PenaltiesGrid, 5195, 3320, 4600, 1260, 4, 8, 1},
      {&GoalieGrid, 120, 4660, 8525, 1260, 4, 16, 1}, {&OtherGrid, 120, 6000, 9985, 800, 2, 11, 0},
      {&ShotGrid, 120, 6840, 7000, 960, 3, 6, 1},    {&OnIceMetricsGrid, 10220, 660, 2560, 2400, 9, 2, 1},
  };
  for (const auto& g : grids) {
    g.grid->Move(g.left, g.top, g.width, g.height);
    g.grid->SetRows(g.rows);
    g.grid->SetCols(g.cols);
    // The metrics grid has nine data rows starting at row 0, so a fixed header row would swallow
    // the first metric.
    g.grid->SetFixedRows(g.grid == &OnIceMetricsGrid ? 0 : 1);
    g.grid->SetFixedCols(g.fixedCols);
    g.grid->SetContainer(&SSTab1, StatsTab);
  }
  Label5.SetCaption("Penalties");
  Label5.Move(5195, 3080, 1500, 240);
  MetricsCaption.SetCaption("Advanced Metrics (EV)");
  MetricsCaption.Move(10220, 420, 2200, 240);
  MetricsInfoLabel.SetCaption(" ? ");
  MetricsInfoLabel.Move(12480, 420, 285, 240);
  ViewPrintPlayerReportCommand.SetCaption("View/Print Player Report");
  ViewPrintPlayerReportCommand.Move(10220, 3200, 2560, 400);
  for (ui::Control* c :
       std::initializer_list<ui::Control*>{&Label5, &MetricsCaption, &MetricsInfoLabel, &ViewPrintPlayerReportCommand})
    c->SetContainer(&SSTab1, StatsTab);
}

// Selects the source for the whole showing: the context's copies if there are any, otherwise the
// roster slot. The context is copied into the card, so the changes below do not reach the opener's
// object.
void QVPLAYERCARD::UseContext(const CardContext& context) {
  context_ = context;
  // A team slot above 2 becomes 1. Lower values stay as they are, and ShownTeamSlot turns down
  // anything below 1.
  if (context_.TeamSlot > 2) context_.TeamSlot = 1;
  shownSlot_ = 0;
  current_ = 0;
  if (!context_.Records.empty()) {
    // The empty case is excluded first because size() - 1 would wrap around on an empty list. A
    // First of 7 with three records gives index 2, the last one.
    current_ = std::min(context_.First, context_.Records.size() - 1);
    // A former player is shown as a player of his old team, on the copy.
    for (PlayerRecord& p : context_.Records)
      if (p.TeamCode > league::PlayerTeamCode::FormerPlayerBase)
        p.TeamCode = static_cast<league::Integer>(p.TeamCode - league::PlayerTeamCode::FormerPlayerBase);
    return;
  }
  // The player list is not the opener's business here: the activation
  // reads the program-wide list as the opener, or one before it, left it.
  shownSlot_ = context_.RosterSlot;
}

// Says whether the card shows a player through a team slot, and which one. With copies in the
// context side and slot are left untouched, and with an invalid slot they are set although the
// result is false, so use them only after a true result.
bool QVPLAYERCARD::ShownTeamSlot(int& side, int& slot) const {
  if (!context_.Records.empty()) return false;
  side = context_.TeamSlot;
  slot = shownSlot_;
  // Roster slot 51 is the spare the draft's view fills.
  return side >= 1 && side <= 2 && slot >= 1 && slot <= 51;
}

// For these openers the record in the slot need not belong to the team playing from that slot.
// CardTeam then trusts the record's own team code, and ShowPlayingTime leaves out the slot's
// estimate and lines.
bool QVPLAYERCARD::HandsCopy() const {
  switch (context_.Opener) {
    case CardOpener::Viewer:
    case CardOpener::Search:
    case CardOpener::OpeningScreen:
    case CardOpener::Draft:
      return context_.Records.empty();
    default:
      return false;
  }
}

// Returns the stored record itself, not a copy, so writing through it changes the context's list
// or the team slot in memory. It is null when no valid player is selected.
PlayerRecord* QVPLAYERCARD::ShownRecord() {
  if (!context_.Records.empty()) return &context_.Records[current_];
  int side = 0, slot = 0;
  if (ShownTeamSlot(side, slot)) return &teams::Slots().GamePlayers(side, slot);
  return nullptr;
}

// The reading counterpart of ShownRecord with the same order of choices, and the two must stay in
// step. Where that returns null, this returns a blank record, so the drawing methods need no null
// test.
const PlayerRecord& QVPLAYERCARD::Shown() const {
  if (!context_.Records.empty()) return context_.Records[current_];
  int side = 0, slot = 0;
  if (ShownTeamSlot(side, slot)) return teams::Slots().GamePlayers(side, slot);
  static const PlayerRecord kNobody;
  return kNobody;
}

// The team whose name and colours the card uses: from the record for copies, otherwise the team
// set for the slot. An invalid side gives 0, which LeagueTeam rejects.
int QVPLAYERCARD::CardTeam() const {
  if (!context_.Records.empty()) return context_.Records[current_].TeamCode;
  if (HandsCopy()) return Shown().TeamCode;
  const int side = context_.TeamSlot;
  return side >= 1 && side <= 2 ? league::Program().GameTeam[static_cast<std::size_t>(side)] : 0;
}

// Differs from CardTeam only when HandsCopy holds: it then still answers with the slot's team and
// not the record's. ShowPictures uses it for the logo and the original team.
int QVPLAYERCARD::SlotTeam() const {
  const int side = context_.TeamSlot;
  if (!context_.Records.empty() || side < 1 || side > 2) return CardTeam();
  return league::Program().GameTeam[static_cast<std::size_t>(side)];
}

// All four conditions must hold: not read-only, the roster window showing, no game in progress,
// and a roster player on the card.
bool QVPLAYERCARD::MayEditUsage() const {
  int side = 0, slot = 0;
  // Whoever opened the card, the roster beneath it saves the edits.
  return !context_.ReadOnly && teams::RosterWindowVisible() && league::Program().GameInProgress != "Y" &&
         RosterPlayer(side, slot);
}

// Null means either a read-only card or nobody on show, so callers must test the result before
// writing.
PlayerRecord* QVPLAYERCARD::Editable() {
  if (context_.ReadOnly) return nullptr;
  return ShownRecord();
}

void QVPLAYERCARD::Form_Load() {
  ui::TakeBackground(*this);
  SSTab1.SetTab(StatsTab);
  FillUsageLists();
  // The history choices as the setup file holds them; their clicks store
  // them again, and the history waits for the first showing.
  league::LoadSetupRecord();
  const league::SetupRecord& setup = league::Settings().ProgramSetup;
  // A stored value other than 1 counts as 0, so the index always fits a list of two choices.
  const int kind = setup.CardEncyclopediaOption == 1 ? 1 : 0;
  const int seasons = setup.HistorySeasonsOption == 1 ? 1 : 0;
  // Setting the index runs the click handlers. The flag is up only around these two calls, and
  // leaving it set would keep later choices from loading the history.
  suppressHistory_ = true;
  EncyclopediaZlist.SetListIndex(kind);
  HistorySeasons.SetListIndex(seasons);
  suppressHistory_ = false;
}

// Prepares everything that depends on the context, then draws. The order matters: the former
// player's code is corrected before CardTeam is asked for colours, and the grids are cleared and
// labelled before DisplayPlayer fills them.
void QVPLAYERCARD::Form_Activate() {
  EstimateToiLabel.SetCaption("");
  RealToiLabel.SetCaption("");
  LinesLabel.SetCaption("");
  DepthLabel.SetCaption("");
  for (ui::Label* l : {&AgeLabel, &HeightWeightLabel, &OriginalTeamLabel, &SalaryLabel, &CollegeLabel, &InjuryLabel,
                       &NicknameLabel, &PositionLabel})
    l->SetAutoSize(true);
  // A former player from the database viewer is shown as a player of his
  // old team, and his copy says so.
  league::ProgramState& program = league::Program();
  // A team code of base + 4 becomes 4, in the program state and on the record. The comparison
  // keeps a second activation from subtracting the base again once the code is below it.
  if (context_.Opener == CardOpener::Viewer && HandsCopy() &&
      program.CurrentTeam > league::PlayerTeamCode::FormerPlayerBase) {
    program.CurrentTeam -= league::PlayerTeamCode::FormerPlayerBase;
    if (PlayerRecord* p = ShownRecord()) p->TeamCode = static_cast<league::Integer>(program.CurrentTeam);
  }
  TransactionRuleLabel.SetVisible(league::Rules().UseTransactionDates != 1);
  // While this is set PlayerList_Click returns at once. Filling a list can raise clicks, and
  // without the flag each could start a drawing from a half-filled list.
  filling_ = true;
  EncyclopediaList.Clear();
  const league::SetupRecord& setup = league::Settings().ProgramSetup;
  // The names are numbered from 1 and the list rows from 0, so stored encyclopedia 3 is row 2. A
  // stored number outside 1 to 10 selects nothing (-1).
  for (int k = 1; k <= 10; ++k) EncyclopediaList.AddItem(setup.EncyclopediaNames[k].str());
  // Lowered before the selection that follows, because that click is wanted, unlike those raised
  // by the filling.
  filling_ = false;
  // The selection runs its click: the setup is saved, the history read again.
  EncyclopediaList.SetListIndex(
      setup.CurrentEncyclopedia >= 1 && setup.CurrentEncyclopedia <= 10 ? setup.CurrentEncyclopedia - 1 : -1);
  PlayerImage.SetWidth(PlayerImage.Height() * 0.666);

  filling_ = true;
  PlayerList.Clear();
  if (context_.Records.size() > 1) {
    // Rows follow the order of the records, so row n is record n and current_ can serve as the
    // list index.
    for (const PlayerRecord& p : context_.Records)
      PlayerList.AddItem(Trim(p.LastName.str()) + ", " + Trim(p.FirstName.str()));
    if (PlayerList.ListCount() > 0) PlayerList.SetListIndex(static_cast<int>(current_));
  } else if (program.FormModeA > 1) {
    // The slot table is read from entry 1, so row 0 stands for entry 1. PlayerList_Click adds the
    // 1 back. The size test stops the loop if the count exceeds the table.
    for (int i = 1; i <= program.FormModeA && i < static_cast<int>(program.RosterSlotTable.size()); ++i) {
      const int slot = program.RosterSlotTable[static_cast<std::size_t>(i)];
      const PlayerRecord& p = ListedPlayer(context_.TeamSlot, slot);
      PlayerList.AddItem(Trim(p.LastName.str()) + ", " + Trim(p.FirstName.str()));
    }
  }
  filling_ = false;

  const int team = CardTeam();
  // White on black serves the draft view and any code that is not a league team.
  long fore = kWhite, back = kBlack;
  if (LeagueTeam(team) && context_.Opener != CardOpener::Draft) {
    fore = TeamOf(team).HomeForeColor;
    back = TeamOf(team).HomeBackColor;
  }
  PlayerLabel.SetForeColor(fore);
  PlayerLabel.SetBackColor(back);
  NicknameLabel.SetForeColor(back);

  const double h = TeamImage.Height();
  TeamImage.SetWidth(h);
  for (int k = 1; k <= 2; ++k) {
    // The width has to be set here before the lefts below are computed from it. With a logo 1300
    // square at 10900, a uniform is 865.8 wide, the first starts at 9934.2 and the second at
    // 12300, each 100 away from the logo.
    UniformImage[k].Move(0, TeamImage.Top(), h * 0.666, h);
    UniformImage[k].SetVisible(false);
  }
  UniformImage[1].SetLeft(TeamImage.Left() - 100 - UniformImage[1].Width());
  UniformImage[2].SetLeft(TeamImage.Left() + TeamImage.Width() + 100);
  if (LeagueTeam(team)) {
    DisplayUniformImages(1);
    DisplayUniformImages(2);
  }
  for (ui::Grid* g : {&ShotGrid, &Statsgrid, &StatsGrid2, &STeamsGrid, &PenaltiesGrid, &OtherGrid, &RatingsGrid,
                      &GoalieGrid, &OnIceMetricsGrid}) {
    g->SetForeColorFixed(fore);
    g->SetBackColorFixed(back);
    g->SetBackColorBkg(back);
  }
  SetGrids();
  DisplayPlayer();
  PlayerBorder.SetBorderColor(LeagueTeam(team) ? TeamOf(team).ThirdColor : kBlack);
}

// Hides the picture first and shows it again only if one loads, so a team without a uniform file
// does not keep an earlier picture. k must be 1 or 2, the elements the constructor added.
void QVPLAYERCARD::DisplayUniformImages(int k) {
  UniformImage[k].SetVisible(false);
  const int team = CardTeam();
  if (!LeagueTeam(team)) return;
  const std::string path =
      league::MediaPicture(league::Program().UniformFolder, TeamOf(team).UniformFiles[k].str(), kUniformRule);
  if (league::ShowPicture(UniformImage[k], path)) UniformImage[k].SetVisible(true);
}

// Rebuilds column widths, headers and row labels. Each grid is cleared before its labels are
// written, since clearing afterwards would wipe them, so any player's figures have to be filled in
// again after this.
void QVPLAYERCARD::SetGrids() {
  RatingsGrid.SetColWidth(0, EvenTwips(0.65 * RatingsGrid.Width()));
  RatingsGrid.SetColWidth(1, EvenTwips(0.35 * RatingsGrid.Width()));

  ShotGrid.SetColWidth(0, 675);
  // With a width of 7000 each column gets 6325 x 0.201, rounded to 1271. Five of them and the
  // label column make 7030, slightly over the grid's width, so no bare strip remains at the right.
  for (int c = 1; c <= 5; ++c) ShotGrid.SetColWidth(c, EvenTwips((ShotGrid.Width() - 675) * 0.201));
  ShotGrid.Clear();
  SetLabels(ShotGrid, false);
  Headers(ShotGrid, {"               Inside", "                   Mid", "              Outside", "               Rush",
                     "              Deflect"});

  Statsgrid.SetCols(13);
  int sum = 675;
  Statsgrid.SetColWidth(0, 675);
  // The sum reaches 675 + 11 x 550 = 6725, and the 700 added below for the twelfth column gives
  // 7425, the width in LayOutStatsTab. The later change to column 9 is not counted.
  for (int c = 1; c <= 11; ++c) {
    Statsgrid.SetColWidth(c, 550);
    sum += 550;
  }
  Statsgrid.SetColWidth(9, 600);
  Statsgrid.SetColWidth(12, 670);
  Statsgrid.SetWidth(sum + 700);
  Statsgrid.Clear();
  SetLabels(Statsgrid, true);
  Headers(Statsgrid, {"    GP", "Goals", "    Ast", "    Pts", "   PIM", "     +/-", "  SOG", "    S%", "Shifts",
                      "   TOI", "   Avg", " PROD"});

  StatsGrid2.SetCols(15);
  sum = 675;
  StatsGrid2.SetColWidth(0, 675);
  for (int c = 1; c <= 14; ++c) {
    // The widths add up to 675 + 11 x 600 + 2 x 840 + 1030 = 9985, the same as the starting width
    // in LayOutStatsTab.
    const int w = c == 11 || c == 12 ? 840 : c == 13 ? 1030 : 600;
    StatsGrid2.SetColWidth(c, w);
    sum += w;
  }
  StatsGrid2.SetWidth(sum);
  StatsGrid2.Clear();
  SetLabels(StatsGrid2, true);
  Headers(StatsGrid2, {" FO-W", " FO-L", "   FO%", "   MsS", "   GvA", "   TkA", "   Hits", "    BkS", "  GWG",
                       "   ENG", "  Pen/SO", "Pen/SO%", "S-Chances", "G/SC%"});

  sum = 675;
  STeamsGrid.SetColWidth(0, 675);
  for (int c = 1; c <= 6; ++c) {
    const int w = c == 2 ? 820 : c >= 5 ? 640 : 700;
    STeamsGrid.SetColWidth(c, w);
    sum += w;
  }
  STeamsGrid.SetWidth(sum);
  STeamsGrid.Clear();
  SetLabels(STeamsGrid, true);
  Headers(STeamsGrid, {" TOI/PP", "        PPG", "     PPA", " TOI/PK", "   SHG", "   SHA"});
  // These three adjustments cancel out: column 2 gains 50 while columns 5 and 6 lose 25 each. The
  // grid width of 4875 set above therefore still fits.
  STeamsGrid.SetColWidth(2, 870);
  STeamsGrid.SetColWidth(5, 615);
  STeamsGrid.SetColWidth(6, 615);

  sum = 675;
  PenaltiesGrid.SetColWidth(0, 675);
  for (int c = 1; c <= 7; ++c) {
    // Column 5, "Match", has width 0: it is hidden but keeps its place, so the seven values of
    // PenaltiesRow still line up with the headers.
    const int w = c == 5 ? 0 : c == 7 ? 675 : 650;
    PenaltiesGrid.SetColWidth(c, w);
    sum += w;
  }
  PenaltiesGrid.SetWidth(sum);
  PenaltiesGrid.Clear();
  SetLabels(PenaltiesGrid, true);
  Headers(PenaltiesGrid, {" Minor", " Major", "  Misc", "G Misc", "Match", "  Susp", " Fights"});

  GoalieGrid.Clear();
  GoalieGrid.SetColWidth(0, 675);
  GoalieGrid.SetCols(16);
  GoalieGrid.SetRows(4);
  sum = 675;
  for (int c = 1; c <= 13; ++c) {
    const int w = c == 12 ? 650 : 600;
    GoalieGrid.SetColWidth(c, w);
    sum += w;
  }
  GoalieGrid.SetWidth(sum);
  SetLabels(GoalieGrid, true);
  Headers(GoalieGrid, {"     GP", "     GS", "     GA", "   GAA", "    Svs", "   Sv%", "   ENG", " Great", "       W",
                       "       L", "        T", "      OL", "     SO", "    Pen", "  Pen%"});

  OtherGrid.SetCols(11);
  // Dividing by slightly more than the eleven columns keeps the total inside the grid: 9985 /
  // 11.01 rounds to 907, and 11 x 907 = 9977.
  for (int c = 0; c <= 10; ++c) OtherGrid.SetColWidth(c, EvenTwips(OtherGrid.Width() / 11.01));
  OtherGrid.Clear();
  Headers(OtherGrid,
          {"1st Star", "2nd Star", "3rd Star", "    Pt Stk", " Goal Stk", "   Ast Stk", "  Sho Stk", " G w/o Misc",
           " Shut Stk", "Save Stk", "Hat Tricks"},
          0);
}

// The one way to redraw the card, called after activation, selection, tab changes and the injury
// and year dialogs. It can run repeatedly, so the methods it calls must overwrite what the
// previous player left.
void QVPLAYERCARD::DisplayPlayer() {
  if (!Visible()) return;
  // Back from a report of the card: this drawing is left out.
  if (skipNextDisplay_) {
    skipNextDisplay_ = false;
    return;
  }
  // Entry 0 belongs to no league team; its abbreviation is written in the shared table so that a
  // lookup of code 0 reads "FA".
  league::Teams().LeagueTeams[0].Abbrev = "FA";
  ShowPictures();
  ShowBiography();
  ShowRatings();
  ShowOnIceMetrics();
  ShowStatistics();
  ShowPlayingTime();
  // The upper card and the statistics are drawn regardless of the tab, but the other three tabs
  // only when they are in front. That is why a tab click has to draw again.
  switch (SSTab1.Tab()) {
    case GameLogsTab:
      DisplayGameLogs();
      break;
    case UsageTab:
      DisplayUsage();
      break;
    case HistoryTab:
      DisplayHistory();
      break;
    default:
      break;
  }
}

void QVPLAYERCARD::ShowPictures() {
  const PlayerRecord& p = Shown();
  const league::ProgramState& program = league::Program();
  const bool draftView = context_.Opener == CardOpener::Draft;
  PlayerImage.SetVisible(false);
  if (!draftView &&
      league::ShowPicture(PlayerImage, league::MediaPicture(program.PhotoFolder, p.PhotoFile.str(), kCardPictureRule)))
    PlayerImage.SetVisible(true);
  if (!PlayerImage.Visible()) {
    // Stands in when no photo was loaded, which includes every draft view. Flag 5 wins over flag
    // 4, and a player with neither gets picture 1.
    const int generic = p.PositionFlags[5] == 1 ? 5 : p.PositionFlags[4] == 1 ? 4 : 1;
    if (league::ShowPicture(PlayerImage, league::GenericPicture(generic))) PlayerImage.SetVisible(true);
  }
  TeamImage.SetVisible(false);
  // A former player handed over by the database viewer keeps his team code
  // in the slot's team: no logo and no original team for him.
  const int team = SlotTeam();
  if (!draftView && LeagueTeam(team) &&
      league::ShowPicture(
          TeamImage,
          league::MediaPicture(program.LogoFolder, league::RTrim(TeamOf(team).LogoFile.str()), kCardPictureRule)))
    TeamImage.SetVisible(true);

  // Stays empty unless the original team differs from the current one, ignoring case: "abc"
  // against "ABC" shows nothing, "xyz" shows "(xyz)". A blank team would leave "()", which is
  // removed below.
  std::string original;
  const std::string own = Trim(p.OriginalTeam.str());
  if (draftView) {
    if (!own.empty()) original = "(" + own + ")";
  } else if (LeagueTeam(team) && league::UpperCase(own) != league::UpperCase(Trim(TeamOf(team).Abbrev.str()))) {
    original = "(" + own + ")";
  }
  if (original == "()" || original == "(" || league::UpperCase(original) == "(ULT)") original.clear();
  OriginalTeamLabel.SetCaption(original);
}

void QVPLAYERCARD::ShowBiography() {
  const PlayerRecord& p = Shown();
  const league::ProgramState& program = league::Program();
  const league::RulesRecord& rules = league::Rules();
  const int team = CardTeam();
  const std::string first = Trim(p.FirstName.str()), last = Trim(p.LastName.str());
  InternetCommand.SetCaption(first + " " + last + " on the Web");

  const int streak = p.ConsecutiveGoalieGames[league::StatSetReplay];
  GoalieConseqLabel.SetCaption(
      streak > 0 ? "Consecutive games at goalie:" + Num(streak) + " (" + Num(p.MaxConsecutiveGoalieGames) + ")" : "");
  EnforcerLabel.SetVisible(p.EnforcerFlag != 0);
  CollegeLabel.SetCaption(LeagueTeam(team) && TeamOf(team).Kind.str() == "C" ? p.CollegeInfo.str() : "");
  // Any display setting other than 0 or 1 shows a salary of 0. The amount is held in thousands, so
  // 750 becomes 750000, and the 64-bit variable keeps the multiplication from overflowing.
  long long salary = rules.SalaryDisplay == 0 ? p.SalaryValue : rules.SalaryDisplay == 1 ? p.Salary : 0;
  SalaryLabel.SetCaption("Salary: " + teams::FormatGrouped(salary * 1000));
  PositionLabel.SetCaption(PositionText(p, rules.HideRealStats == 1));
  AgeLabel.SetCaption(p.Age != 0 ? Num(p.Age) + " years old" : "");
  HeightWeightLabel.SetCaption(HeightWeightText(p));

  // Injury and suspension.
  std::string caption = " Injury Status: Healthy";
  InjuryLabel.SetBackStyle(ui::vbTransparent);
  InjuryLabel.SetBorderStyle(0);
  InjuryLabel.SetForeColor(kBlack);
  InjuryLabel.SetBackColor(kWhite);
  // Sets the text and the look of an absent player together. It overwrites caption, so a caller
  // with its own wording must assign that afterwards, as the TOI meter does.
  auto out = [&] {
    caption = " Injury Status: Out";
    InjuryLabel.SetBackStyle(ui::vbOpaque);
    InjuryLabel.SetBorderStyle(1);
    InjuryLabel.SetBackColor(kRed);
    InjuryLabel.SetForeColor(kWhite);
  };
  int side = 0, slot = 0;
  const bool inGame = program.GameInProgress == "Y" && RosterPlayer(side, slot);
  // InjuryState is asked only for a roster player during a game; otherwise 0 stands for no state.
  // Below, 99 counts as out and 1 to 98 as playing hurt.
  const int injuryState = inGame ? engine::Game().InjuryState(side, slot) : 0;
  // Keeps the TOI meter from replacing an injury already reported.
  bool marked = false;
  if (p.InjuryReturnMonth != 0 || injuryState == 99) {
    out();
    marked = true;
  }
  // Playing hurt in the game: the text turns red, the look stays as set.
  if (inGame && injuryState >= 1 && injuryState <= 98) {
    caption = " Injury Status: Temporary Injury";
    InjuryLabel.SetForeColor(kRed);
    marked = true;
  }
  if (!marked && LeagueTeam(team) && RosterPlayer(side, slot)) {
    // The slot comes before the side here, the reverse of the other calls in this method. Only 1
    // to 99 is reported: a value of 40 reads "TOI Meter 40%", while 0 and 100 leave the player
    // healthy.
    const int meter = teams::Weights().SideByteTableA(slot, side);
    if (meter >= 1 && meter <= 99) {
      out();
      caption = " Injury Status: TOI Meter " + Num(meter) + "% ";
    }
  }
  caption = " " + caption + " ";
  // Built before the suspension text replaces the caption, so a suspended player's tool tip still
  // tells his injury status.
  std::string tip = caption + " Click to change injury return date.";
  if (p.InjuryReturnMonth != 0) {
    // The return date and kind, offered in the tool tip.
    std::string injured =
        "Injured until " + league::SeasonMonthName(p.InjuryReturnMonth) + " " + Num(p.InjuryReturnDay);
    if (p.InjuryName != 0) injured += " - " + league::Labels().InjuryNames[p.InjuryName];
    tip = injured + ". Click to change injury return date.";
  }
  // A suspension takes over the caption whatever the injury, but the colours and border chosen
  // above remain.
  if (p.SuspensionGames != 0)
    caption = "Suspended " + Num(p.SuspensionGames) + (p.SuspensionGames == 1 ? " game." : " games.");
  InjuryLabel.SetCaption(caption);
  InjuryLabel.SetToolTipText(tip);

  YearLabel.SetCaption(YearText(p.SeasonYear));
  YearLabel.SetToolTipText(teams::RosterWindowVisible() ? " Click to change player year. " : "");
  SetCaption(first + " " + last);

  std::string label = first + " " + last;
  // A former player is labelled with the team he left.
  const int labelTeam = team > league::PlayerTeamCode::FormerPlayerBase &&
                                team <= league::PlayerTeamCode::FormerPlayerBase + league::MaxTeams
                            ? team - league::PlayerTeamCode::FormerPlayerBase
                            : team;
  if (team == league::PlayerTeamCode::FreeAgent) {
    label = " " + label;
  } else if (team == league::PlayerTeamCode::CombinedTotals) {
    label = " " + label + " - Total";
  } else {
    label = " " + label + (LeagueTeam(labelTeam) ? " - " + Trim(TeamOf(labelTeam).City.str()) : "");
  }
  // A look-up of the free agents' entry shows their words.
  league::Teams().LeagueTeams[league::MaxTeams + 1].City = "Free Agent";
  if (p.TeamCode == league::PlayerTeamCode::FreeAgent) label = " " + first + " " + last + " - Free Agent";
  // Where city and nickname are the same text, the name is not repeated.
  if (LeagueTeam(labelTeam) && TeamOf(labelTeam).City.str() != TeamOf(labelTeam).Nickname.str())
    label += " " + Trim(TeamOf(labelTeam).Nickname.str());
  const std::string number = Trim(p.UniformNumber.str());
  // "0" and "00" are named because the test for a number above 0 would drop them, although both
  // can be worn. A text without a leading number is left out of the label.
  if (!number.empty() && (teams::LeadingNumber(number) > 0 || number == "0" || number == "00"))
    label = number + " " + label;
  PlayerLabel.SetCaption(label);
  NicknameLabel.SetCaption(Trim(p.Nickname.str()));
}

void QVPLAYERCARD::ShowRatings() {
  // Room for the twenty rows and a quarter row to spare, measured from the height of row 0.
  RatingsGrid.SetHeight(20.25 * RatingsGrid.RowHeight(0));
  RatingsGrid.Clear();
  // These fixed widths replace the 1300 and 700 that SetGrids derives from a grid 2000 wide.
  RatingsGrid.SetColWidth(0, 1500);
  RatingsGrid.SetColWidth(1, 450);
  const auto rows = RatingRows(Shown(), league::Rules().UniversalDurability);
  const bool hide = league::Rules().HideRealStats == 1;
  for (int r = 0; r < 20; ++r) {
    RatingsGrid.SetTextMatrix(r, 0, rows[static_cast<std::size_t>(r)].caption);
    // With real statistics hidden the captions stay and the values are written as empty text.
    RatingsGrid.SetTextMatrix(r, 1, hide ? "" : rows[static_cast<std::size_t>(r)].value);
  }
  RatingsGrid.SetForeColor(kBlack);
}

void QVPLAYERCARD::ShowOnIceMetrics() {
  OnIceMetricsGrid.Clear();
  OnIceMetricsGrid.SetColWidth(0, EvenTwips(0.65 * OnIceMetricsGrid.Width()));
  OnIceMetricsGrid.SetColWidth(1, EvenTwips(0.35 * OnIceMetricsGrid.Width()));
  const int team = CardTeam();
  // Null is passed for a code that is no league team, because TeamOf would clamp such a code and
  // hand over an unrelated entry.
  const auto values = OnIceMetricValues(Shown(), LeagueTeam(team) ? &TeamOf(team) : nullptr);
  for (int r = 0; r < 9; ++r) {
    OnIceMetricsGrid.SetTextMatrix(r, 0, kOnIceMetricCaptions[static_cast<std::size_t>(r)]);
    OnIceMetricsGrid.SetTextMatrix(r, 1, values[static_cast<std::size_t>(r)]);
  }
}

// Fills row r of each grid from statistic set r: 1 real, 2 replay, 3 the game in progress. Time on
// ice comes from the engine only for a roster player while a game runs, and is 0 otherwise.
void QVPLAYERCARD::ShowStatistics() {
  const league::ProgramState& program = league::Program();
  const bool gameOn = program.GameInProgress == "Y";
  int side = 0, slot = 0;
  long live = 0;
  if (gameOn && RosterPlayer(side, slot)) live = engine::Game().TimeOnIce(side, slot);
  const int sets = gameOn ? 3 : 2;
  const bool hide = league::Rules().HideRealStats == 1;
  for (int r = 1; r <= 3; ++r) {
    StatRowInput in{&Shown(), r, gameOn, program.GameType == "L", live};
    if (r > sets) {
      ClearRow(PenaltiesGrid, r);
      continue;
    }
    // Hiding applies to the real row alone. The blank vectors below have as many elements as their
    // grids have data columns, so figures already in the row are overwritten.
    const bool blank = hide && r == 1;
    FillRow(Statsgrid, r, blank ? std::vector<std::string>(12) : SkaterRow(in));
    FillRow(StatsGrid2, r, blank ? std::vector<std::string>(14) : SkaterRow2(in));
    FillRow(STeamsGrid, r, blank ? std::vector<std::string>(6) : SpecialTeamsRow(in));
    FillRow(PenaltiesGrid, r, blank ? std::vector<std::string>(7) : PenaltiesRow(in));
    FillRow(GoalieGrid, r,
            blank ? std::vector<std::string>(15, " ") : GoalieRow(in, league::Rules().OvertimeLossRule == 1));
    // The shot grid has no real row, so set 2 goes to row 1 and set 3 to row 2.
    if (r >= 2) {
      std::vector<std::string> shots;
      for (int k = 1; k <= 5; ++k) shots.push_back(ShotTypeText(Shown().GoalsByType(k, r), Shown().ShotsByType(k, r)));
      FillRow(ShotGrid, r - 1, shots);
    }
  }
  // Placed from the neighbour's computed width: 120 + 4875 + 200 = 5195. The caption above follows
  // the grid.
  PenaltiesGrid.SetLeft(STeamsGrid.Left() + STeamsGrid.Width() + 200);
  Label5.SetLeft(PenaltiesGrid.Left());
  PenaltiesGrid.SetColWidth(5, 0);
  // Runs before OtherRow reads the same record, so the row shows the capped figure. The change is
  // made on the stored record, not only on the display.
  if (PlayerRecord* p = ShownRecord()) CapGamesWithoutMisconduct(*p);
  FillRow(OtherGrid, 1, OtherRow(Shown()), 0);
}

void QVPLAYERCARD::ShowPlayingTime() {
  // A record without a season year is taken as one of 2011 from here on.
  if (PlayerRecord* shown = ShownRecord(); shown && shown->SeasonYear == 0) shown->SeasonYear = 2011;
  int side = 0, slot = 0;
  // Three cases follow: a player with neither copy nor valid roster slot gets no playing time, a
  // copy gets only what his own record tells, and a team's player also gets the estimate and his
  // lines.
  const bool inSlot = ShownTeamSlot(side, slot);
  // A copy handed over in a roster slot, or one of a list of copies.
  const bool copy = !context_.Records.empty() || (inSlot && HandsCopy() && slot <= 50);
  // Slot 51 passes ShownTeamSlot but is not a roster place, so it ends here even when the opener
  // hands over a copy.
  if (!copy && (!inSlot || slot > 50)) {
    EstimateToiLabel.SetCaption("Estimated TOI: Not Available");
    // Only the estimate is written for a player from outside the roster; the
    // other labels, which would keep the last player's texts, are left as the
    // card's activation leaves them: empty.
    RealToiLabel.SetCaption("");
    LinesLabel.SetCaption("");
    DepthLabel.SetCaption("");
    return;
  }
  // Real time on ice and depth come from the record itself, so they hold for copies too and are
  // written before the copy case leaves.
  const PlayerRecord& p = Shown();
  RealToiLabel.SetCaption(players::RealToiLabel(p));
  DepthLabel.SetCaption(teams::DepthChartText(p));
  if (copy) {
    // The slot's estimate and line places are those of the team's player
    // the copy stands in for, not his.
    EstimateToiLabel.SetCaption("Estimated TOI: Not Available");
    LinesLabel.SetCaption("");
    return;
  }
  // The roster's estimate, and in an internet game only for this side's players.
  const league::ProgramState& program = league::Program();
  // Needs the roster window. The two tests below can only withdraw the estimate: a client keeps it
  // for the side in RemoteSlot, a host for the side in LocalSlotA.
  bool estimated = teams::RosterWindowVisible();
  if (program.InternetClient == "Y" && side != program.RemoteSlot) estimated = false;
  if (league::HostsInternetGame() && side != engine::ShownGame().LocalSlotA) estimated = false;
  EstimateToiLabel.SetCaption(EstimatedToiLabel(teams::LineUsage().EstimatedToi(side, slot), p.PositionFlags[4] == 1,
                                                teams::Slots().Scratched(side, slot) == 1, estimated));
  LinesLabel.SetCaption(LinesText(side, slot));
}

// Hides the card instead of destroying it, so the same object, with its dialogs, serves the next
// opening.
void QVPLAYERCARD::Command1_Click() { Hide(); }

void QVPLAYERCARD::PlayerList_Click() {
  if (filling_) return;
  // A cleared or unselected list reports a negative index, which must not be turned into a record
  // or slot.
  const int index = PlayerList.ListIndex();
  if (index < 0) return;
  if (!context_.Records.empty()) {
    current_ = static_cast<std::size_t>(index);
  } else {
    league::ProgramState& program = league::Program();
    if (index + 1 >= static_cast<int>(program.RosterSlotTable.size())) return;
    // Row 0 is table entry 1, matching how the activation filled the list. The selection is also
    // stored in the program state, where other windows can read it.
    shownSlot_ = program.RosterSlotTable[static_cast<std::size_t>(index + 1)];
    program.SelectedPlayer = shownSlot_;
  }
  DisplayPlayer();
}

void QVPLAYERCARD::SSTab1_Click() { DisplayPlayer(); }

void QVPLAYERCARD::InternetCommand_Click() {
  SetMousePointer(ui::vbHourglass);
  // The refusal is caught before std::exception so that it passes without a message; the other
  // order could let the general handler take it. The pointer is restored after the block, so both
  // handlers reach that line.
  try {
    platform::OpenWebAddress(PlayerSearchAddress(Shown()));
  } catch (const platform::ShellOpenRefused&) {
    // Started: whether a page opened is not examined.
  } catch (const std::exception&) {
    ui::MsgBox("Unable To Find Find Page!", ui::vbOKOnly, "Unable To Find Find Page!");
  }
  SetMousePointer(ui::vbDefault);
}

void QVPLAYERCARD::MetricsInfoLabel_Click() {
  // The frame lies on the form and not in the tab, so the tab's own position is added. Its left
  // becomes 100 + 10220 - 5200 - 20 = 5100, just left of the metrics, and its top 2500 + 3900 -
  // 2600 = 3800, centred on the tab.
  MetricsFrame.SetLeft(SSTab1.Left() + OnIceMetricsGrid.Left() - MetricsFrame.Width() - 20);
  MetricsFrame.SetTop(SSTab1.Top() + SSTab1.Height() / 2 - MetricsFrame.Height() / 2);
  MetricsFrame.SetVisible(true);
  // Brings the frame to the front; otherwise the tab control could cover it.
  MetricsFrame.ZOrder(0);
}

void QVPLAYERCARD::MetricFrameX_Click() { MetricsFrame.SetVisible(false); }

void QVPLAYERCARD::InjuryLabel_Click() {
  if (InjuryLabel.Caption().empty()) return;
  if (league::Program().GameInProgress == "Y") {
    ui::MsgBox("You may not reset an injury during a game!", ui::vbOKOnly,
               "You may not reset an injury during a game!");
    return;
  }
  // Every card's player, a copy handed over in a team slot (a combined
  // entry's too) or the card's own copy: the window changes only what is
  // in memory, and only the opener's save writes it.
  PlayerRecord* shown = ShownRecord();
  if (shown == nullptr) return;
  // The dialog is created once and kept, so it must be given the current player before each
  // showing.
  if (!injuryDialog_) injuryDialog_ = std::make_unique<QvInjuryReset>();
  QvInjuryReset& dialog = *injuryDialog_;
  dialog.UsePlayer(shown);
  dialog.Show(ui::vbModal);
  // The dialog may have changed the record, and the label, colours and tool tip are derived from
  // it only while drawing.
  DisplayPlayer();
}

void QVPLAYERCARD::YearLabel_Click() {
  int side = 0, slot = 0;
  // Works only for a player in a team slot: with copies in the context ShownTeamSlot is false and
  // the click does nothing.
  if (context_.ReadOnly || !teams::RosterWindowVisible() || !ShownTeamSlot(side, slot)) return;
  if (!yearDialog_) yearDialog_ = std::make_unique<QVPlayerBaseYear>();
  QVPlayerBaseYear& dialog = *yearDialog_;
  // The dialog gets the address of the slot's record, so a new year lands directly in the team
  // slot.
  dialog.UsePlayer(&teams::Slots().GamePlayers(side, slot));
  dialog.Show(ui::vbModal);
  DisplayPlayer();
}

void QVPLAYERCARD::PlayerImage_Click() {
  // Whoever opened the card, the photo is assigned while the roster shows,
  // to the player on show; only the opener's save writes it.
  if (!teams::RosterWindowVisible()) return;
  PlayerRecord* shown = ShownRecord();
  if (shown == nullptr) return;
  if (!photoDialog_) photoDialog_ = std::make_unique<QvPlayerPhotoAssignment>();
  QvPlayerPhotoAssignment& dialog = *photoDialog_;
  // The dialog receives the picture now on show and the card itself. Unlike the other two dialogs,
  // no drawing follows here.
  dialog.UsePlayer(shown, PlayerImage.Picture(), this);
  dialog.Show(ui::vbModal);
}

}  // namespace players
