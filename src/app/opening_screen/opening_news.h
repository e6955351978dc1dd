// The opening screen's news data without a window: the page list, the
// figures and order of the standings panel, the player and team tables the
// pages rank, the label pool's link tables, the favourite-team page's cells
// and the team pictures' tests and places. Nothing here writes a file.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "league/player_record.h"
#include "league/playoff_file.h"
#include "league/record.h"
#include "league/team_file.h"

namespace app {

using NewsTeamTable = league::Arr<league::TeamRecord, 0, 289>;

// ---- Page list: six fixed pages, then one per team in use.
inline constexpr int OpeningFixedPageCount = 6;
enum class OpeningPageKind { Snapshot, TeamStatistics, TeamOffense, TeamDefense, Scoring, TheBest, Team };
extern const char* const OpeningFixedPages[OpeningFixedPageCount];
// The page at list index (the index, never the text, chooses the page).
OpeningPageKind OpeningPageKindAt(int index);
// The stored page index, 0 when it lies outside a list of count entries.
int RepairedOpeningPage(int page, int count);

// ---- "<" and ">": NewsWindowStart kept from 1 to 37.
int NewsWindowLeft(int start);
int NewsWindowRight(int start);

// ---- Statistics sets: 2 once a team in use has replay wins, losses or
// ties, else 1; the pages show 2 under the hide-real-statistics rule.
int NewsStatSet(const NewsTeamTable& teams);
int OpeningStatSetOf(int statSet, int hideRealStats);

// ---- Standings figures. One switch for figures and order: with no played
// game the real-life record (an invalid one counting 0), else the replay.
struct OpeningStanding {
  int Team = 0;
  int Games = 0, Wins = 0, Losses = 0, Ties = 0, OvertimeLosses = 0;
  int ExtraTimeWins = 0, Points = 0;
  int GoalsFor = 0, GoalsAgainst = 0;  // always the replay totals
};
// The real-life record as the panel counts it (marker 199, counts at most 120).
bool RealRecordValid(const league::TeamRecord& team);
OpeningStanding StandingOf(const league::TeamRecord& team, int t, bool noPlayedGames, int extraTimeWins);
// Before the first game: an invalid real-life record of a team in use
// becomes 0-0-0-0 with its marker, in memory only.
void RepairRealRecords(NewsTeamTable& teams);
// The standings' ranking key of team t: points of the statistics set the
// news was built from, times 1000, plus t. The real-life points are 2-1-0
// whatever the league's scoring.
long StandingsRankingKey(const league::TeamRecord& team, int t, int statSet, int extraTimeWins);
// The teams in use by descending ranking key.
std::vector<OpeningStanding> OpeningStandings(const NewsTeamTable& teams, int playedGamesCount, int statSet);

// Team blocks of 12 slots; the blocks in use (1..36) and their count.
std::array<bool, 37> BlocksInUse(const NewsTeamTable& teams);
int BlockCountOf(const std::array<bool, 37>& inUse);
// The first block at which the running count of blocks in use exceeds half
// of blockCount; 0 when none does.
int ConferenceSplitBlock(const std::array<bool, 37>& inUse, int blockCount);
// How teams form the standings' groups: by division (block); by conference
// in two halves of the blocks (three regulation periods) or by block (any
// other number); any other grouping value forms no group.
enum class StandingsGrouping { Division, ConferenceHalves, ConferenceBlocks, None };
StandingsGrouping StandingsGroupingOf(int standingsBy, int regulationPeriods);
// The group of a team of this block (split: the conference split block);
// 0 for no group.
int StandingsGroupOf(StandingsGrouping grouping, int block, int split);
// Whether a team makes its group one that shows its leader's logo: a
// division by the games shown, blocks by conference by the replay games,
// the two conference halves never.
bool GroupShowsLeader(StandingsGrouping grouping, int shownGames, int replayGames);
// A group's heading: the division name, or a conference name only for
// groups 1..10 (the rules hold ten).
std::string GroupHeadingName(int group, int grouping);

// Where the standings panel puts its groups. Every label is labelHeight
// high; a team row stands labelHeight - 5 below the one before, and a row
// whose predecessor's top is below 0.72 of the height is left out.
struct StandingsLayoutInput {
  double Width = 0, Height = 0, LabelHeight = 0;
  std::array<int, 38> TeamCount{};  // teams in each group 1..36 (0 and 37 stay 0)
  int BlockCount = 0;               // blocks of 12 slots in use
  int Grouping = 0;                 // 0 division, 1 conference
  int FirstGroup = 1;               // the stored scroll position
};
struct StandingsGroupPlace {
  int Group = 0;
  double Left = 0, Top = 0;  // the heading row
  int Rows = 0;              // team rows that find room
};
std::vector<StandingsGroupPlace> StandingsLayout(const StandingsLayoutInput& in);

// ---- The players the pages rank (the news data's player table).
struct NewsPlayer {
  int Entry = 0;  // element of the player table = record number (combined entries after the file's)
  int Team = 0;   // team code, 777 for a combined entry
  int TeamGames = 0, Games = 0;
  int Goals = 0, Assists = 0, PenaltyMinutes = 0, Points = 0;
  double SavePercent = 0;   // 0 unless a goalie in 70 % of his team's games
  double GoalsAgainst = 0;  // per 60 minutes (per game without ice time)
};
struct NewsPlayers {
  std::vector<league::PlayerRecord> PlayerDatabase = std::vector<league::PlayerRecord>(1);  // 1..
  std::vector<NewsPlayer> Rows;                                                             // in entry order
  int FightDataPresent = 0;
  std::vector<std::string> ComboTexts;  // a combined entry's team letters, by entry
  std::string ComboCodes(int entry) const;
};
// The league's players file read (a trailing partial record is no player),
// split seasons combined, and the listed players of the set.
NewsPlayers ReadNewsPlayers(const NewsTeamTable& teams, int statSet);
// Goals against per 60 minutes of ice time, per game without ice time; 0
// without a game.
double NewsGoalsAgainstAverage(const league::StatLine& s);
// Rows ranked on a value, highest first; equal values put the higher entry
// first (value and entry are separate keys).
enum class NewsRank { Goals, Assists, PenaltyMinutes, Points };
void RankNewsPlayers(std::vector<NewsPlayer>& rows, NewsRank by);

// ---- The label pool's links (1000 labels, no element 0).
inline constexpr int OpeningLabelPool = 1000;
enum OpeningLinkKind { OpeningNoLink = 0, OpeningTeamLink = 1, OpeningPlayerLink = 2, OpeningGameLink = 3 };
struct OpeningLinks {
  int LinkCount = 0;
  // Labels the page has asked for, those past the pool's end included.
  int Requested = 0;
  std::array<int, OpeningLabelPool + 1> LinkKind{};
  std::array<int, OpeningLabelPool + 1> LinkNumber{};
  std::array<std::string, OpeningLabelPool + 1> LinkBoxFile{};
  void Clear();
  // Takes the next label: its element, or 0 once the pool is used up.
  int Next();
  bool Full() const { return LinkCount >= OpeningLabelPool; }
  // Links the last n labels asked for to one subject (those the pool
  // held: a row cut at its end never takes over the row before).
  void LinkLast(int n, int kind, int number, const std::string& boxFile = "");
};
OpeningLinks& OpeningScreenLinks();

// A game link is followed when its name ends in ".BOX" (any letter case).
bool AcceptedBoxLink(const std::string& name);

// ---- Favourite-team page.
// "  2021 Hawks 45-30-7": the year goes in front of a nickname that does not
// begin with a number.
std::string FavouriteTeamTitle(const league::TeamRecord& team);
bool CoachLineShown(const std::string& coach);
std::string SkaterPositionText(const league::PlayerRecord& p);
// The fourteen cells after the name: position, GP, G, Ast, Pts, +/-, PIM,
// S%, TOI, TkA, GvA, Hits, BkS, Fights (numbers end in one space).
std::vector<std::string> SkaterCells(const league::PlayerRecord& p, int statSet);
// The goalie cells: GP, Sv% (saves / (saves + GA)), GAA, W, L, T, OL, SO.
std::vector<std::string> GoalieCells(const league::PlayerRecord& p, int statSet);

// "#.000" with no digit before the point below 1; "0.0", "0.00" patterns.
std::string ThreeDecimals(double v);
std::string OneDecimal(double v);
std::string TwoDecimals(double v);

// ---- The standings panel in the playoffs: the series list.
// "   Playoffs ", or "   Tournament " with two regulation periods.
std::string PlayoffListHeading(int regulationPeriods);
// Series s (1..15): "   A @ B" before its first game, then the series leader
// first with its wins (team A on equal wins); a one-game round shows the
// game's goals, the winner's first. "" when the series lacks a team.
std::string PlayoffSeriesLine(const league::PlayoffRecord& p, int series, const NewsTeamTable& teams);

// ---- Team pictures.
// A team's logo follows the league's one logo rule wherever it is shown.
enum class PictureUse { TeamLogo, CoachPhoto };
// A plain file name (league::IsPlainFileName), trimmed.
bool PlainPictureName(const std::string& name);
// The path of the picture folder/name as the folder spells it, empty unless
// it can be shown: a plain name, an accepted ending, an existing file of the
// use's least length. Looks only; creates nothing.
std::string UsablePicture(const std::string& folder, const std::string& name, PictureUse use);
struct PicturePlace {
  double Left = 0, Top = 0, Width = 0, Height = 0;
};
PicturePlace TeamLogoPlace(double pageWidth, double listTop);
PicturePlace CoachPhotoPlace(double pageWidth, double listTop, const PicturePlace& logo, bool logoShown);
// A group leader's logo: a square of 1.5 label heights standing on the
// leader's row, at its name label's left.
PicturePlace LeaderLogoPlace(double rowLeft, double rowTop, double labelHeight);
// A group leader's logo file ("" when refused): a picture ending, a name
// of six characters or more inside the folder, a file of 50 bytes or more.
// Looks only.
std::string StandingsLogoFile(const std::string& logoFolder, const std::string& stored);
// The league logo: a square as high as the frame, 1.6 widths left of the
// framed picture's left edge.
PicturePlace LeagueLogoPlace(double framedLeft, double frameTop, double frameHeight);

// ---- The scoring leader's photo.
// The stored photo name passes: a picture ending, 6 characters at least, a
// first character that is a letter or 1-9, a name inside its folder.
bool ScoringPhotoNameAccepted(const std::string& stored);
// The stored name when accepted, else the conventional "Last_First.jpg"
// (the names cut to 26 characters together before the ending).
std::string ScoringPhotoName(const league::PlayerRecord& p);
// A refused stored name is replaced in the record (in memory) by the
// conventional one, as far as the 25-character field holds it; true then.
bool RenameRefusedScoringPhoto(league::PlayerRecord& p);
// The file of the leader's photo ("" when none is usable: missing, or under
// 20 bytes). Looks only.
std::string ScoringPhotoFile(const std::string& photoFolder, const league::PlayerRecord& p);
// The stock picture for a player without a photo: 5 a goalie, 4 a
// defenceman, 1 any other.
int StockPictureOf(const league::PlayerRecord& p);
// The photo box: 0.04 of the page wide, 1.5 times as high, standing on
// leader 1's name cell line.
PicturePlace ScoringPhotoPlace(double pageWidth, double rankLeft, double nameTop, double labelHeight);

// ---- The favourite team's games: played ones by date from April back to
// September, then August back to May; unplayed ones ("U") soonest first.
struct NewsGame {
  int Index = 0;  // PlayedGames or Schedule entry
};
// Team 0 takes every game between teams of the league, the latest posting first.
std::vector<NewsGame> RecentGamesOf(int team);
// Status "U" only for a team's page; the league's list (team 0) also takes "N".
std::vector<NewsGame> UpcomingGamesOf(int team);
// The news area's two lists: at most 100 played games, latest posting first;
// at most 200 unplayed ones, soonest first (none in the playoffs).
inline constexpr int RecentGamesListed = 100;
inline constexpr int UpcomingGamesListed = 200;
struct RecentGameRow {
  std::string BoxFile, Date, Result;  // "Oct 5", "Hawks 3 Bears 2"
};
struct UpcomingGameRow {
  int Game = 0;  // Schedule entry
  std::string Date, Pairing, LongDate;  // "Oct 5", "Hawks @ Bears", "October 5"
};
std::vector<RecentGameRow> RecentGameRows(const NewsTeamTable& teams);
std::vector<UpcomingGameRow> UpcomingGameRows(const NewsTeamTable& teams, bool playoffs);
// Position of a month in the season, September 1 .. August 12.
int SeasonMonthOrder(int calendarMonth);

// ---- Team statistics pages: one row per team in use with games.
struct TeamTableRow {
  int Team = 0;
  int Games = 0;
  std::vector<double> Offence;  // PP%, Pn/SO%, FO%, Shots, Shoot%, SOG, Avg (ratios before the factor 100)
  std::vector<bool> OffenceTaking;
  std::vector<double> Defence;  // PIM, PK%, Hits, BkS, TkA, Fights, Sv%, SOG, Avg
  std::vector<bool> DefenceTaking;
};
struct TeamTableColumn {
  const char* Heading;
  double Width;  // share of the page width
};
const std::vector<TeamTableColumn>& OffenceColumns();  // after the place and name cells: GP, then the values
const std::vector<TeamTableColumn>& DefenceColumns();
// unplayedToo also gives the teams in use without a game (they compete
// for the bold marks in the columns that need no game).
std::vector<TeamTableRow> OpeningTeamRows(const NewsTeamTable& teams, int statSet, bool unplayedToo = false);
// Offence: goals per game, most first; defence: goals against per game,
// fewest first; equal values by the higher team number.
void SortTeamRows(std::vector<TeamTableRow>& rows, bool offence);
bool TeamColumnLowerBetter(bool offence, std::size_t column);
// A column's league leader: no competing team taking part in the column
// betters v (equal values share the mark).
bool TeamColumnLeader(const std::vector<TeamTableRow>& competing, bool offence, std::size_t column, double v);
// The cells after the name: GP, then the values as shown.
std::vector<std::string> TeamCells(const TeamTableRow& row, bool offence);

}  // namespace app
