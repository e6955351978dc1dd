// The one allocator of new player record numbers. Every command that adds a
// record to the league's players file "QVPLAYER" (create, copy, trade,
// release, transactions, the draft) takes its number here, so they agree on
// a damaged (partial) last record and on the last number a record may have.
#pragma once

#include <cstdint>

namespace teams {

// The record number a new player gets in a players file of this length:
// Int(length / 1500 + rounding) + 1. At 0.9 a partial last record is never
// reused; the roster's create and copy count at 0.5.
long NextPlayerRecordNumberFor(std::uint64_t fileLength, double rounding = 0.9);
// The number for the league's players file now, read from its length (a
// missing file gives 1 and is not created); 0 when it would pass the last
// player number (the caller says "Data base is full!").
long AllocatePlayerRecordNumber(double rounding = 0.9);

}  // namespace teams
