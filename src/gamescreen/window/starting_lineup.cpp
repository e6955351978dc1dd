#include <cmath>
#include "gamescreen/window/starting_lineup.h"

#include <cctype>
#include <cstdio>
#include <filesystem>

#include "engine/game_state.h"
#include "engine/lineups/lineups.h"
#include "engine/state_screen.h"
#include "gamescreen/media_files.h"
#include "gamescreen/redraw/redraw_sections.h"
#include "gamescreen/window/game_screen_window.h"
#include "league/labels.h"
#include "gamescreen/view_state.h"
#include "league/program_state.h"
#include "league/setup_file.h"
#include "league/record.h"
#include "league/team_file.h"
#include "teams/team_slots.h"
#include "ui/controls.h"
#include "ui/number_text.h"

namespace gamescreen {

namespace {

using engine::Game;
using league::Trim;

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

bool EndsWithAny(const std::string& upper, std::initializer_list<const char*> endings) {
  for (const char* e : endings)
    if (upper.ends_with(e)) return true;
  return false;
}

// A bare file name inside a media folder, of at least `minBytes` bytes.
bool MediaFileOfSize(const std::string& folder, const std::string& name, std::uintmax_t minBytes) {
  // A separator (either kind: stored names are read with both) would
  // reach outside the folder.
  if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos) return false;
  std::error_code ec;
  const std::filesystem::path file = league::ToPath(folder) / name;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  return !ec && size >= minBytes;
}

const league::TeamRecord* TeamOf(int side) {
  const int team = league::Program().GameTeam.at(static_cast<std::size_t>(side));
  return team >= 1 && team <= 288 ? &league::Teams().LeagueTeams[team] : nullptr;
}

}  // namespace

std::string GoalieStartingLine(const league::StatLine& s) {
  double gaa = 0;
  if (s.GamesPlayed > 0) gaa = static_cast<double>(s.GoalsAgainst) / s.GamesPlayed;
  if (s.TimeOnIce >= 1) gaa = static_cast<double>(s.GoalsAgainst) / (s.TimeOnIce / 60.0) * 60;
  double ratio = 0;
  if (s.GoalsAgainst + s.Saves > 0) ratio = static_cast<double>(s.Saves) / (s.GoalsAgainst + s.Saves);
  std::string save = ui::FormatFixed(ratio, 3);
  if (save.starts_with("0")) save.erase(0, 1);
  return "GAA " + ui::FormatFixed(gaa, 2) + "    Save% " + save;
}

std::string SkaterStartingLine(const league::StatLine& s, int fights, bool replaySet) {
  std::string line;
  if (s.Goals == 1) line += "1 Goal ";
  if (s.Goals >= 2) line += std::to_string(s.Goals) + " Goals ";
  if (s.Assists == 1) line += "   1 Assist   ";
  if (s.Assists >= 2) line += "   " + std::to_string(s.Assists) + " Assists   ";
  if (s.PenaltyMinutes >= 1) line += "   " + std::to_string(s.PenaltyMinutes) + " PIM   ";
  if (replaySet && fights == 1) line += "1 Fight ";
  if (replaySet && fights >= 2) line += std::to_string(fights) + " Fights ";
  return line;
}

bool UsablePhotoName(const std::string& stored) {
  const std::string name = Trim(stored);
  if (!EndsWithAny(Upper(name), {".JPG", ".BMP", ".GIF", ".WMF", ".JPEG"})) return false;
  if (name.size() < 6 || stored.empty() || stored[0] == ' ') return false;
  const char first = name[0];
  if (!std::isalpha(static_cast<unsigned char>(first)) && !(first >= '1' && first <= '9')) return false;
  return name.find('/') == std::string::npos && name.find('\\') == std::string::npos;
}

std::string DefaultPhotoName(const league::PlayerRecord& p) {
  std::string joined = Trim(Trim(p.LastName.str()) + "_" + Trim(p.FirstName.str()));
  joined = Trim(joined.substr(0, 26)) + ".jpg";
  return joined.substr(0, 25);
}

void QvGamescreen::DisplayStartingLineupPicture() {
  engine::GameState& g = Game();
  league::ProgramState& prog = league::Program();
  if (engine::ShownGame().PregameLineupsShown == "Y" || g.OnIce(6, 1) == 0 || g.OnIce(6, 2) == 0) return;
  if (g.OnIce(1, 2) == 0 || (prog.PlayoffGame == "Y" && g.OnIce(1, 1) == 0)) {
    engine::AutoLineChange(1);
    engine::AutoLineChange(2);
  }
  StartingLineupPicture.SetPicture(GameScreenLinks().LeaderPicture);
  // In the window's own units: once the screen has been laid out they
  // measure its outer size across the inside, before that its inside.
  StartingLineupPicture.Move(ScaleWidth() / 2 - StartingLineupPicture.Width() / 2,
                             ScaleHeight() / 2 - StartingLineupPicture.Height() / 2);
  // The picture columns: the visitors' under their header's left edge, the
  // home side's right edges on its header's.
  for (int m = 0; m <= 11; ++m) {
    ui::Image& image = StartingImage[m];
    image.SetWidth(image.Height() * 0.666);
    image.SetPicture("");
    const ui::Label& header = StartingTeamLabel[m <= 5 ? 0 : 1];
    image.SetLeft(m <= 5 ? header.Left() : header.Left() + header.Width() - image.Width());
  }
  StartingFrame[1].SetVisible(false);
  StartingFrame[0].SetVisible(false);
  // The panel takes the scoreboard's colours; before the screen was first
  // drawn for this game (a watched computer game, the host of an internet
  // game) they are still the design's or the last game's.
  ColourTeamLabels(*this);
  for (int side = 1; side <= 2; ++side) {
    if (prog.SideControl.at(static_cast<std::size_t>(side)) == "C" && g.OnIce(1, side) == 0)
      engine::AutoLineChange(side);
    const league::TeamRecord* team = TeamOf(side);
    if (!team) continue;
    std::string name = Trim(team->City.str());
    const std::string nick = Trim(team->Nickname.str());
    if (nick != name) name += " " + nick;
    ui::Label& header = StartingTeamLabel[side - 1];
    header.SetCaption(name);
    header.SetForeColor(TeamLabel[side].ForeColor());
    header.SetBackColor(TeamLabel[side].BackColor());
    StartingCoachLabel[side].SetCaption(Trim(team->CoachName.str()));
    StartingCoachLabel[side].SetForeColor(TeamLabel[side].BackColor());
    StartingCoachLabel[side].SetBackColor(TeamLabel[side].ForeColor());
    StartingTeamImage[side].SetPicture(TeamImage[side].Picture());
    StartingTeamImage[side].SetWidth(StartingTeamImage[side].Height());
  }
  const league::TeamRecord* home = TeamOf(2);
  const bool replaySet = prog.GameType != "E" && home &&
                         home->Wins + home->Losses + home->Ties + home->OvertimeLosses >= 1;
  const int set = replaySet ? 2 : 1;
  for (int m = 0; m <= 11; ++m) {
    const int side = m <= 5 ? 1 : 2, position = m <= 5 ? m + 1 : m - 5;
    StartingPlayerText[m].SetCaption("");
    // The name and statistics column beside the pictures.
    const double w = StartingTeamLabel[1].Width() - StartingImage[1].Width() - 50;
    const double left = side == 1 ? StartingTeamLabel[0].Left() + StartingTeamLabel[0].Width() - w
                                  : StartingTeamLabel[1].Left();
    for (ui::Label* l : {&StartingPlayerLabel[m], &StartingPlayerText[m]}) {
      l->SetWidth(w);
      l->SetLeft(std::round(left));
    }
    StartingPlayerLabel[m].SetForeColor(TeamLabel[side].ForeColor());
    StartingPlayerLabel[m].SetBackColor(TeamLabel[side].BackColor());
    StartingImage[m].SetVisible(false);
    const int slot = g.OnIce(position, side);
    if (slot < 1 || slot > 50) continue;
    league::PlayerRecord& p = teams::SlotPlayer(side, slot);
    StartingPlayerLabel[m].SetCaption(Trim(p.FirstName.str()) + " " + Trim(p.LastName.str()) + "   " +
                                      league::Labels().PositionAbbrev[position]);
    const league::StatLine& stats = p.SeasonStats[set];
    const std::string line =
        position == 6 ? GoalieStartingLine(stats) : SkaterStartingLine(stats, p.Fights[set], replaySet);
    StartingPlayerText[m].SetCaption("\r" + Trim(line));
    // The photo. An unusable name (a missing file too) is replaced in the
    // player by the default name, which the next presentation judges; this
    // one shows the generic picture.
    // The file is found whatever the letter case of its name, as every
    // window finds a photo.
    const std::string photo = p.PhotoFile.str();
    const bool usable = UsablePhotoName(photo);
    const std::filesystem::path file =
        usable ? league::ResolveName(league::ToPath(prog.PhotoFolder), Trim(photo)) : std::filesystem::path();
    std::error_code missing;
    if (!usable || !std::filesystem::exists(file, missing)) {
      p.PhotoFile = DefaultPhotoName(p);
    } else if (std::error_code ec; std::filesystem::file_size(file, ec) >= 20 && !ec) {
      // A file that cannot be read as a picture gives the generic one.
      try {
        StartingImage[m].SetPicture(ui::LoadPicture(file.string()));
        StartingImage[m].SetVisible(true);
      } catch (const ui::ControlError&) {
      }
    }
    if (!StartingImage[m].Visible()) {
      // The generic pictures are the skater (1), defenceman (4) and goalie (5).
      StartingImage[m].SetPicture(GenericPicture(position == 6 ? 5 : p.PositionFlags[4] == 1 ? 4 : 1));
      StartingImage[m].SetVisible(true);
    }
  }
  for (int side = 1; side <= 2; ++side) {
    UniformImage[side].SetVisible(false);
    UniformImage[side].SetWidth(UniformImage[side].Height() * 0.666);
    // The visitors' uniform ends where their goalie's line ends.
    UniformImage[1].SetLeft(StartingPlayerText[5].Left() + StartingPlayerText[5].Width() - UniformImage[1].Width());
    const league::TeamRecord* team = TeamOf(side);
    if (!team) continue;
    const std::string name = Trim(team->UniformFiles[side].str());
    if (EndsWithAny(Upper(name), {".JPG", ".JPE", ".GIF", ".BMP", ".WMF", ".JPEG"}) && name.size() >= 6 &&
        MediaFileOfSize(prog.UniformFolder, name, 50)) {
      UniformImage[side].SetPicture((league::ToPath(prog.UniformFolder) / name).string());
      UniformImage[side].SetVisible(true);
    }
  }
  // The uniform step leaves the side slot past the last side and the home
  // team current.
  prog.SideSlot = 3;
  prog.CurrentTeam = prog.GameTeam.at(2);
  StartingTeamImage[2].SetLeft(StartingImage[11].Left() + StartingImage[11].Width() - StartingTeamImage[2].Width());
  StartingFrame[1].SetVisible(true);
  StartingFrame[0].SetVisible(true);
  const league::SetupRecord& setup = league::Settings().ProgramSetup;
  if (setup.DisplayPregameLineups == 1 ||
      (prog.SideControl.at(1) == "C" && prog.SideControl.at(2) == "C" && setup.InstantPlay == 1))
    StartingLineupPicture.SetVisible(true);
  engine::ShownGame().PregameLineupsShown = "Y";
}

}  // namespace gamescreen
