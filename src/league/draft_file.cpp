/*
 * Moves the draft tables between memory and two league files, the log and the register. Element 1
 * of each table is the one read and written. Loading repairs values used as indexes before
 * returning, so later code can rely on their ranges.
 */
#include "league/draft_file.h"

#include "league/program_state.h"
#include "league/record_file.h"
#include "league/team_file.h"

namespace league {

namespace {

// The draft windows loop over the rounds and index teams by these values.
void KeepDraftIndexesInRange(DraftTables& d) {
  DraftLogRecord& s = d.DraftSettings[1];
  if (s.DraftRounds > kMaxDraftRounds) s.DraftRounds = kMaxDraftRounds;
  Arr2<Integer, 1, 8000, 1, 2>& taken = d.DraftTakenLog[1].TakenPlayers;
  for (int k = 1; k <= 8000; ++k) {
    // Team 0 marks a free row, so a row with an impossible team is freed whole: (-1, 57) becomes
    // (0, 0).
    if (taken(k, 1) < 0 || taken(k, 1) > MaxTeams) {
      taken(k, 1) = 0;
      taken(k, 2) = 0;
    }
    // Here the team is valid, so the row stays taken and only its player is cleared.
    if (taken(k, 2) < 0) taken(k, 2) = 0;
  }
  for (auto& player : d.DraftGrid[1].PickPlayer.items)
    if (player < 0) player = 0;
}

}  // namespace

DraftTables& Drafts() {
  static DraftTables s;
  return s;
}

void ResetDrafts() {
  DraftTables& d = Drafts();
  d.DraftSettings.Fill(DraftLogRecord{});
  d.DraftTakenLog.Fill(DraftLogTable{});
  d.DraftGrid.Fill(DraftRegisterRecord{});
}

void LoadDraftFiles() {
  DraftTables& d = Drafts();
  {
    RecordFile log(LeagueFile(kDraftLogFileName), kDraftRecordLength);
    log.Get(1, d.DraftSettings[1]);
    log.Get(2, d.DraftTakenLog[1]);
  }
  {
    RecordFile reg(LeagueFile(kDraftRegisterFileName), kDraftRecordLength);
    reg.Get(1, d.DraftGrid[1]);
  }
  // Runs after both files are read, since it repairs tables from each.
  KeepDraftIndexesInRange(d);
}

void SaveDraftFiles() {
  const DraftTables& d = Drafts();
  {
    FileRewrite log(LeagueFile(kDraftLogFileName), kDraftRecordLength);
    log.File().Put(1, d.DraftSettings[1]);
    log.File().Put(2, d.DraftTakenLog[1]);
    log.Commit();
  }
  {
    FileRewrite reg(LeagueFile(kDraftRegisterFileName), kDraftRecordLength);
    reg.File().Put(1, d.DraftGrid[1]);
    reg.Commit();
  }
}

// Fills the first free row and returns its number, 1 to 8000, or 0 when none is free. The change
// stays in memory until SaveDraftFiles.
int LogTakenPlayer(Integer team, Integer player) {
  Arr2<Integer, 1, 8000, 1, 2>& taken = Drafts().DraftTakenLog[1].TakenPlayers;
  for (int k = 1; k <= 8000; ++k) {
    if (taken(k, 1) == 0) {
      taken(k, 1) = team;
      taken(k, 2) = player;
      return k;
    }
  }
  return 0;
}

}  // namespace league
