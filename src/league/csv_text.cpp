/*
 * Quotes a field for comma-separated text only where reading it back would otherwise change it.
 */
#include "league/csv_text.h"

namespace league {

bool CsvNeedsQuotes(const std::string& field) {
  // An empty field stays bare, and front() and back() below need at least one character.
  if (field.empty()) return false;
  return field.find_first_of(",\"\r\n") != std::string::npos || field.front() == ' ' || field.back() == ' ' ||
         field.front() == '\t' || field.back() == '\t';
}

std::string CsvQuoted(const std::string& field) {
  std::string out = "\"";
  for (char c : field) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

std::string CsvField(const std::string& field) { return CsvNeedsQuotes(field) ? CsvQuoted(field) : field; }

}  // namespace league
