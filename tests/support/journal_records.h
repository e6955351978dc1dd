// Folder-journal records made by hand, as a league folder brought in from
// elsewhere may hold them, and the data root's journal identity as its
// file keeps it.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "league/record.h"

namespace testing_support {

using JournalIdentity = std::array<league::Byte, 16>;

// A record of the given form ('1', '4' or '5') writing `bytes` at the start
// of one file named `name` (a "ZZP4" or "ZZP5" name carries its base byte
// first: 0 the journal's folder, 1 the data root), the posting's folder and
// data root given as `folder` and `root`; a "ZZP5" carries `identity`.
std::vector<league::Byte> OneFileJournalRecord(char form, const std::string& name,
                                               const std::vector<league::Byte>& bytes,
                                               const std::filesystem::path& folder, const std::filesystem::path& root,
                                               const JournalIdentity& identity = {});

// The identity the data root's identity file holds (zeros without one).
JournalIdentity JournalIdentityOf(const std::filesystem::path& root);

}  // namespace testing_support
