/*
 * Holds the line buffers that the commentary writes to, along with lookups for phrases, players
 * and teams. Appending moves a 1-based count forward and fills the new slot; the setters and
 * markers then work on whatever line is last, so text must be appended before it is marked. When
 * the play lines are full, further ones are counted in PlayTextDropped, and changes meant for them
 * are ignored instead of hitting the last stored line. The log entries have their own count and
 * limit, and reuse string buffers from one play to the next.
 */
#include "engine/commentary/commentary_lines.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/game_state.h"
#include "engine/engine.h"
#include "engine/commentary/phrase_table.h"
#include "engine/screen_port.h"
#include "engine/state_screen.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "teams/team_slots.h"

using namespace std::string_view_literals;

namespace engine {
namespace {

// Lookups that return a reference give this one when there is nothing to return, so callers never
// hold a reference to a temporary.
const std::string kEmpty;

// The last line is one past the 100th that was not written.
bool LastLineDropped() { return Game().PlayTextDropped > 0 && Game().PlayTextCount == kPlayTextLines; }

// Stores a value beside the last play line. It does nothing after a dropped line, as the value
// would otherwise land on the last stored line, which it was not meant for.
template <class T, int Lo, int Hi>
void SetAtLast(Arr<T, Lo, Hi>& table, const T& value) {
  const int n = Game().PlayTextCount;
  if (LastLineDropped() || !table.InRange(n)) return;
  table[n] = value;
}

}  // namespace

namespace {
// Every entry starts at the owning part's procedure; tests put recorders in.
CommentaryCalls Owners() {
  CommentaryCalls calls;
  calls.TallyScoringChance = [] { TallyScoringChance(); };
  calls.SpokenEventTime = [] { SpokenEventTime(); };
  calls.PickDefendingSkater = [] { PickDefendingSkater(); };
  calls.PickAssistingPlayers = [] { PickAssistingPlayers(); };
  calls.PickTurnoverPlayer = [] { PickTurnoverPlayer(); };
  calls.PickRandomSkaterName = [] { PickRandomSkaterName(); };
  calls.SetOffensivePositions = [] { SetOffensivePositions(); };
  return calls;
}
}  // namespace

// Built on the first call and shared from then on. The reference can be written through, so a
// replaced entry stays in force until ResetCommentaryServices.
CommentaryCalls& CommentaryServices() {
  static CommentaryCalls calls = Owners();
  return calls;
}

// Assigns into the same object, so references taken earlier remain valid.
void ResetCommentaryServices() { CommentaryServices() = Owners(); }

// Draws a new variant on each call, so asking twice for the same phrase number can give different
// texts.
const std::string& RandomPhrase(int phrase) {
  const int variant = league::RandomInt(kPhraseVariants);
  return Phrase(phrase, variant);
}

const std::string& SkewedPhrase(int phrase) {
  const int variant = league::RandomSkewedCount(kPhraseVariants);
  return Phrase(phrase, variant);
}

namespace {
// The slot the next play line goes to; null when the line is dropped.
std::string* NextPlayLine() {
  GameState& g = Game();
  // The count stays at the limit while the dropped lines are counted, which lets TakeBackLine undo
  // them one by one.
  if (g.PlayTextCount >= kPlayTextLines) {
    g.PlayTextCount = kPlayTextLines;
    ++g.PlayTextDropped;
    return nullptr;
  }
  g.PlayTextDropped = 0;
  ++g.PlayTextCount;
  NoteLineHigh(g);
  // The slot may still hold the text of an earlier line, so callers replace its contents and never
  // add to them.
  return &g.PlayText[g.PlayTextCount];
}

// Null when there is no line yet or the last one was dropped; the setters then leave everything as
// it is.
std::string* LastPlayLine() {
  GameState& g = Game();
  if (LastLineDropped() || g.PlayTextCount < 1) return nullptr;
  return &g.PlayText[g.PlayTextCount];
}

// Buffers of log entries cleared after a play, handed to the next play's
// entries: the log is emptied every play and refilled about alike.
std::vector<std::string>& SparePbpBuffers() {
  static std::vector<std::string> spare;
  return spare;
}

// The play-by-play log's next entry; null when the log is full.
std::string* NextPbpLine() {
  GameState& g = Game();
  if (g.PbpLineCount < 0) g.PbpLineCount = 0;
  if (g.PbpLineCount >= kPbpLogLines) return nullptr;
  ++g.PbpLineCount;
  // Entry 0 is not used, so the first entry needs a vector of size 2.
  const auto want = static_cast<std::size_t>(g.PbpLineCount) + 1;
  auto& spare = SparePbpBuffers();
  while (g.PbpLines.size() < want) {
    // Kept buffers are used up first; when none are left, resize adds fresh strings for the
    // remainder.
    if (spare.empty()) {
      g.PbpLines.resize(want);
      break;
    }
    g.PbpLines.push_back(std::move(spare.back()));
    spare.pop_back();
  }
  return &g.PbpLines[static_cast<std::size_t>(g.PbpLineCount)];
}
}  // namespace

// Empties the log but keeps its larger buffers for NextPbpLine. PbpLineCount is not touched here.
void ClearPbpLog(std::vector<std::string>& lines) {
  auto& spare = SparePbpBuffers();
  for (std::string& line : lines) {
    // Text short enough to sit inside the string object has no separate buffer worth keeping. The
    // second test caps the store at kPbpLogLines + 1 strings.
    if (line.capacity() <= std::string().capacity() || spare.size() > static_cast<std::size_t>(kPbpLogLines)) continue;
    // clear() drops the text but keeps the capacity, which is the point of saving the string.
    line.clear();
    spare.push_back(std::move(line));
  }
  lines.clear();
}

void AppendPlayLine(const std::string& text) {
  if (std::string* line = NextPlayLine()) *line = text;
}

// A line built for the call is moved in, not copied.
void AppendPlayLine(std::string&& text) {
  if (std::string* line = NextPlayLine()) *line = std::move(text);
}

namespace {
// Parts are mostly names and short phrases: up to 16 bytes they are copied
// by two overlapping loads and stores, without a library call.
void CopyPart(char* to, std::string_view part) {
  // Source and target must not overlap; JoinInto sees to that before it calls.
  const char* from = part.data();
  const std::size_t n = part.size();
  if (n > 16) {
    std::memcpy(to, from, n);
  } else if (n >= 8) {
    // For 11 bytes the two loads cover bytes 0 to 7 and 3 to 10. The overlap is written twice with
    // the same values, so no length between 8 and 16 needs a loop.
    std::uint64_t head, tail;
    std::memcpy(&head, from, 8);
    std::memcpy(&tail, from + n - 8, 8);
    std::memcpy(to, &head, 8);
    std::memcpy(to + n - 8, &tail, 8);
  } else if (n >= 4) {
    std::uint32_t head, tail;
    std::memcpy(&head, from, 4);
    std::memcpy(&tail, from + n - 4, 4);
    std::memcpy(to, &head, 4);
    std::memcpy(to + n - 4, &tail, 4);
  } else {
    // Handles 0 to 3 bytes. An empty part, whose pointer may be null, is never read.
    for (std::size_t i = 0; i < n; ++i) to[i] = from[i];
  }
}
}  // namespace

// The parts are written straight into out's buffer. A part that is out's
// own text is joined in a kept buffer first and copied over, so neither
// buffer is given back.
void JoinInto(std::string& out, std::initializer_list<std::string_view> parts) {
  std::size_t size = 0;
  bool quotesOut = false;
  // Addresses are compared as integers, because ordering pointers into unrelated buffers is not
  // defined by the language. A needless match only costs the slower path.
  const auto begin = reinterpret_cast<std::uintptr_t>(out.data());
  const std::size_t reach = out.capacity();
  for (std::string_view part : parts) {
    size += part.size();
    // Below begin the difference wraps past any capacity.
    quotesOut |= reinterpret_cast<std::uintptr_t>(part.data()) - begin <= reach;
  }
  if (!quotesOut) {
    // Sized once, then the parts copied in: no length kept per part.
    out.clear();
    out.resize(size);
    char* at = out.data();
    for (std::string_view part : parts) {
      CopyPart(at, part);
      at += part.size();
    }
    return;
  }
  // Reached when a part lies inside out, as in SetPlayLineOf({LastLine(), " again"}): clearing out
  // first would destroy text still to be copied.
  static std::string joined;
  joined.clear();
  joined.reserve(size);
  for (std::string_view part : parts) joined.append(part);
  out.assign(joined);
}

// The parts are built before the call, so a RandomPhrase among them uses its dice even when the
// line is dropped.
void AppendPlayLineOf(std::initializer_list<std::string_view> parts) {
  if (std::string* line = NextPlayLine()) JoinInto(*line, parts);
}

void SetPlayLineOf(std::initializer_list<std::string_view> parts) {
  if (std::string* line = LastPlayLine()) JoinInto(*line, parts);
}

void SetPlayLine(const std::string& text) {
  if (std::string* line = LastPlayLine()) *line = text;
}

void SetPlayLine(std::string&& text) {
  if (std::string* line = LastPlayLine()) *line = std::move(text);
}

void TrimLastLine() {
  GameState& g = Game();
  if (LastLineDropped() || g.PlayTextCount < 1) return;
  league::TrimInPlace(g.PlayText[g.PlayTextCount]);
}

void AddToLastLine(const std::string& text) {
  GameState& g = Game();
  if (LastLineDropped() || g.PlayTextCount < 1) return;
  g.PlayText[g.PlayTextCount] += text;
}

// Undoes one append, dropped ones first. With a full buffer and 2 dropped, two calls bring
// PlayTextDropped to 0 and the third lowers the count. The text and marks stay in the slot.
void TakeBackLine() {
  GameState& g = Game();
  if (LastLineDropped()) {
    --g.PlayTextDropped;
    return;
  }
  if (g.PlayTextCount > 0) --g.PlayTextCount;
}

void MarkLineSide(int side) { SetAtLast(Game().PlayTextSide, side); }
void SetLineSound(int code) { SetAtLast(Game().StepSound, code); }
void SetLineFlag(int code) { SetAtLast(Game().SlotFlagC, code); }

// The table belongs to ShownGame(), while the line number comes from Game().
void SetLineKind(const std::string& kind) { SetAtLast(ShownGame().PbpLineKinds, kind); }

void SetLineBanner(const std::string& kind, int side) {
  SetLineKind(kind);
  SetAtLast(ShownGame().PbpLineValues, side);
}

// IsPauseLine looks for exactly this text, so the two must be changed together.
void AppendSeparator() { AppendPlayLine(".."); }

// Any number outside 1 to the count gives an empty text, so callers can ask for the line before
// the first without a check.
const std::string& LineText(int n) {
  const GameState& g = Game();
  if (n < 1 || n > g.PlayTextCount) return kEmpty;
  return g.PlayText[n];
}

const std::string& LastLine() { return LineText(Game().PlayTextCount); }

bool IsPauseLine(int n) { return n >= 1 && LineText(n) == ".."sv; }

// The name's first letter settles most lines before their bytes are read.
bool TextNamesPlayer(std::string_view text, std::string_view name) {
  if (text.size() < name.size()) return false;
  // Must come before front() is used below, which needs a character to read. It also means that an
  // empty name matches every text.
  if (name.empty()) return true;
  const std::string_view tail = text.substr(text.size() - name.size());
  // Only the start and the end of the line count: "to X at center" does not name X here, while "to
  // X" does.
  return (text.front() == name.front() && text.starts_with(name)) || (tail.front() == name.front() && tail == name);
}

bool LineNamesPlayer(int n, const std::string& name) { return TextNamesPlayer(LineText(n), name); }

bool NamedInLines(const std::string& name, int first, int last) {
  // Numbers past the last line read as empty text and cannot match a real name.
  for (int n = std::max(1, first); n <= last; ++n)
    if (LineNamesPlayer(n, name)) return true;
  return false;
}

// False means that the log is full and the entry was not stored.
bool AppendPbpLine(const std::string& text) {
  std::string* line = NextPbpLine();
  if (line) *line = text;
  return line != nullptr;
}

bool AppendPbpLine(std::string&& text) {
  std::string* line = NextPbpLine();
  if (line) *line = std::move(text);
  return line != nullptr;
}

bool AppendPbpLineOf(std::initializer_list<std::string_view> parts) {
  std::string* line = NextPbpLine();
  if (line) JoinInto(*line, parts);
  return line != nullptr;
}

// Slot 0 stands for nobody and gives an empty name, as does anything outside the table.
const std::string& ShortNameOf(int side, int slot) {
  const auto& names = teams::Weights().PlayerShortNames;
  if (slot < 1 || !names.InRange(side, slot)) return kEmpty;
  return names(side, slot);
}

// OnIce takes the position first and the side second, the reverse of the arguments here. An empty
// position holds no valid slot and gives an empty name.
const std::string& OnIceName(int side, int position) {
  if (!Game().OnIce.InRange(position, side)) return kEmpty;
  return ShortNameOf(side, Game().OnIce(position, side));
}

namespace {
// Null for a side other than 1 or 2, or when the game's team number is outside the league table;
// the name functions turn that into blank text.
const league::TeamRecord* TeamOf(int side) {
  if (side < 1 || side > 2) return nullptr;
  const int team = league::Program().GameTeam[static_cast<std::size_t>(side)];
  auto& teams = league::Teams().LeagueTeams;
  return teams.InRange(team) ? &teams[team] : nullptr;
}
}  // namespace

// The view points into the team record and copies nothing; use TeamName where the text has to
// outlive changes to the record.
std::string_view TeamNameView(int side) {
  const league::TeamRecord* t = TeamOf(side);
  return t ? league::TrimmedView(t->City.view()) : std::string_view();
}

std::string TeamName(int side) { return std::string(TeamNameView(side)); }

std::string TeamAbbrev(int side) {
  const league::TeamRecord* t = TeamOf(side);
  // Three blanks stand in for a missing team, so the text does not collapse to nothing.
  return t ? t->Abbrev.str() : "   ";
}

std::string TeamNickname(int side) {
  const league::TeamRecord* t = TeamOf(side);
  return t ? league::TrimText(t->Nickname.view()) : "";
}

const std::string& PossessionPhrase() {
  // Picks phrase 100, 101 or 102; RandomPhrase then rolls again for the variant.
  const int phrase = 99 + league::RandomInt(3);
  return RandomPhrase(phrase);
}

// Both dice are always rolled and the second overrides the first. The bare form comes out 3 times
// in 9, the phrase form 2 in 9, and 4 in 9 the line stays as it was. True is returned for the bare
// form only.
bool RerollPassLine(const std::string& receiver) {
  const int shortRoll = league::RandomInt(3);
  if (shortRoll == 1) SetPlayLineOf({RandomPhrase(64), " ", receiver});
  const int bareRoll = league::RandomInt(3);
  if (bareRoll == 1) SetPlayLineOf({"to ", receiver});
  return bareRoll == 1;
}

void ApplyOpeningRule(const std::string& receiver) {
  const int n = Game().PlayTextCount;
  if (n == 1 || IsPauseLine(n - 1)) {
    SetPlayLineOf({receiver, " ", PossessionPhrase()});
    MarkLineSide(Game().PuckSide);
  }
}

// Unlike ApplyOpeningRule, this leaves a first line alone and does not mark the side.
void ApplySeparatorCheck(const std::string& receiver) {
  if (IsPauseLine(Game().PlayTextCount - 1)) SetPlayLineOf({receiver, " ", PossessionPhrase()});
}

// The words begin with a space so that they can follow a name directly. A kind not listed gives
// the plain " shot".
std::string ShotWords(const std::string& kind) {
  if (kind == "DEFLECTION"sv) return " deflection";
  if (kind == "REBOUND"sv || kind == "REBOUND-SHOT"sv) return " rebound shot";
  if (kind == "RUSH"sv) return " odd-man rush shot";
  if (kind == "ONETIMER"sv) return " one-timer";
  if (kind == "SLAP"sv) return " slap shot";
  if (kind == "BREAKAWAY"sv) return " breakaway shot";
  if (kind == "WRIST"sv) return " wrist shot";
  return " shot";
}

void CrowdReaction() {
  // Only a shown game with all sounds on draws the crowd's dice.
  if (league::Settings().ProgramSetup.SoundOn == 1 && Game().NoDisplay == 0) engine::SetCrowdReaction();
}

std::string StrengthText() {
  const GameState& g = Game();
  const int us = g.PuckSide, them = g.OtherSide;
  // Tested first, because the extra skater would otherwise make five against six read as "PK".
  if (g.PlaySideTable[them] == 1 && g.FaceoffTable[them] == 1) return "EN";
  if (g.SkatersOnIce[us] > g.SkatersOnIce[them]) return "PP";
  if (g.SkatersOnIce[us] < g.SkatersOnIce[them]) return "PK";
  return "EV";
}

}  // namespace engine
