// The correction table file, one entry a line:
//
//   group | season | key form | key text | condition | corrections
//
// group       a number; consecutive lines of one number form a group. The
//             entries of a group are tried in order; the first whose season
//             and key match is the group's only candidate (its condition
//             decides whether it changes anything; later entries of the group
//             are not tried). Groups are applied in file order, each seeing
//             the changes of the groups before it.
// season      the player's SeasonYear must equal it; "-" for any season.
// key form    how the key is built from the trimmed FirstName F, LastName L
//             and SeasonYear: FullName "F L", JoinedName "FL",
//             ShortJoinedName F and the first three letters of L,
//             LastNameOnly "L", YearAndFullName "<year> F L". Compared
//             exactly, letter case included.
// condition   empty, or "City = text", "City <> text" (the loaded team's
//             trimmed City), "FirstName = text", or "<number field> = n".
// corrections "Field = value" items separated by ";", made in order. A
//             number item may end in "if GamesPlayed = n" or
//             "if GamesPlayed > n" (real-life games): it is then made only
//             when that holds. Text fields: FirstName, LastName, ShortName.
//             Number fields: Age, HeightInches, PositionFlags(1) ..
//             PositionFlags(4), EndMonth, EndDay (season months, 1 =
//             September), ScoringOutsideRating, Fights(1),
//             MinorPenaltiesReal, and of the real-life statistics
//             GamesPlayed, PenaltyMinutes, TimeOnIce (seconds), Saves;
//             TimeOnIceMinutes = m sets TimeOnIce to m x 60.
#include "teams/loader/player_corrections.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <string_view>

#include "league/team_file.h"
#include "league/data_table.h"
#include "teams/team_slots.h"

using namespace std::string_view_literals;

namespace teams {

struct CorrectionField {
  std::string_view Name;
  bool IsText = false;
  long Low = 0, High = 0;
  std::function<long(const PlayerRecord&)> Get;
  std::function<void(PlayerRecord&, long)> Set;
  std::function<void(PlayerRecord&, const std::string&)> SetText;
};

namespace {

using league::Byte;
using league::Integer;
using league::Long;

template <class T>
CorrectionField NumberField(std::string_view name, T PlayerRecord::*member, long scale = 1) {
  CorrectionField f;
  f.Name = name;
  f.Low = std::numeric_limits<T>::min() / scale;
  f.High = std::numeric_limits<T>::max() / scale;
  f.Get = [member, scale](const PlayerRecord& p) { return static_cast<long>(p.*member) / scale; };
  f.Set = [member, scale](PlayerRecord& p, long v) { p.*member = static_cast<T>(v * scale); };
  return f;
}

template <class T>
CorrectionField RealStat(std::string_view name, T league::StatLine::*member, long scale = 1) {
  CorrectionField f;
  f.Name = name;
  f.Low = std::numeric_limits<T>::min() / scale;
  f.High = std::numeric_limits<T>::max() / scale;
  f.Get = [member, scale](const PlayerRecord& p) { return static_cast<long>(p.SeasonStats[1].*member) / scale; };
  f.Set = [member, scale](PlayerRecord& p, long v) { p.SeasonStats[1].*member = static_cast<T>(v * scale); };
  return f;
}

template <class A>
CorrectionField Element(std::string_view name, A PlayerRecord::*member, int index) {
  CorrectionField f;
  f.Name = name;
  f.Low = 0;
  f.High = 255;
  f.Get = [member, index](const PlayerRecord& p) { return static_cast<long>((p.*member)[index]); };
  f.Set = [member, index](PlayerRecord& p, long v) { (p.*member)[index] = static_cast<Byte>(v); };
  return f;
}

template <std::size_t N>
CorrectionField TextField(std::string_view name, league::FixedString<N> PlayerRecord::*member) {
  CorrectionField f;
  f.Name = name;
  f.IsText = true;
  f.High = static_cast<long>(N);
  f.SetText = [member](PlayerRecord& p, const std::string& v) { p.*member = v; };
  return f;
}

const std::vector<CorrectionField>& Fields() {
  static const std::vector<CorrectionField> fields = {
      TextField("FirstName", &PlayerRecord::FirstName),
      TextField("LastName", &PlayerRecord::LastName),
      TextField("ShortName", &PlayerRecord::ShortName),
      NumberField("Age", &PlayerRecord::Age),
      NumberField("HeightInches", &PlayerRecord::HeightInches),
      Element("PositionFlags(1)", &PlayerRecord::PositionFlags, 1),
      Element("PositionFlags(2)", &PlayerRecord::PositionFlags, 2),
      Element("PositionFlags(3)", &PlayerRecord::PositionFlags, 3),
      Element("PositionFlags(4)", &PlayerRecord::PositionFlags, 4),
      NumberField("EndMonth", &PlayerRecord::EndMonth),
      NumberField("EndDay", &PlayerRecord::EndDay),
      NumberField("ScoringOutsideRating", &PlayerRecord::ScoringOutsideRating),
      Element("Fights(1)", &PlayerRecord::Fights, 1),
      NumberField("MinorPenaltiesReal", &PlayerRecord::MinorPenaltiesReal),
      RealStat("GamesPlayed", &league::StatLine::GamesPlayed),
      RealStat("PenaltyMinutes", &league::StatLine::PenaltyMinutes),
      RealStat("TimeOnIce", &league::StatLine::TimeOnIce),
      RealStat("TimeOnIceMinutes", &league::StatLine::TimeOnIce, 60),
      RealStat("Saves", &league::StatLine::Saves),
  };
  return fields;
}

const CorrectionField* FindField(std::string_view name) {
  for (const CorrectionField& f : Fields())
    if (f.Name == name) return &f;
  return nullptr;
}

const std::map<std::string_view, CorrectionKeyForm> kKeyForms = {
    {"FullName", CorrectionKeyForm::FullName},
    {"JoinedName", CorrectionKeyForm::JoinedName},
    {"ShortJoinedName", CorrectionKeyForm::ShortJoinedName},
    {"LastNameOnly", CorrectionKeyForm::LastNameOnly},
    {"YearAndFullName", CorrectionKeyForm::YearAndFullName},
};

class Parser {
 public:
  Parser(const std::filesystem::path& path, const league::DataLine& line) : path_(path), line_(line) {}

  PlayerCorrection Entry() {
    const auto& f = line_.Fields;
    PlayerCorrection e;
    e.Group = static_cast<int>(Whole(f[0], 1, 9999, "The group"));
    e.Season = f[1] == "-"sv ? 0 : static_cast<int>(Whole(f[1], 1, 9999, "The season"));
    const auto form = kKeyForms.find(f[2]);
    if (form == kKeyForms.end()) Fail("unknown key form \"" + f[2] + "\"");
    e.Form = form->second;
    if (f[3].empty()) Fail("the key text is empty");
    e.Key = f[3];
    e.Condition = Condition(f[4]);
    for (const std::string& item : league::SplitTrimmed(f[5], ';')) e.Changes.push_back(Assignment(item));
    return e;
  }

 private:
  [[noreturn]] void Fail(const std::string& message) { league::DataTableError(path_, line_.Number, message); }
  long Whole(std::string_view text, long lo, long hi, const char* what) {
    return league::ParseWhole(path_, line_.Number, text, lo, hi, what);
  }

  const CorrectionField& Field(const std::string& name) {
    const CorrectionField* f = FindField(name);
    if (!f) Fail("unknown field \"" + name + "\"");
    return *f;
  }

  // "name op value" with op "=" or "<>".
  static bool SplitAt(const std::string& text, std::string_view op, std::string& left, std::string& right) {
    const auto at = text.find(op);
    if (at == std::string::npos) return false;
    left = league::Trim(text.substr(0, at));
    right = league::Trim(text.substr(at + op.size()));
    return true;
  }

  CorrectionCondition Condition(const std::string& text) {
    CorrectionCondition c;
    if (text.empty()) return c;
    std::string left, right;
    if (SplitAt(text, "<>", left, right)) {
      if (left != "City"sv) Fail("only City can be tested with <>");
      c.kind = CorrectionCondition::CityNotEquals;
      c.Text = right;
      return c;
    }
    if (!SplitAt(text, "=", left, right)) Fail("a condition reads \"Field = value\"");
    if (left == "City"sv) {
      c.kind = CorrectionCondition::CityEquals;
      c.Text = right;
    } else if (left == "FirstName"sv) {
      c.kind = CorrectionCondition::FirstNameEquals;
      c.Text = right;
    } else {
      const CorrectionField& f = Field(left);
      if (f.IsText) Fail("the text field " + left + " cannot be tested");
      c.kind = CorrectionCondition::FieldEquals;
      c.Field = &f;
      c.Number = Whole(right, f.Low, f.High, left.c_str());
    }
    return c;
  }

  CorrectionAssignment Assignment(const std::string& item) {
    CorrectionAssignment a;
    std::string name, value;
    if (!SplitAt(item, "=", name, value)) Fail("a correction reads \"Field = value\", found \"" + item + "\"");
    const CorrectionField& f = Field(name);
    a.Field = &f;
    if (f.IsText) {
      if (value.empty() || value.size() > static_cast<std::size_t>(f.High))
        Fail(name + " must hold 1 to " + std::to_string(f.High) + " characters");
      a.Text = value;
      return a;
    }
    const auto guard = value.find(" if ");
    if (guard != std::string::npos) {
      const std::string test = league::Trim(value.substr(guard + 4));
      value = league::Trim(value.substr(0, guard));
      std::string left, right;
      if (SplitAt(test, ">", left, right))
        a.guard = CorrectionAssignment::GamesAbove;
      else if (SplitAt(test, "=", left, right))
        a.guard = CorrectionAssignment::GamesEqual;
      if (a.guard == CorrectionAssignment::Always || left != "GamesPlayed"sv)
        Fail("a correction's test reads \"if GamesPlayed = n\" or \"if GamesPlayed > n\"");
      a.GuardGames = Whole(right, 0, 255, "GamesPlayed");
    }
    a.Number = Whole(value, f.Low, f.High, name.c_str());
    return a;
  }

  const std::filesystem::path& path_;
  const league::DataLine& line_;
};

std::string KeyOf(CorrectionKeyForm form, const PlayerRecord& p) {
  const std::string first = league::TrimText(p.FirstName.str());
  const std::string last = league::TrimText(p.LastName.str());
  switch (form) {
    case CorrectionKeyForm::FullName:
      return first + " " + last;
    case CorrectionKeyForm::JoinedName:
      return first + last;
    case CorrectionKeyForm::ShortJoinedName:
      return first + last.substr(0, 3);
    case CorrectionKeyForm::LastNameOnly:
      return last;
    case CorrectionKeyForm::YearAndFullName:
      return std::to_string(p.SeasonYear) + " " + first + " " + last;
  }
  return {};
}

bool Holds(const CorrectionCondition& c, const PlayerRecord& p, const std::string& city) {
  switch (c.kind) {
    case CorrectionCondition::None:
      return true;
    case CorrectionCondition::CityEquals:
      return city == c.Text;
    case CorrectionCondition::CityNotEquals:
      return city != c.Text;
    case CorrectionCondition::FirstNameEquals:
      return league::TrimText(p.FirstName.str()) == c.Text;
    case CorrectionCondition::FieldEquals:
      return c.Field->Get(p) == c.Number;
  }
  return false;
}

void Apply(const CorrectionAssignment& a, PlayerRecord& p) {
  const long games = p.SeasonStats[1].GamesPlayed;
  if (a.guard == CorrectionAssignment::GamesEqual && games != a.GuardGames) return;
  if (a.guard == CorrectionAssignment::GamesAbove && games <= a.GuardGames) return;
  if (a.Field->IsText)
    a.Field->SetText(p, a.Text);
  else
    a.Field->Set(p, a.Number);
}

}  // namespace

PlayerCorrectionState& PlayerCorrections() {
  static PlayerCorrectionState s;
  return s;
}

void ResetPlayerCorrections() { PlayerCorrections() = PlayerCorrectionState{}; }

void LoadPlayerCorrectionTable(const std::filesystem::path& path) {
  std::vector<PlayerCorrection> table;
  std::vector<int> closedGroups;
  for (const league::DataLine& line : league::ReadDataTable(path, 6)) {
    PlayerCorrection e = Parser(path, line).Entry();
    if (!table.empty() && table.back().Group != e.Group) closedGroups.push_back(table.back().Group);
    if (std::find(closedGroups.begin(), closedGroups.end(), e.Group) != closedGroups.end())
      league::DataTableError(path, line.Number, "the entries of group " + std::to_string(e.Group) + " must stand together");
    table.push_back(std::move(e));
  }
  PlayerCorrections().PlayerCorrectionTable = std::move(table);
}

void ApplyPlayerDataCorrections(int rosterSlot, int sideSlot, int currentTeam) {
  PlayerRecord& p = SlotPlayer(sideSlot, rosterSlot);
  const auto& table = PlayerCorrections().PlayerCorrectionTable;
  // Every player of every load passes here: no table, nothing to trim.
  if (table.empty()) return;
  const std::string city = league::TrimText(league::Teams().LeagueTeams[currentTeam].City.str());
  for (std::size_t i = 0; i < table.size();) {
    const int group = table[i].Group;
    const PlayerCorrection* candidate = nullptr;
    for (; i < table.size() && table[i].Group == group; ++i) {
      const PlayerCorrection& e = table[i];
      if (candidate || (e.Season != 0 && e.Season != p.SeasonYear) || KeyOf(e.Form, p) != e.Key) continue;
      candidate = &e;
    }
    if (candidate && Holds(candidate->Condition, p, city))
      for (const CorrectionAssignment& a : candidate->Changes) Apply(a, p);
  }
}

}  // namespace teams
