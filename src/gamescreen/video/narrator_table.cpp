#include "gamescreen/video/narrator_table.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "gamescreen/video/sound_effects.h"
#include "league/file_door.h"
#include "league/csv_text.h"
#include "league/program_state.h"
#include "league/record_file.h"

namespace gamescreen {

namespace {

NarratorTable& Storage() {
  static NarratorTable table;
  return table;
}

std::filesystem::path TableFile() {
  const std::string path = SoundFilePath(NarratorTranslationFile);
  if (path.empty()) throw league::FileError("The sound folder is not set.");
  return path;
}

std::string FieldText(const std::string& field) { return league::CsvField(field); }

// Reads the fields of a comma and line separated text, as written above:
// blanks before a field are skipped, an unquoted field ends at a comma or a
// line end (its trailing blanks dropped), a quoted one at its closing quote.
std::vector<std::string> Fields(const std::string& text) {
  std::vector<std::string> fields;
  std::size_t i = 0;
  const std::size_t n = text.size();
  auto isEnd = [](char c) { return c == '\r' || c == '\n'; };
  while (i < n && isEnd(text[i])) ++i;  // blank lines hold no field
  while (i < n) {
    while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i >= n) break;
    std::string field;
    if (text[i] == '"') {
      ++i;
      while (i < n) {
        if (text[i] == '"') {
          if (i + 1 < n && text[i + 1] == '"') {
            field += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        field += text[i++];
      }
      while (i < n && text[i] != ',' && !isEnd(text[i])) ++i;  // anything after the closing quote
    } else {
      while (i < n && text[i] != ',' && !isEnd(text[i])) field += text[i++];
      while (!field.empty() && (field.back() == ' ' || field.back() == '\t')) field.pop_back();
    }
    fields.push_back(field);
    // One separator: a comma, or a line end (CR LF counts once).
    if (i < n && text[i] == ',') {
      ++i;
      if (i >= n) fields.emplace_back();  // "word," at the very end
    } else {
      while (i < n && isEnd(text[i])) ++i;  // blank lines hold no field
    }
  }
  return fields;
}

}  // namespace

NarratorTable& Narrator() { return Storage(); }

void ResetNarratorTable() { Storage() = NarratorTable{}; }

std::string NarratorFileText(const std::vector<NarratorEntry>& entries) {
  std::string text;
  for (const NarratorEntry& e : entries) text += FieldText(e.Word) + "," + FieldText(e.Replacement) + "\r\n";
  return text;
}

std::vector<NarratorEntry> ParseNarratorFile(const std::string& text) {
  const std::vector<std::string> fields = Fields(text);
  std::vector<NarratorEntry> entries;
  for (std::size_t k = 0; k < fields.size() && entries.size() < MaxNarratorTranslations; k += 2)
    entries.push_back({fields[k], k + 1 < fields.size() ? fields[k + 1] : std::string()});
  return entries;
}

void LoadNarratorTranslations() {
  NarratorTable& table = Storage();
  try {
    const std::filesystem::path file = TableFile();
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
      league::TouchFile(file);  // an empty table for the editor to fill
      return;
    }
    if (std::filesystem::file_size(file, ec) < 10 || ec) return;
    league::DoorStream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    // A file read a second time in one run replaces its entries rather than
    // adding them again, or each save would write the table twice over.
    table.Entries = ParseNarratorFile(text);
  } catch (const std::exception&) {
    // No sound folder: the announcer speaks every word as written.
  }
}

void SaveNarratorTranslations() { league::WriteTextFileAtomically(TableFile(), NarratorFileText(Storage().Entries)); }

bool AddNarratorTranslation(const std::string& word, const std::string& replacement) {
  NarratorTable& table = Storage();
  if (table.Entries.size() >= MaxNarratorTranslations) return false;
  table.Entries.push_back({word, replacement});
  return true;
}

}  // namespace gamescreen
