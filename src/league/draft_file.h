// The entry draft of a league: "DraftLog" (record 1 the draft settings,
// record 2 the log of players taken) and "DraftRegister" (record 1 the pick
// grid), both with 32000-byte records in the league folder.
#pragma once

#include "league/record.h"

namespace league {

struct DraftLogRecord {
  Filler<2> Reserved0;
  Byte PositionChoice = 0;  // the draft window's player list position
  Filler<2> Reserved3;
  Byte DraftMode = 0;    // round by round or manual
  Byte DraftRounds = 0;  // 1..35
  Byte DraftStyle = 0;   // loop or standard order
  Byte PauseMode = 0;    // after the draft, each round or each pick
  Byte DisplayChoice = 0;
  Byte Reserved10 = 0;
  // (team, 0): who makes the team's picks; (team, 1..4): its general
  // manager's preference values.
  Arr2<Byte, 1, 288, 0, 4> GmSettings;

  template <class V>
  void Fields(V& v) {
    v(Reserved0);
    v(PositionChoice);
    v(Reserved3);
    v(DraftMode);
    v(DraftRounds);
    v(DraftStyle);
    v(PauseMode);
    v(DisplayChoice);
    v(Reserved10);
    v(GmSettings);
  }
};

// (k, 1) the team that took the k-th player (0 = free entry), (k, 2) the
// player taken.
struct DraftLogTable {
  Arr2<Integer, 1, 8000, 1, 2> TakenPlayers;

  template <class V>
  void Fields(V& v) {
    v(TakenPlayers);
  }
};

struct DraftRegisterRecord {
  Arr2<Byte, 1, 35, 1, 255> PickTeam;       // (round, pick): team holding it, 0 = none
  Arr2<Integer, 1, 35, 1, 288> PickPlayer;  // (round, pick): player taken, 0 = not yet

  template <class V>
  void Fields(V& v) {
    v(PickTeam);
    v(PickPlayer);
  }
};

constexpr std::size_t kDraftRecordLength = 32000;
constexpr int kMaxDraftRounds = 35;
inline constexpr const char* kDraftLogFileName = "DraftLog";
inline constexpr const char* kDraftRegisterFileName = "DraftRegister";

// Element 1 holds the league's draft; element 0 is never used.
struct DraftTables {
  Arr<DraftLogRecord, 0, 1> DraftSettings;
  Arr<DraftLogTable, 0, 1> DraftTakenLog;
  Arr<DraftRegisterRecord, 0, 1> DraftGrid;
};

DraftTables& Drafts();
void ResetDrafts();

void LoadDraftFiles();
// Replaces each of the two files whole, at once.
void SaveDraftFiles();

// Logs a player taken in the lowest free entry of TakenPlayers; returns the
// entry, or 0 when all 8000 are in use.
int LogTakenPlayer(Integer team, Integer player);

}  // namespace league
