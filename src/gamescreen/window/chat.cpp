#include "gamescreen/window/chat.h"

#include "engine/game_state.h"
#include "engine/internet_calls.h"
#include "engine/state_screen.h"
#include "gamescreen/window/game_screen_window.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/team_file.h"

namespace gamescreen {

namespace {

constexpr std::size_t kTypeWidth = 20, kPayloadWidth = 40;

std::string Padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// The side this computer coaches: its own in an internet game, else the
// side a person coaches (the home side when both or neither are).
int ChatSide() {
  const int local = engine::ShownGame().LocalSlotB;
  if (IsSide(local)) return local;
  const league::ProgramState& p = league::Program();
  return p.SideControl[1] == "H" && p.SideControl[2] != "H" ? 1 : 2;
}

}  // namespace

std::string ChatLine(const std::string& abbreviation, const std::string& text) {
  return Padded(abbreviation, 3) + ">" + league::RTrim(text);
}

std::string ChatMessage(const std::string& line) { return Padded("CHAT", kTypeWidth) + Padded(line, kPayloadWidth); }

void QvGamescreen::SendCommand_Click() {
  const int team = league::Program().GameTeam[static_cast<std::size_t>(ChatSide())];
  const std::string abbreviation = league::IsTeamNumber(team) ? league::Teams().LeagueTeams[team].Abbrev.str() : "";
  const std::string line = ChatLine(abbreviation, ChatSendText.Text());
  ChatSendText.SetText("");
  ChatList.AddItem(line);
  // Outside internet play the line is only listed.
  const league::ProgramState& p = league::Program();
  if (p.InternetHost == "Y" || p.InternetClient == "Y") engine::SendChatMessage(ChatMessage(line));
}

}  // namespace gamescreen
