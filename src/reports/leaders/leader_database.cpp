/*
 * Builds the list of league players that the boards rank, first folding the records of a player
 * split over several teams into one combined record. LoadDataBase drives it: the players file is
 * read, ComboRosterTeams and ComboPlayerScan append combined records and mark what they absorbed,
 * the result goes to the leaders file, and the kept entries fill the active-player list and
 * LeaderData() side by side. The team table in memory supplies every games-played limit, so it
 * must be filled before the load begins. An entry has the same number in the active-player list
 * and in each LeaderData() vector.
 */
#include "reports/leaders/leader_database.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <map>
#include <tuple>

#include "league/era_file.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/record_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "postgame/text_lines.h"

namespace reports {

namespace {

namespace fs = std::filesystem;
using league::PlayerRecord;
using league::StatLine;

constexpr int kReplay = league::StatSetReplay;
constexpr int kReal = league::StatSetReal;

// a + b in a wide type, kept within the field's range.
template <class T>
void AddSaturated(T& a, T b) {
  const long long sum = static_cast<long long>(a) + static_cast<long long>(b);
  a = static_cast<T>(std::clamp<long long>(sum, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

// The fields are named one by one, so a counter added to StatLine keeps the target's own value in
// combined records until it gets a line here.
void AddStats(StatLine& to, const StatLine& from) {
  AddSaturated(to.GamesPlayed, from.GamesPlayed);
  AddSaturated(to.StatReserved, from.StatReserved);
  AddSaturated(to.Goals, from.Goals);
  AddSaturated(to.Assists, from.Assists);
  AddSaturated(to.PlusMinus, from.PlusMinus);
  AddSaturated(to.PenaltyMinutes, from.PenaltyMinutes);
  AddSaturated(to.TimeOnIce, from.TimeOnIce);
  AddSaturated(to.PowerPlayTimeOnIce, from.PowerPlayTimeOnIce);
  AddSaturated(to.ShortHandedTimeOnIce, from.ShortHandedTimeOnIce);
  AddSaturated(to.Shifts, from.Shifts);
  AddSaturated(to.ShotsOnGoal, from.ShotsOnGoal);
  AddSaturated(to.PowerPlayGoals, from.PowerPlayGoals);
  AddSaturated(to.PowerPlayAssists, from.PowerPlayAssists);
  AddSaturated(to.ShortHandedGoals, from.ShortHandedGoals);
  AddSaturated(to.ShortHandedAssists, from.ShortHandedAssists);
  AddSaturated(to.FaceoffsWon, from.FaceoffsWon);
  AddSaturated(to.FaceoffsLost, from.FaceoffsLost);
  AddSaturated(to.GameWinningGoals, from.GameWinningGoals);
  AddSaturated(to.MissedShots, from.MissedShots);
  AddSaturated(to.PenaltyShotAttempts, from.PenaltyShotAttempts);
  AddSaturated(to.PenaltyShotGoals, from.PenaltyShotGoals);
  AddSaturated(to.Giveaways, from.Giveaways);
  AddSaturated(to.EmptyNetGoals, from.EmptyNetGoals);
  AddSaturated(to.Hits, from.Hits);
  AddSaturated(to.BlockedShots, from.BlockedShots);
  AddSaturated(to.Takeaways, from.Takeaways);
  AddSaturated(to.GoalsAgainst, from.GoalsAgainst);
  AddSaturated(to.PenaltyShotsFaced, from.PenaltyShotsFaced);
  AddSaturated(to.PenaltyShotGoalsAgainst, from.PenaltyShotGoalsAgainst);
  AddSaturated(to.Wins, from.Wins);
  AddSaturated(to.Losses, from.Losses);
  AddSaturated(to.Ties, from.Ties);
  AddSaturated(to.Saves, from.Saves);
  AddSaturated(to.Shutouts, from.Shutouts);
  AddSaturated(to.OvertimeLosses, from.OvertimeLosses);
}

// Games come from the standings in the team table; a code that is no team number counts as 0
// games.
int TeamGames(int t) {
  if (!league::IsTeamNumber(t)) return 0;
  const league::TeamRecord& team = league::Teams().LeagueTeams[t];
  return team.Wins + team.Losses + team.Ties + team.OvertimeLosses;
}

// Codes 1001 to 1288 stand for teams 1 to 288, so 1005 gives the letter of team 5. A code outside
// both ranges gives the two characters "FA", and a blank abbreviation gives an empty string.
std::string TeamLetter(int code) {
  const int t = code >= 1001 && code <= 1288 ? code - 1000 : code;
  if (!league::IsTeamNumber(t)) return "FA";
  const std::string abbrev = league::Trim(league::Teams().LeagueTeams[t].Abbrev.str());
  return abbrev.empty() ? "" : std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(abbrev[0]))));
}

// Decides which records may be drawn into a combined record. It has no lower bound, while
// OpensCode, which decides where a merge may start, asks for a real team in either form; 999
// passes neither.
bool PartnerCode(int code) { return code <= 288 || (code >= 1001 && code <= 1288); }
bool OpensCode(int code) { return league::IsTeamNumber(code) || (code >= 1001 && code <= 1288); }

using Identity = std::tuple<std::string, std::string, int>;
// Names must match exactly as stored, so a difference in spelling or case keeps two records apart.
Identity IdentityOf(const PlayerRecord& p) { return {p.FirstName.str(), p.LastName.str(), p.Age}; }

// The record as a copy of its own, with team code 777 and the code text.
// The copy passes through the scratch file "TempCombo" of the current
// folder (written anew, the record as its record 1, read back), which keeps
// the last copied record; a folder that cannot hold it leaves the copy as
// it was made here.
PlayerRecord CombinedCopy(const PlayerRecord& base, const std::string& code) {
  PlayerRecord p = base;
  const std::string& folder = league::Program().CurrentFolder;
  if (!folder.empty()) {
    try {
      league::RecordFile scratch(league::ToPath(folder) / "TempCombo", league::PlayerRecordLength);
      scratch.Resize(0);
      scratch.Put(1, base);
      scratch.Get(1, p);
    } catch (const std::exception&) {
      // A failed read may have left p partly filled, so it is taken from base again.
      p = base;
    }
  }
  p.TeamCode = ComboTeamCode;
  p.Reserved10 = code.substr(0, 5);
  return p;
}

}  // namespace

// Needs players with its unused element 0. The value kept is the record's own TeamCode, not the
// number of the team whose slot holds it: a record with code 12 in a slot of team 7 yields 12.
// ComboPlayerScan compares this with the code to tell whether the record is on a roster.
std::vector<int> ComboRosterTeams(const std::vector<PlayerRecord>& players,
                                  const league::Arr<league::TeamRecord, 0, 289>& teams) {
  const long n = static_cast<long>(players.size()) - 1;
  std::vector<int> rosterTeam(static_cast<std::size_t>(std::max(n, 0L)) + 1, 0);
  for (int t = 1; t <= league::MaxTeams; ++t) {
    if (teams[t].InUse != 1) continue;
    for (int slot = 1; slot <= 50; ++slot) {
      const long p = teams[t].RosterPlayers[slot];
      if (p >= 1 && p <= n && league::IsTeamNumber(players[p].TeamCode)) rosterTeam[p] = players[p].TeamCode;
    }
  }
  return rosterTeam;
}

// Each unmerged record off the rosters may open a merge and draws in its namesakes from other
// teams. A rostered record never opens one but can still be drawn in. The loop ends at the
// original count, so appended records are not scanned themselves.
ComboScan ComboPlayerScan(std::vector<PlayerRecord>& players, const std::vector<int>& rosterTeam) {
  ComboScan scan;
  const long n = static_cast<long>(players.size()) - 1;
  scan.ComboScanCount = n;
  // At most one combined record a record: references into the list stay good.
  players.reserve(2 * static_cast<std::size_t>(n) + 1);
  scan.ComboMerged.assign(n + 1, 0);
  scan.ComboRecordFlag.assign(n + 1, 0);
  scan.ComboCodes.assign(n + 1, "");
  int maxGames = 0;
  for (int t = 1; t <= league::MaxTeams; ++t)
    if (league::TeamInUse(t)) maxGames = std::max(maxGames, TeamGames(t));
  // Partners share first name, last name and identity byte: each player's
  // records, in file order.
  std::map<Identity, std::vector<long>> sameName;
  // Filled before anything is appended, so the lists hold only numbers of original records.
  for (long k = 1; k <= n; ++k) sameName[IdentityOf(players[k])].push_back(k);

  for (long i = 1; i <= n; ++i) {
    // Cleared ahead of the skips below, so that only combined records carry code text in this
    // field.
    players[i].Reserved10 = "";
    const PlayerRecord pi = players[i];
    const int roster = i < static_cast<long>(rosterTeam.size()) ? rosterTeam[i] : 0;
    if (scan.ComboMerged[i] || scan.ComboRecordFlag[i] || roster == pi.TeamCode || !OpensCode(pi.TeamCode)) continue;
    long combined = 0;
    for (long j : sameName[IdentityOf(pi)]) {
      if (j == i || scan.ComboMerged[j] || !PartnerCode(players[j].TeamCode)) continue;
      const PlayerRecord& pj = players[j];
      // Codes 5 and 1005 are the same team in two forms, which is no split season.
      if (pi.TeamCode == pj.TeamCode || pi.TeamCode == pj.TeamCode + 1000 || pj.TeamCode == pi.TeamCode + 1000)
        continue;
      if (pi.Reserved9 == 0) {
        // The two records together may not show more games than either team has played: 40 and 30
        // games make 70, which is refused if one team has played only 68. This checks pairs; the
        // running total is checked further down.
        const int games = pi.SeasonStats[kReplay].GamesPlayed + pj.SeasonStats[kReplay].GamesPlayed;
        const int jTeam = pj.TeamCode > 1000 ? pj.TeamCode - 1000 : pj.TeamCode;
        if (games > TeamGames(pi.TeamCode % 1000) || (jTeam != 999 && games > TeamGames(jTeam))) continue;
      }
      if (combined == 0) {
        const std::string letter = TeamLetter(pi.TeamCode);
        // With Reserved9 at 1 the statistics start from the partner and those of record i are
        // never added, though its letter still leads the code. The three scan vectors grow
        // together with players to keep their numbering equal.
        players.push_back(CombinedCopy(pi.Reserved9 == 1 ? pj : pi, letter));
        combined = static_cast<long>(players.size()) - 1;
        scan.ComboMerged.push_back(0);
        scan.ComboRecordFlag.push_back(1);
        scan.ComboCodes.push_back(letter);
        scan.ComboMerged[i] = 1;
      }
      // Marked before the statistics are tested, so a partner whose numbers are not added is still
      // absorbed and still gives its letter.
      scan.ComboMerged[j] = 1;
      scan.ComboCodes[combined] += "-" + TeamLetter(pj.TeamCode);
      PlayerRecord& p = players[combined];
      // ComboCodes keeps the full text while the record holds five characters: "A-B-C-D" is stored
      // as "A-B-C".
      p.Reserved10 = scan.ComboCodes[combined].substr(0, 5);
      const StatLine& a = p.SeasonStats[kReplay];
      const StatLine& b = pj.SeasonStats[kReplay];
      // Five equal figures are taken to mean that the total already is this partner's line, as
      // when the copy was made from pj; adding it would double the season.
      const bool ownCopy = a.GamesPlayed == b.GamesPlayed && a.TimeOnIce == b.TimeOnIce &&
                           a.ShotsOnGoal == b.ShotsOnGoal && a.PlusMinus == b.PlusMinus && a.Takeaways == b.Takeaways;
      if (ownCopy || a.GamesPlayed + b.GamesPlayed > maxGames + 1 || pj.Reserved9 == 1) continue;
      AddStats(p.SeasonStats[kReplay], b);
    }
    // Additions stop at maxGames + 1, so a total above maxGames + 3 can only come from the copied
    // base line. With 82 as the maximum, 86 games or more lead to a replacement.
    if (combined == 0 || players[combined].SeasonStats[kReplay].GamesPlayed <= maxGames + 3) continue;
    // More games than any team played: the player's busiest record stands in.
    long best = 0;
    long bestTime = 0;
    // Record i is left out, absorbed records are considered, and the first wins a tie. If none has
    // ice time, the combined record stays as it is.
    for (long j : sameName[IdentityOf(pi)])
      if (j != i && players[j].SeasonStats[kReplay].TimeOnIce > bestTime) {
        best = j;
        bestTime = players[j].SeasonStats[kReplay].TimeOnIce;
      }
    if (best) players[combined] = CombinedCopy(players[best], players[combined].Reserved10.str());
  }
  return scan;
}

LeaderDatabase& LeaderData() {
  static LeaderDatabase data;
  return data;
}

namespace {

void LoadLeaderEntries() {
  LeaderDatabase& d = LeaderData();
  // Emptied together with the active-player list: the vectors are filled by push_back from element
  // 1, and clearing only one side would shift every entry number.
  d = LeaderDatabase{};
  league::ClearPlayerDatabase();
  const fs::path path = league::LeagueFile(league::PlayersFileName);
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) {
    // Opened as a random-access file: a missing one is created empty, and
    // the leaders file below is rewritten with no players. Without a league
    // folder there is nothing to open.
    if (!fs::is_directory(path.parent_path(), ec)) return;
    try {
      league::RecordFile created(path, league::PlayerRecordLength);
    } catch (const std::exception&) {
      return;
    }
  }
  std::vector<PlayerRecord> players = league::ReadAllPlayers();
  const ComboScan scan = ComboPlayerScan(players, ComboRosterTeams(players, league::Teams().LeagueTeams));
  const long total = static_cast<long>(players.size()) - 1;

  // The leaders file: every entry by number, merged records with team 0,
  // then two empty records.
  {
    league::FileRewrite rewrite(league::LeagueFile(LeadersFileName), league::PlayerRecordLength);
    for (long k = 1; k <= total + 2; ++k) {
      PlayerRecord p = k <= total ? players[k] : PlayerRecord{};
      if (k <= total && scan.ComboMerged[k]) p.TeamCode = 0;
      rewrite.File().Put(k, p);
    }
    rewrite.Commit();
  }

  for (long k = 1; k <= total; ++k) {
    PlayerRecord p = players[k];
    if (scan.ComboMerged[k]) continue;
    const int code = p.TeamCode;
    // Records with codes 1001 to 1288 that found no partner are dropped here, while 999 is kept.
    if (!league::IsTeamNumber(code) && code != ComboTeamCode && code != 999) continue;
    // A full list ends the loop before any vector grows, so all stay equally long. The leaders
    // file above already holds every entry.
    if (!league::AddToPlayerDatabase(p)) break;
    const long e = league::ActivePlayers().PlayerCount;
    d.LeaderIndex.push_back(static_cast<int>(e));
    std::string text = postgame::Left(p.ShortName.str(), 12) + " ";
    if (league::IsTeamNumber(code))
      text += league::Teams().LeagueTeams[code].Abbrev.str();
    else if (code == ComboTeamCode)
      text += (league::Trim(p.Reserved10.str()) + "   ").substr(0, 3);
    else
      text += "FA ";
    d.LeaderListText.push_back(text);
    std::array<double, 3> per60{}, save{};
    std::array<int, 3> qualified{};
    for (int s : {kReal, kReplay}) {
      const StatLine& line = p.SeasonStats[s];
      // Ice time is in seconds, so the factor is 3600 / time: 72000 seconds give 0.05, and 30
      // goals become 1.5 per 60 minutes. No ice time leaves 0.
      if (line.TimeOnIce > 0) per60[s] = 60.0 / line.TimeOnIce * 60.0;
      const long faced = static_cast<long>(line.Saves) + line.GoalsAgainst;
      if (faced >= 1) save[s] = static_cast<double>(line.Saves) / faced;
    }
    int year = p.SeasonYear;
    if (year < 1900 || year > 2050) year = 2008;
    const int eraGames = league::EraTable().Era[league::ClampEraYear(year)].GamesPro;
    // A combined record belongs to no single team, so the games of team 1 set its replay minimums.
    // Code 999 stays outside the team numbers and escapes them, but its replay set is never marked
    // qualified.
    const int team = code == ComboTeamCode ? 1 : code;
    const bool goalie = p.PositionFlags[5] == 1;
    const StatLine& real = p.SeasonStats[kReal];
    const StatLine& replay = p.SeasonStats[kReplay];
    // The minimum is five shots faced per scheduled game, 410 for 82 games; the replay set uses
    // the games the team has played so far.
    if (static_cast<long>(real.Saves) + real.GoalsAgainst < 5L * eraGames) save[kReal] = 0;
    if (league::IsTeamNumber(team) && static_cast<long>(replay.Saves) + replay.GoalsAgainst < 5L * TeamGames(team))
      save[kReplay] = 0;
    // A season year without era games gives no share to qualify by.
    qualified[kReal] = 1;
    // Of 82 games a goalie needs 50 (49.2) and a skater 58 (57.4). The test for zero games comes
    // first to keep the division valid.
    if (eraGames <= 0 || static_cast<double>(real.GamesPlayed) / eraGames < (goalie ? 0.6 : 0.7)) {
      per60[kReal] = save[kReal] = 0;
      qualified[kReal] = 0;
    }
    if (league::IsTeamNumber(code) || code == ComboTeamCode) {
      qualified[kReplay] = 1;
      // After 82 team games a goalie needs 33 and a skater 58. Before the first game the minimum
      // is 0 and everyone qualifies. The replay save percentage depends on shots faced alone and
      // is not touched here.
      if ((goalie ? 0.4 : 0.7) * TeamGames(team) > replay.GamesPlayed) {
        per60[kReplay] = 0;
        qualified[kReplay] = 0;
      }
    }
    std::array<double, 3> faceoff{};
    for (int s : {kReal, kReplay}) {
      const long taken = static_cast<long>(p.SeasonStats[s].FaceoffsWon) + p.SeasonStats[s].FaceoffsLost;
      if (taken >= 1) faceoff[s] = static_cast<double>(p.SeasonStats[s].FaceoffsWon) / taken;
    }
    // Uses the real qualification, so it must follow the games test above.
    if (!qualified[kReal] || static_cast<long>(real.FaceoffsWon) + real.FaceoffsLost < 5L * eraGames) faceoff[kReal] = 0;
    if (league::IsTeamNumber(team) &&
        static_cast<long>(replay.FaceoffsWon) + replay.FaceoffsLost < 5L * TeamGames(team))
      faceoff[kReplay] = 0;
    d.FaceoffRatio.push_back(faceoff);
    // A goalie without recorded real time is given 60 minutes a game, 180000 seconds for 50 games.
    // This goes into the list's entry, not into p, so the per-60 factor worked out earlier stays
    // 0.
    if (goalie && real.TimeOnIce == 0)
      league::PlayerDatabase(static_cast<int>(e)).SeasonStats[kReal].TimeOnIce = real.GamesPlayed * 3600L;
    d.Per60Factor.push_back(per60);
    d.SavePercent.push_back(save);
    d.LeaderQualified.push_back(qualified);
  }
}

}  // namespace

// Records 1..288 of the teams file into the team table as they are stored,
// without the loader's repairs.
void ReadTeamsAsStored() {
  if (!league::LeagueChosen()) return;
  try {
    league::RecordFile file(league::LeagueFile(league::TeamsFileName), league::TeamRecordLength);
    for (int n = 1; n <= league::MaxTeams; ++n) file.Get(n, league::Teams().LeagueTeams[n]);
  } catch (const std::exception&) {
    // A teams file that cannot be opened leaves the table as it was.
  }
}

void LoadDataBase() {
  // Runs before the teams are read again, so the merge limits and minimums rest on the team table
  // as it stood at the call.
  LoadLeaderEntries();
  // The teams as the teams file holds them (a game in progress keeps the
  // teams it plays with).
  if (league::Program().GameInProgress != "Y") ReadTeamsAsStored();
}

}  // namespace reports
