// The line operations every commentary routine shares: phrase picks, writing
// and rewriting play-text lines, pause lines, look-backs, pass lines, the
// play-by-play log and the event log.
#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/commentary/state_commentary.h"

namespace engine {

inline constexpr int kPlayTextLines = 100;
inline constexpr int kPbpLogLines = 100;
inline constexpr std::size_t kEventLogRows = 350;

// Calls the commentary makes into other parts, reached through here so a
// test can stand in for a part that is not built yet.
struct CommentaryCalls {
  std::function<void()> TallyScoringChance;
  std::function<void()> SpokenEventTime;
  std::function<void()> PickDefendingSkater;
  std::function<void()> PickAssistingPlayers;
  std::function<void()> PickTurnoverPlayer;
  std::function<void()> PickRandomSkaterName;
  std::function<void()> SetOffensivePositions;
};
CommentaryCalls& CommentaryServices();
void ResetCommentaryServices();

// A variant 1..20 of a phrase, drawn by RandomInt(20). The table's own
// text: the table is only loaded between games.
const std::string& RandomPhrase(int phrase);
// A variant of a phrase drawn by RandomSkewedCount.
const std::string& SkewedPhrase(int phrase);

// Every raise of PlayTextCount notes it here: the clear after a play only
// goes as far as the highest line written since the last one.
inline void NoteLineHigh(CommentaryState& g) { g.PlayTextHigh = std::max(g.PlayTextHigh, g.PlayTextCount); }

// Raises PlayTextCount and stores the text there. Past line 100 the line is
// dropped, and the routines' rewrites and marks of it with it.
void AppendPlayLine(const std::string& text);
void AppendPlayLine(std::string&& text);
// Stores the text as the last line again.
void SetPlayLine(const std::string& text);
void SetPlayLine(std::string&& text);
// The same with the text given in parts, joined in the line's own buffer:
// lines keep their buffers from play to play, so no text is built apart.
void AppendPlayLineOf(std::initializer_list<std::string_view> parts);
// Writes the parts joined into out; a part may be out's own text.
void JoinInto(std::string& out, std::initializer_list<std::string_view> parts);
void SetPlayLineOf(std::initializer_list<std::string_view> parts);
// Cuts the blanks off both ends of the last line, in place.
void TrimLastLine();
// Joins the text to the end of the last line.
void AddToLastLine(const std::string& text);
// Drops the last line (its text is overwritten by the next append).
void TakeBackLine();
void MarkLineSide(int side);
void SetLineSound(int code);
void SetLineFlag(int code);
// Banner of the last line ("H", "S", "G", "T"), and the side it credits.
void SetLineKind(const std::string& kind);
void SetLineBanner(const std::string& kind, int side);
// Appends the pause line "..".
void AppendSeparator();

// Line n of the play text; "" for n below 1 or past the last line written.
const std::string& LineText(int n);
const std::string& LastLine();
bool IsPauseLine(int n);
// True when the text begins or ends with the name (as many characters as
// the name has, compared exactly).
bool TextNamesPlayer(std::string_view text, std::string_view name);
// True when line n begins or ends with the name (as many characters as the
// name has, compared exactly).
bool LineNamesPlayer(int n, const std::string& name);
// LineNamesPlayer for some line first..last (first at least 1).
bool NamedInLines(const std::string& name, int first, int last);

// Appends a short sentence to the play's play-by-play log (at most 100;
// false when the log is full and the sentence is dropped).
bool AppendPbpLine(const std::string& text);
bool AppendPbpLine(std::string&& text);
bool AppendPbpLineOf(std::initializer_list<std::string_view> parts);
// Empties the log (as clear()), keeping its entries' buffers for the next
// entries appended.
void ClearPbpLog(std::vector<std::string>& lines);

// Short name of a roster slot of a side; "" for slot 0 or out of range.
// The names table's own text: copy it to keep it past a roster change.
const std::string& ShortNameOf(int side, int slot);
// Short name of the player at an ice position of a side; "" when empty.
const std::string& OnIceName(int side, int position);
// The team name of a side (first name field, trimmed).
std::string TeamName(int side);
// The same as a view into the team's record, for texts joined from parts.
std::string_view TeamNameView(int side);
std::string TeamAbbrev(int side);
// The team's nickname (second name field, trimmed).
std::string TeamNickname(int side);

// The possession phrase after a name: a variant of phrase 99 + RandomInt(3).
const std::string& PossessionPhrase();
// The two independent 1-in-3 re-rolls of a full pass line just written.
// Returns true when the bare form was chosen.
bool RerollPassLine(const std::string& receiver);
// A pass line that opens a stretch of play (first line, or after "..")
// becomes the receiver's possession line, marked with PuckSide.
void ApplyOpeningRule(const std::string& receiver);
// After "..", the line becomes the receiver's possession line (no mark).
void ApplySeparatorCheck(const std::string& receiver);

// The kind of a shot in the log lines (" wrist shot", " shot" ...).
std::string ShotWords(const std::string& shotKind);
// The crowd's reaction on the last line, with sounds on (shown or not).
void CrowdReaction();

// Strength of the attacking side for the logs: "EV", "PP", "PK" or "EN".
std::string StrengthText();

}  // namespace engine
