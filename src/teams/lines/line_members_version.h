// A count that moves on with every write to the line members tables
// (LineMembers, LineMembersB): a reader that keeps what it built from them
// knows the tables unchanged while the count stands, without comparing them.
// Every writer calls LineMembersChanged after its writes.
#pragma once

#include <cstdint>

namespace teams {

std::uint64_t LineMembersVersion();
void LineMembersChanged();

}  // namespace teams
