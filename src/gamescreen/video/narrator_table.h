// The announcer's pronunciation table: words and what the voice says
// instead, kept for the whole run and in "VZ-QV-Translate2020.csv" of the
// sound folder (one "word,replacement" line per entry).
#pragma once

#include <string>
#include <vector>

namespace gamescreen {

inline constexpr const char* NarratorTranslationFile = "VZ-QV-Translate2020.csv";
// Entries beyond this are refused.
inline constexpr int MaxNarratorTranslations = 100000;

struct NarratorEntry {
  std::string Word;         // as stored; matched with case ignored
  std::string Replacement;  // as stored
};

struct NarratorTable {
  // Entry k of the table is Entries[k - 1]; the count is Entries.size().
  // Not sorted; a word may occur more than once (lookups take every match
  // in order).
  std::vector<NarratorEntry> Entries;
};

NarratorTable& Narrator();
void ResetNarratorTable();

// Fills the table from the file, replacing what was in memory; a missing
// file is created empty, and a file under 10 bytes leaves the table as it is.
void LoadNarratorTranslations();
// Writes the whole table to the file; league::FileError when it cannot.
void SaveNarratorTranslations();
// Adds an entry unless the table is full; false when full.
bool AddNarratorTranslation(const std::string& word, const std::string& replacement);

// The file's text for the table, and the table read back from such a text:
// a field holding a comma, a double quote or outer blanks is quoted (inner
// quotes doubled), so every entry reads back as written.
std::string NarratorFileText(const std::vector<NarratorEntry>& entries);
std::vector<NarratorEntry> ParseNarratorFile(const std::string& text);

}  // namespace gamescreen
