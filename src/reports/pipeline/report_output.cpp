/*
 * Prepares report lines for printing and for saving as HTML. PrintFontSize looks at the whole
 * report, while PrintEmphasis judges one line at a time from its text, its position and the report
 * kind. HtmlPageLines builds the page and passes each line it keeps through MarkupOpenersEscaped;
 * HtmlEscaped is a stricter, separate conversion. None of the functions keeps any state.
 */
#include "reports/pipeline/report_output.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "league/record.h"

namespace reports {

namespace {

using league::RTrimmedView;
using league::TrimmedBlanksView;

bool EndsWithAny(std::string_view text, std::initializer_list<std::string_view> endings) {
  return std::any_of(endings.begin(), endings.end(), [&](std::string_view e) { return text.ends_with(e); });
}

bool BeginsWithAny(std::string_view text, std::initializer_list<std::string_view> beginnings) {
  return std::any_of(beginnings.begin(), beginnings.end(), [&](std::string_view b) { return text.starts_with(b); });
}

}  // namespace

int PrintFontSize(const std::vector<std::string>& lines) {
  const bool wide = std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.size() > 70; });
  return wide ? 8 : 9;
}

LineEmphasis PrintEmphasis(const std::string& kind, int i, const std::string& line) {
  // Two views of the line are needed: right keeps the leading blanks, so endings such as "  Avg"
  // can require a gap before the word, while trimmed serves the tests on how the text begins.
  // Apart from RECORDS, the comparisons depend on upper and lower case.
  const std::string_view trimmed = TrimmedBlanksView(line);
  const std::string_view right = RTrimmedView(line);
  bool both = false, boldOnly = false;
  if (kind == "REALVSREPLAY") {
    both = EndsWithAny(trimmed, {"PROD", "Pen%", "SO", "BkS"});
  } else if (kind == "PLAYERREPORT") {
    both =
        trimmed.starts_with("Ratings") || EndsWithAny(trimmed, {"PROD", "Pen%", "SHA", "Fight", "Deflect", "Streak"});
  } else if (kind == "GAMEPLAN") {
    both = BeginsWithAny(trimmed, {"Depth", "Rotat"});
  } else if (kind == "TEAMREPORT") {
    both = EndsWithAny(right, {"  Avg", "Sport", "eturn", "  OR%", "  FO%", "Age", "Goal", "Dur", "PSv%", "TkA",
                               "Fights", "Inj Return"});
  } else if (kind == "BOXSCORE" || kind == "BOX") {
    // Finds "SOG" followed by up to two more characters, as in "SOG 7". The length test is needed
    // because subtracting 5 from a shorter size would wrap around to a huge position.
    const std::string_view last5 = right.size() > 5 ? right.substr(right.size() - 5) : right;
    both = EndsWithAny(right, {"EV", "TOI", "  T", " OL", "Rate", "Summary"}) || last5.starts_with("SOG") ||
           trimmed.starts_with("Shootout");
    // Tests the untrimmed line, so the two leading blanks are part of the match.
    boldOnly = std::string_view(line).starts_with("  TOTAL");
  } else if (kind == "DATABASE") {
    both = i == 1;
  } else if (kind == "STANDINGS") {
    both = right.ends_with("Last 10");
  } else if (kind == "RECORDS") {
    boldOnly = i == 1 || league::UpperCase(line).ends_with("SEASON)") || league::UpperCase(trimmed).ends_with("GAME)");
  } else if (kind == "LEADERS") {
    boldOnly = i == 1;
  }
  // Underlined lines are also bold, but a line can be bold alone. A kind not named above gets
  // neither.
  return {both || boldOnly, both};
}

std::string HtmlEscaped(const std::string& line) {
  std::string out;
  out.reserve(line.size());
  // Each character is converted once, so the "&" of an inserted entity is not escaped again.
  for (char c : line) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string MarkupOpenersEscaped(const std::string& line) {
  // A "<" before a letter, "/", "!" or "?" is where a browser starts a tag,
  // an end tag, a comment or a declaration.
  std::string out;
  out.reserve(line.size());
  for (std::size_t k = 0; k < line.size(); ++k) {
    const char c = line[k];
    // After the last character next is 0, which matches none of the cases, so a "<" at the end of
    // the line stays as it is.
    const unsigned char next = k + 1 < line.size() ? static_cast<unsigned char>(line[k + 1]) : 0;
    // "W < L" passes unchanged because a blank follows the sign, while "<b" becomes "&lt;b".
    if (c == '<' && (std::isalpha(next) || next == '/' || next == '!' || next == '?'))
      out += "&lt;";
    else
      out += c;
  }
  return out;
}

std::vector<std::string> HtmlPageLines(const std::vector<std::string>& lines) {
  std::vector<std::string> page = {"<HTML>", "<HEAD>", "<BASEFONT FACE=COURIER NEW>", "<BODY>", "<PRE>"};
  // Only the first line opens the bold; every later line closes it again.
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (lines[k].starts_with('.')) continue;
    // The bold tags are added outside the escaping, which would otherwise turn them into visible
    // text.
    page.push_back((k == 0 ? "<B>" : "</B>") + MarkupOpenersEscaped(lines[k]));
  }
  page.insert(page.end(), {"</PRE>", "</BODY>", "</HEAD>", "</HTML>"});
  return page;
}

}  // namespace reports
