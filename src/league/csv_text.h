// Fields of comma-separated text as spreadsheets read them: a field holding
// a comma, a quote, a line break or outer blanks is quoted, its quotes
// doubled.
#pragma once

#include <string>

namespace league {

// True when the field must be quoted to read back as it stands.
bool CsvNeedsQuotes(const std::string& field);
// The field in quotes, its quotes doubled.
std::string CsvQuoted(const std::string& field);
// The field, quoted only when it must be.
std::string CsvField(const std::string& field);

}  // namespace league
