// The phrase table the commentary draws its lines from, and the phrase files
// it is loaded from and saved to. Program-wide: loaded once at start-up (and
// by the phrase editor), not per game.
#pragma once

#include <filesystem>
#include <string>

#include "engine/state_types.h"

namespace engine {

inline constexpr int kPhraseCount = 250;         // phrases 1..250 in a file
inline constexpr int kPhraseVariants = 20;       // variants 1..20
inline constexpr int kDefaultPhraseCount = 224;  // built-in texts 0..223
inline constexpr std::size_t kPhraseRecordLength = 40;
inline constexpr std::size_t kPhraseFileLength = kPhraseCount * kPhraseVariants * kPhraseRecordLength;
inline constexpr const char* kBuiltInPhraseFile = "ZulyPbp";
inline constexpr const char* kStandardPhraseFile = "QVpbp.QVp";

struct PhraseTableState {
  Arr2<std::string, 0, 300, 0, 20> Phrases;  // (phrase, variant)
  Arr<std::string, 0, 300> DefaultPhrases;
};

PhraseTableState& PhraseTable();
void ResetPhraseTable();

// Phrases(phrase, variant) of the table.
inline const std::string& Phrase(int phrase, int variant) { return PhraseTable().Phrases(phrase, variant); }

// The built-in text of a phrase number (empty above 223).
const std::string& BuiltInPhrase(int phrase);

// Rebuilds the table from the defaults and the file the setup names (a name
// without the phrase extension becomes "QVpbp.QVp"); rewrites the built-in
// file when it is not a complete file. A folder that cannot be read or
// written leaves the defaults in place and says so in a message.
void LoadPhraseTable();
// Writes phrases 1..250 to the file the setup names (longer files keep their
// further records). A write error ends it with league::FileError.
void SavePhraseTable();

// The setup's phrase file name, trimmed.
std::string PhraseFileName();
void SetPhraseFileName(const std::string& name);
// True when a name ends in "QVP" in any letter case.
bool HasPhraseExtension(const std::string& name);
// A phrase file of the program folder, its name taken as it stands (a
// plain file name, league::IsPlainFileName).
std::filesystem::path PhraseFile(const std::string& name);

}  // namespace engine
