/*
 * Turns game state, rosters and setup options into the strings, colours and pause lengths that the
 * panel and markers show; it reads shared state and changes none of it. NowPlayingClockText
 * reworks the result of PbpClockText, and MarkerCaption picks the rink's caption function from the
 * setup. Functions that look up a team or player check side and number first and fall back to
 * empty text for the name or caption.
 */
#include "gamescreen/presentation/play_panel_texts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/game_state.h"
#include "league/labels.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/rules_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "teams/team_slots.h"
#include "ui/number_text.h"

namespace gamescreen {

namespace {

using league::Trim;

// Expects 0 or more; PbpClockText raises a negative clock to 0 first.
std::string SecondsText(int s) {
  if (s == 0) return "00";
  if (s < 10) return "0" + std::to_string(s);
  return std::to_string(s);
}

std::string OneDecimal(double v) {
  return ui::FormatFixed(v, 1);
}

std::string TeamCity(int side) {
  if (side != 1 && side != 2) return "";
  const int team = league::Program().GameTeam[static_cast<std::size_t>(side)];
  if (!league::IsTeamNumber(team)) return "";
  return Trim(league::Teams().LeagueTeams[team].City.str());
}

bool IsRosterSlot(int slot) { return slot >= 1 && slot <= 51; }

}  // namespace

int LinePauseMs(int pbpSpeed, bool allSounds) {
  // Speed 5 with all sounds gives 6 / 6 x 350 = 350 ms; speed 2 without gives 116.67, rounded to
  // 117. Dividing by 6.0 keeps the fraction that whole-number division would drop.
  const double ms = (pbpSpeed + (allSounds ? 1 : 0)) / 6.0 * 1000.0 * 0.35;
  return static_cast<int>(std::lround(ms));
}

int ZoneFormationPauseMs(const std::string& zone, int pbpPause) {
  // A pause of 3 gives 800 ms for "N" and 400 elsewhere; 12 gives 1700 for "N", cut to 1500.
  const int d = zone == "N" ? pbpPause * 100 + 500 : pbpPause * 50 + 250;
  return std::clamp(d, 250, 1500);
}

// Index 0 gives 7 and index 6 gives 19; from 7 on the upper bound of 20 applies.
int PbpFontSizeOf(int listIndex) { return std::clamp(2 * listIndex + 7, 5, 20); }

std::string PbpClockText(int clockSeconds, int clockTenths, const std::string& shownIceState) {
  if (shownIceState == "SHOOTOUT") return "-------";
  const int seconds = std::max(clockSeconds, 0);
  const int m = seconds / 60;
  const std::string s = SecondsText(seconds - 60 * m);
  if (m >= 1) return std::to_string(m) + ":" + s;
  return s + "." + std::to_string(clockTenths);
}

std::string NowPlayingClockText(int clockSeconds, int clockTenths, bool gameOver) {
  if (gameOver) return "0:00";
  // The empty state keeps the shootout dashes out. One leading zero goes: "05.7" becomes "5.7" and
  // "00.4" becomes "0.4"; from a minute up the text starts with another digit and stays whole.
  std::string text = PbpClockText(clockSeconds, clockTenths, "");
  if (!text.empty() && text[0] == '0') text.erase(0, 1);
  return Trim(text);
}

std::string PanelHeaderText() {
  const engine::GameState& g = engine::Game();
  const league::RulesRecord& rules = league::Rules();
  std::string zone = g.PrevIceState;
  // Cutting the state to its first word lets one comparison below catch every faceoff state.
  if (zone.rfind("FACEOFF", 0) == 0) zone = "FACEOFF";
  const int regulation = rules.RegulationPeriods;
  const int full = g.Period <= regulation ? rules.PeriodMinutes * 60 : rules.PlayoffOvertimeLength * 5 * 60;
  // Clock plus play length equal to a full period means the play opened it, so it counts as a
  // faceoff whatever the state says: in a 20-minute period, 1188 left after 12.3 seconds gives
  // 1188 + 12 = 1200.
  if (g.ClockSeconds + static_cast<int>(std::lround(g.PlaySeconds)) == full) zone = "FACEOFF";
  const int side = g.PlayStartSide;
  const std::string team = TeamCity(side);
  std::string text = "Play-By-Play";
  if (zone == "FACEOFF") {
    text = "Faceoff";
  } else if (zone == "DEFENSE-ZONE" || zone == "NEUTRAL-ZONE") {
    // The resolution's note of the strength of the side that had the puck.
    const std::string& note = g.ManpowerWords;
    if (!note.empty()) {
      text = team + " " + note;
    } else {
      text = team;
      const std::string& call = g.ShownPlayCall;
      if (!call.empty() && g.PlayCall != "PLAY-TO" && g.PlayCall != "PLAY-SHOOT") {
        std::string upper = call;
        // toupper is undefined for negative values other than EOF, which a plain char can hold;
        // hence the cast.
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        text += " - " + upper;
      }
      text += " (" + OneDecimal(g.PlayStartPotential) + ")";
    }
  } else if (zone == "OFFENSE-SHOOTER") {
    const int slot = g.SideValueC[0];
    std::string name;
    if ((side == 1 || side == 2) && IsRosterSlot(slot)) name = Trim(teams::Slots().GamePlayers(side, slot).LastName.str());
    text = name + " shooting";
  } else if (zone == "RUSH") {
    text = team + " - Rush";
  } else if (zone == "PASS") {
    text = team + " - Pass";
  }
  return " " + text;
}

std::string ResultWordOf(const std::string& playResult, const std::string& actorName) {
  static const std::pair<const char*, const char*> words[] = {
      {"GOAL", "Goal"},
      {"MISS", "Miss"},
      {"SAVE", "Save"},
      {"BLOCK", "Block"},
      {"TO", "Turnover-Offensive Zone"},
      {"TO-DEFENSE", "Turnover-Defensive Zone"},
      {"TO-NEUTRAL", "Turnover-Neutral Zone"},
      {"TO-RUSH", "Turnover-Rush"},
      {"PENALTY", "Penalty"},
      {"OFFENSE-ZONE", "Setup"},
  };
  // Kept out of the table because its text includes the player's name. The table compares whole
  // words, so "TO" does not catch "TO-RUSH".
  if (playResult == "OFFENSE-SHOOTER") return actorName + " with puck";
  for (const auto& [word, shown] : words)
    if (playResult == word) return shown;
  return "";
}

LineMark LineMarkOf(int code) {
  // Red sits in the lowest byte, as in Windows colour values: 255 is red and 255 x 65536 =
  // 16711680 is blue.
  constexpr long black = 0, white = 16777215, silver = 12632256, green = 65280, red = 255, yellow = 65535,
                 blue = 16711680;
  switch (code) {
    case 1: return {true, "P", black, white};
    case 2: return {true, "-L-", silver, black};
    case 99: return {true, "G!", green, black};
    case 101: return {true, "S", red, black};
    case 102: return {true, "S", yellow, black};
    case 103: return {true, "S", green, black};
    case 104: return {true, "S", blue, black};
    default: break;
  }
  // These five codes leave the background colour alone; a code matched nowhere yields the default
  // mark, which is not shown.
  if (code >= 105 && code <= 109) return {true, "S", -1, black};
  return {};
}

std::string HorizontalMarkerCaption(int style, int side, int position, int slot) {
  if (!IsRosterSlot(slot) || (side != 1 && side != 2)) return "";
  const league::PlayerRecord& p = teams::Slots().GamePlayers(side, slot);
  const std::string shortName = Trim(p.ShortName.str());
  switch (style) {
    // A stored rating of 87 reads "8.7".
    case 0: return OneDecimal(p.OffenseRating / 10.0);
    case 2: return Trim(p.UniformNumber.str());
    case 3: return position >= 1 && position <= 6 ? league::Labels().PositionAbbrev[position] : "";
    case 4: return shortName;
    default: {
      const std::string first = Trim(p.FirstName.str());
      // substr on an empty name gives an empty string, so a missing first name just leaves one
      // initial.
      return first.substr(0, 1) + shortName.substr(0, 1);
    }
  }
}

std::string VerticalMarkerCaption(int side, int position, int slot, bool uniformNumbers) {
  if (!IsRosterSlot(slot) || (side != 1 && side != 2)) return "";
  const engine::GameState& g = engine::Game();
  const league::PlayerRecord& p = teams::Slots().GamePlayers(side, slot);
  const std::string name = p.ShortName.str();
  std::string text = Trim(name.substr(0, 14));
  if (g.PlayerGameFlagB(side, slot) == 1) text = "NS! " + Trim(name.substr(0, 12));
  // The position is tried before the number and so gets the room first: a text of 12 characters
  // passes the test, one of 13 does not.
  if (text.size() + 2 <= 14 && position >= 1 && position <= 6) text += "-" + league::Labels().PositionAbbrev[position];
  const std::string number = Trim(p.UniformNumber.str());
  // atoi yields 0 for text without a number, so "0" and "00" are named separately to be accepted.
  if (text.size() + 2 <= 14 && uniformNumbers && !number.empty() &&
      (number == "0" || number == "00" || std::atoi(number.c_str()) > 0))
    text = number + "-" + text;
  return text;
}

// DisplayUniform counts on the vertical rink alone, HorizontalPlayerLabels on the other.
std::string MarkerCaption(int side, int position, int slot) {
  const league::SetupRecord& s = league::Settings().ProgramSetup;
  if (s.VerticalRink == 1) return VerticalMarkerCaption(side, position, slot, s.DisplayUniform == 1);
  return HorizontalMarkerCaption(s.HorizontalPlayerLabels, side, position, slot);
}

}  // namespace gamescreen
