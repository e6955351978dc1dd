/*
 * Shared helpers for the incident code: name lookups, bounded text appends and rule lengths. Text
 * is written straight into the Game() state, whose counts double as the number of the last line,
 * so append first and then use ReplaceLastLine, AppendToLastLine or SetLastLineSide on that line.
 * Lines, event rows and summary lines count from 1, which leaves 0 free to mean that nothing was
 * added. Names come back trimmed, ready to be joined into sentences.
 */
#include "engine/incidents/incident_support.h"

#include "engine/commentary/commentary_lines.h"

using namespace std::string_view_literals;

namespace engine::incident {

const league::TeamRecord& SideTeam(int side) {
  int team = league::Program().GameTeam.at(static_cast<std::size_t>(side));
  return league::Teams().LeagueTeams(team);
}

std::string ShortName(int side, int slot) { return league::TrimText(teams::Weights().PlayerShortNames(side, slot)); }
std::string LastName(int side, int slot) { return league::TrimText(Player(side, slot).LastName.view()); }
std::string FirstName(int side, int slot) { return league::TrimText(Player(side, slot).FirstName.view()); }
std::string City(int side) { return league::TrimText(SideTeam(side).City.view()); }
std::string Abbrev(int side) { return league::TrimText(SideTeam(side).Abbrev.view()); }

int AppendLine(const std::string& text, int side) {
  GameState& g = Game();
  // A negative count is treated as an empty text, so the first line still lands in entry 1.
  if (g.PlayTextCount < 0) g.PlayTextCount = 0;
  if (g.PlayTextCount >= PlayTextLines) return 0;
  ++g.PlayTextCount;
  NoteLineHigh(g);
  g.PlayText[g.PlayTextCount] = text;
  if (side >= 0) g.PlayTextSide[g.PlayTextCount] = side;
  return g.PlayTextCount;
}

void ReplaceLastLine(const std::string& text) {
  GameState& g = Game();
  if (g.PlayTextCount >= 1 && g.PlayTextCount <= PlayTextLines) g.PlayText[g.PlayTextCount] = text;
}

void AppendToLastLine(const std::string& text) {
  GameState& g = Game();
  if (g.PlayTextCount >= 1 && g.PlayTextCount <= PlayTextLines) g.PlayText[g.PlayTextCount] += text;
}

void SetLastLineSide(int side) {
  GameState& g = Game();
  if (g.PlayTextCount >= 0 && g.PlayTextCount <= PlayTextLines) g.PlayTextSide[g.PlayTextCount] = side;
}

// The log has one writer, whoever adds to it.
static_assert(PbpLineLimit == kPbpLogLines);

void AddPbpLine(const std::string& text) { AppendPbpLine(text); }

// A line built for the call is moved in, not copied.
void AddPbpLine(std::string&& text) { AppendPbpLine(std::move(text)); }

void ClearPbpLines() {
  GameState& g = Game();
  // One blank entry stays behind because log lines are numbered from 1.
  g.PbpLines.assign(1, "");
  g.PbpLineCount = 0;
}

// The returned reference points into a vector that a later call may enlarge, so fill the row
// before asking for the next one.
EventLogRow& NextEventRow() {
  GameState& g = Game();
  g.PlayCount = std::max(g.PlayCount + 1, 1);
  if (g.ScoringPlayText.size() <= static_cast<std::size_t>(g.PlayCount)) g.ScoringPlayText.resize(g.PlayCount + 1);
  EventLogRow& row = g.ScoringPlayText[g.PlayCount];
  // The slot may still hold an earlier row; clearing it keeps old fields from showing through.
  row = EventLogRow{};
  return row;
}

int AddSummaryLine(const std::string& text) {
  GameState& g = Game();
  if (g.PenaltySummaryCount >= SummaryLineLimit) return 0;
  ++g.PenaltySummaryCount;
  if (g.PenaltySummaryLines.size() <= static_cast<std::size_t>(g.PenaltySummaryCount))
    g.PenaltySummaryLines.resize(g.PenaltySummaryCount + 1);
  g.PenaltySummaryLines[g.PenaltySummaryCount] = text;
  return g.PenaltySummaryCount;
}

void SetSummaryLine(int index, const std::string& text) {
  GameState& g = Game();
  // Entry 0 and entries not yet created are ignored; this call never lengthens the summary.
  if (index < 1 || static_cast<std::size_t>(index) >= g.PenaltySummaryLines.size()) return;
  g.PenaltySummaryLines[index] = text;
}

std::string NumberClause(const league::PlayerRecord& p) {
  std::string n = league::TrimText(p.UniformNumber.view());
  if (n.empty()) return "";
  int value = 0;
  std::size_t i = 0;
  while (i < n.size() && n[i] >= '0' && n[i] <= '9') value = value * 10 + (n[i++] - '0');
  // Only leading digits count: "12" gives "  number 12 , ", while "A7" stops at once with value 0
  // and gives "". Zero is spoken only when written exactly "0" or "00".
  if (value > 0 || n == "0"sv || n == "00"sv) return "  number " + n + " , ";
  return "";
}

std::string Num(long long n) { return std::to_string(n); }

// Setting 2 shares the default of 600 seconds with 0 and unknown settings, whereas
// MisconductMinutesByRule returns 0 for those.
int MisconductSecondsByRule() {
  switch (league::Rules().MisconductLength) {
    case 1: return 300;
    case 3: return 1200;
    default: return 600;
  }
}

int MisconductMinutesByRule() {
  switch (league::Rules().MisconductLength) {
    case 1: return 5;
    case 2: return 10;
    case 3: return 20;
    default: return 0;
  }
}

std::string MisconductText(bool gameMisconduct) {
  if (gameMisconduct) return "GAME";
  switch (league::Rules().MisconductLength) {
    case 1: return "5:00";
    case 2: return "10:00";
    case 3: return "20:00";
    default: return "GAME";
  }
}

int TeamGamesPlayed(int side) {
  const league::TeamRecord& t = SideTeam(side);
  return t.Wins + t.Losses + t.Ties + t.OvertimeLosses;
}

}  // namespace engine::incident
