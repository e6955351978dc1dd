/*
 * Builds two spoken sentences from the game state and the league's records, leaving the speaking
 * to other code. Both go from a side number to the team in play and from a side and slot to a
 * player's record, then append trimmed text with blanks and commas between the parts. A missing
 * team or an unusable slot drops its words and the sentence goes on. The goal call needs the puck
 * side, the scorer's slot and the goal counts already updated for the goal it describes.
 */
#include "engine/commentary/announcer_texts.h"

#include "engine/game_state.h"
#include "engine/state_screen.h"
#include "league/labels.h"
#include "league/player_record.h"
#include "league/program_state.h"
#include "league/team_file.h"
#include "teams/team_slots.h"

using namespace std::string_view_literals;

namespace engine {

namespace {

using league::TrimText;

// No range check here: callers test the slot for 1 to 51 first.
const league::PlayerRecord& PlayerOf(int side, int slot) { return teams::Slots().GamePlayers(side, slot); }

// Null when the side has no entry or its team number lies outside the league table, so callers
// must test the result.
const league::TeamRecord* TeamOf(int side) {
  const auto& gameTeam = league::Program().GameTeam;
  if (side < 0 || static_cast<std::size_t>(side) >= gameTeam.size()) return nullptr;
  const int team = gameTeam[static_cast<std::size_t>(side)];
  const auto& teams = league::Teams().LeagueTeams;
  return teams.InRange(team) ? &teams[team] : nullptr;
}

// The number and name parts appended to a kept text, read in place from
// the record.
void AppendNumberPart(std::string& text, const league::PlayerRecord& p, std::string_view prefix) {
  // The view points into the record, so nothing is copied; "12" with the prefix " , number "
  // appends " , number 12 , ".
  const std::string_view n = league::TrimmedView(p.UniformNumber.view());
  if (UniformNumberShown(n)) text.append(prefix).append(n).append(" , ");
}

void AppendNamePart(std::string& text, const league::PlayerRecord& p) {
  text.append(" ").append(league::TrimmedView(p.FirstName.view()));
  text.append(" ").append(league::TrimmedView(p.LastName.view())).append(" , ");
}

std::string NumberPart(const league::PlayerRecord& p, std::string_view prefix) {
  std::string text;
  AppendNumberPart(text, p, prefix);
  return text;
}

std::string NamePart(const league::PlayerRecord& p) {
  std::string text;
  AppendNamePart(text, p);
  return text;
}

// "the City Nickname" + tail, or the name alone when both are the same.
std::string TeamWords(const league::TeamRecord* t, const std::string& article, const std::string& tail) {
  // Without a team the tail alone keeps the sentence joined.
  if (!t) return tail;
  const std::string name = TrimText(std::string(t->City)), nickname = TrimText(std::string(t->Nickname));
  if (nickname != name) return article + name + " " + nickname + tail;
  return name + tail;
}

// Walks ice positions 1 to 6, which index the word tables directly. An empty position loses its
// position words too, so no "at center" is left without a name.
std::string Lineup(int side) {
  static const char* const kVisitors[] = {"",       " at leftwing ", " at center ", " at rightwing ", " on defense ",
                                          " and, ", " and in goal "};
  static const char* const kHome[] = {"",        " at leftwing ", " at center ", " at rightwing ", " on defense ",
                                      " and,  ", " and in goal "};
  const GameState& g = Game();
  std::string text;
  for (int p = 1; p <= 6; ++p) {
    const int slot = g.OnIce(p, side);
    if (slot <= 0 || slot > 51) continue;
    const league::PlayerRecord& player = PlayerOf(side, slot);
    text +=
        std::string(side == 1 ? kVisitors[p] : kHome[p]) + " , " + NumberPart(player, " , number ") + NamePart(player);
  }
  return text;
}

bool IsSlot(int slot) { return slot >= 1 && slot <= 51; }

}  // namespace

// Expects trimmed text, since a leading blank ends the digit scan at once. "07" gives 7 and is
// shown; "000" gives 0 and is not.
bool UniformNumberShown(std::string_view number) {
  if (number == "0"sv || number == "00"sv) return true;
  int value = 0;  // the number its leading digits make ("9A" is 9)
  for (char c : number) {
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
  }
  return value > 0;
}

// Zero, negative numbers and empty table entries also fall back to the plain digits.
std::string SpokenOrdinal(int n) {
  const auto& ordinals = league::Labels().Ordinals;
  if (n >= 1 && ordinals.InRange(n) && !ordinals[n].empty()) return ordinals[n];
  return std::to_string(n);
}

void BuildGoalCall(bool assisted) {
  GameState& g = Game();
  const int side = g.PuckSide, other = g.OtherSide;
  // Leaves before the buffer is cleared, so both message texts keep their earlier content.
  if ((side != 1 && side != 2) || !g.SkatersOnIce.InRange(other)) return;
  // Composed in the spoken text's own kept buffer: nothing below reads it.
  std::string& text = g.SpokenTimeText;
  text.clear();
  if (const league::TeamRecord* team = TeamOf(side)) text.append(league::TrimmedView(team->City.view()));
  // Five skaters against four makes a power play goal, four against five a shorthanded one.
  if (g.SkatersOnIce[side] > g.SkatersOnIce[other])
    text += " power play goal by ";
  else if (g.SkatersOnIce[side] < g.SkatersOnIce[other])
    text += " goal scored shorthanded by  ";
  else
    text += " goal scored by  ";
  if (IsSlot(g.ShooterSlot)) {
    const league::PlayerRecord& scorer = PlayerOf(side, g.ShooterSlot);
    AppendNumberPart(text, scorer, " , number ");
    AppendNamePart(text, scorer);
    // Exactly 3, so a fourth goal in the game doesn't announce the hat trick again.
    if (scorer.SeasonStats(league::StatSetGame).Goals == 3) text += " that's a hat trick and ";
    text += " his ";
    text += SpokenOrdinal(scorer.SeasonStats(league::StatSetReplay).Goals);
    text += league::Program().PlayoffGame == "Y"sv ? " of the playoffs , " : " of the season , ";
  }
  if (assisted && IsSlot(g.Assist1Slot)) {
    const league::PlayerRecord& a = PlayerOf(side, g.Assist1Slot);
    text += " assisted by ";
    AppendNumberPart(text, a, "  number ");
    AppendNamePart(text, a);
  }
  if (assisted && IsSlot(g.Assist2Slot)) {
    const league::PlayerRecord& a = PlayerOf(side, g.Assist2Slot);
    text += " and by ";
    AppendNumberPart(text, a, "  number ");
    AppendNamePart(text, a);
  }
  text += " time of the goal ";
  // MessageText takes the sentence ending at "time of the goal", before the time is added to
  // SpokenTimeText.
  league::Program().MessageText = text;
}

void BuildPregameSpeech() {
  // The flag is only read here; until it is set elsewhere, each call composes the speech again.
  if (ShownGame().StartingLineupsSpoken == "Y"sv) return;
  const league::TeamRecord* visitors = TeamOf(1);
  const league::TeamRecord* home = TeamOf(2);
  std::string text;
  const std::string arena = home ? TrimText(std::string(home->ArenaName)) : "";
  // An arena name under five characters after trimming counts as none: "Dome" gets the general
  // welcome.
  if (arena.size() < 5)
    text = "welcome to  tonight's game between ";
  else
    text = "welcome to " + arena + " for tonight's game between ";
  text += TeamWords(visitors, " the ", " and , ");
  text += TeamWords(home, " the ", " , ");
  text += " and now , time for tonight's starting lineups , ";
  text += " first for ";
  text += TeamWords(visitors, " the visiting ", " , ");
  text += Lineup(1);
  text += " , and now for ";
  text += TeamWords(home, " the home  ", " , ");
  text += Lineup(2);
  league::Program().MessageText = text;
}

}  // namespace engine
