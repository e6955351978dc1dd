/*
 * Draws people, team identities and group names from fixed tables of invented words. The random
 * choices go through the caller's BuilderRandom, so a seed determines the result only as long as
 * the number and order of draws and the tables stay the same. NameMaker remembers the names it has
 * given, while MakeTeamIdentities keeps cities and abbreviations unique within a single call.
 * Division and conference names use no randomness.
 */
#include "tools/leaguebuilder/fictional_names.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace tools {

namespace {

// Adding, removing or moving entries changes the names an existing seed produces, since draws are
// scaled to the table's length.
const char* const FirstNames[] = {
    "Arvel",  "Bastin", "Brennic", "Calder", "Corvin", "Darek",   "Dexan",   "Eskel", "Fenric", "Garrin",
    "Halvek", "Ivor",   "Joren",   "Kelvar", "Lorik",  "Mavik",   "Norvel",  "Orvan", "Perrin", "Quinlo",
    "Rosvel", "Sevrin", "Taver",   "Tobin",  "Ulvar",  "Valen",   "Wessel",  "Yanek", "Zevan",  "Berik",
    "Levan",  "Aurel",  "Cassin",  "Dalric", "Emrik",  "Falko",   "Harlan",  "Ilmar", "Kestin", "Lucan",
    "Mattis", "Nilo",   "Oskel",   "Pavo",   "Renick", "Stellan", "Teodric", "Varek", "Wilem",  "Yorin",
};

// Last names are a root and an ending, both invented.
const char* const LastNameRoots[] = {
    "Ask",  "Cald", "Dorv", "Elst", "Fask",  "Grev",  "Hesk", "Ilv",  "Jask", "Kern",
    "Lusk", "Mord", "Narv", "Ost",  "Pell",  "Quell", "Stav", "Tarv", "Ulm",  "Varg",
    "Wend", "Yrv",  "Zell", "Brom", "Krast", "Thorn", "Gald", "Nesk", "Orm",  "Vask",
};
const char* const LastNameEndings[] = {
    "ander", "by",  "dal",  "enko", "ersen", "ik",   "ov",     "ovic", "rud",
    "sen",   "vik", "wall", "ard",  "mont",  "ette", "ington", "ens",  "ac",
};

struct CityRow {
  const char* City;
  const char* Nickname;
};

// City and nickname stay paired, so the 32 rows are shuffled as wholes.
const CityRow Cities[] = {
    {"Valmora", "Comets"},      {"Kestrin Bay", "Gulls"},    {"Port Dalvey", "Anchors"}, {"Harrowmere", "Stags"},
    {"Emberlin", "Foxes"},      {"Quellton", "Pikes"},       {"Varnhollow", "Owls"},     {"Sablecrest", "Lynx"},
    {"Duskmoor", "Ravens"},     {"Ironvale", "Forge"},       {"Corvane", "Voyageurs"},   {"Maplewick", "Lumberjacks"},
    {"Tarrowind", "Gales"},     {"Brisken Falls", "Otters"}, {"Ostrelle", "Badgers"},    {"Silverbrook", "Sentinels"},
    {"Caldermoor", "Bison"},    {"Wrenfield", "Kestrels"},   {"Greyloch", "Wolves"},     {"Ambervale", "Aces"},
    {"Frostmere", "Yetis"},     {"Lantern Bay", "Lights"},   {"Redhallow", "Hornets"},   {"Kelvaro", "Condors"},
    {"Norrowick", "Mariners"},  {"Pellham Ridge", "Rams"},   {"Stonecroft", "Granite"},  {"Lysmoor", "Herons"},
    {"Tavish Point", "Pilots"}, {"Orvane", "Lancers"},       {"Glimmerford", "Sparks"},  {"Havelock Flats", "Drovers"},
};

// Syllables for cities beyond the table.
const char* const CityStarts[] = {"Bal", "Cor", "Dun", "Eld", "Fal", "Gor", "Hel", "Kar", "Lin", "Mor",
                                  "Nel", "Ost", "Ral", "Sel", "Tor", "Ul",  "Var", "Wyn", "Yar", "Zan"};
// 20 starts and 14 ends make 280 cities. With the 32 of the table that allows 312 teams; the
// redraw loop in MakeTeamIdentities could not end for a larger count.
const char* const CityEnds[] = {"brook", "dale",  "ford",  "haven", "holm", "mere", "mont",
                                "port",  "ridge", "stead", "vale",  "wick", "wood", "crest"};
const char* const Nicknames[] = {"Blades", "Chargers", "Falcons", "Flyers",  "Icemen", "Jets",    "Knights",
                                 "Miners", "Pioneers", "Rangers", "Rockets", "Storm",  "Thunder", "Titans"};
const char* const ArenaWords[] = {"Arena", "Coliseum", "Gardens", "Centre", "Forum", "Ice Palace"};

struct ColourSet {
  long Fore, Back, Third;
};
// 0x00BBGGRR: home text on home background, and a third colour.
const ColourSet Colours[] = {
    {0xFFFFFF, 0x8B0000, 0x00D7FF}, {0xFFFFFF, 0x00008B, 0xC0C0C0}, {0x000000, 0x00D7FF, 0x000000},
    {0xFFFFFF, 0x006400, 0xFFFFFF}, {0xFFFFFF, 0x2F2F2F, 0x0045FF}, {0xFFFFFF, 0x800080, 0xC0C0C0},
    {0x000000, 0xFFFFFF, 0x0000C0}, {0xFFFFFF, 0x004080, 0x80FFFF}, {0xFFFFFF, 0x808000, 0x000000},
    {0x000000, 0x00A5FF, 0x000000}, {0xFFFFFF, 0x503000, 0x40C0FF}, {0xFFFFFF, 0x1E6E1E, 0x20A0E0},
};

// The array's length is deduced, so the range of the draw follows the table when it grows.
template <std::size_t N>
const char* PickFrom(const char* const (&table)[N], BuilderRandom& rnd) {
  return table[rnd.Int(0, static_cast<int>(N) - 1)];
}

// Takes the first three letters, skipping spaces and other characters, and pads with X when there
// are fewer: "Port Dalvey" gives POR.
std::string Upper3(const std::string& city) {
  std::string a;
  for (char c : city)
    if (std::isalpha(static_cast<unsigned char>(c)) && a.size() < 3)
      a += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  while (a.size() < 3) a += 'X';
  return a;
}

}  // namespace

// Names stay unique only among calls on the same NameMaker. The limit on attempts turns an
// exhausted supply into an exception instead of an endless loop.
PersonName NameMaker::Next(BuilderRandom& rnd) {
  for (int attempt = 0; attempt < 10000; ++attempt) {
    const std::string root = PickFrom(LastNameRoots, rnd);
    const std::string ending = PickFrom(LastNameEndings, rnd);
    PersonName n{PickFrom(FirstNames, rnd), root + ending};
    // Rejects joins such as "Dorv" + "vik". The first name has been drawn by now, so a rejected
    // attempt uses three draws like an accepted one; testing earlier would shift everything drawn
    // afterwards.
    if (root.back() == ending.front()) continue;  // no doubled letter at the join
    // insert reports false for a name already given, and the loop then draws again.
    if (used_.insert(n.First + " " + n.Last).second) return n;
  }
  throw std::runtime_error("no more invented names");
}

std::vector<TeamIdentity> MakeTeamIdentities(int count, BuilderRandom& rnd) {
  std::vector<int> order(std::size(Cities));
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  rnd.Shuffle(order);

  std::vector<TeamIdentity> out;
  std::set<std::string> cities, abbrevs;
  for (int t = 0; t < count; ++t) {
    TeamIdentity id;
    if (t < static_cast<int>(order.size())) {
      id.City = Cities[order[static_cast<std::size_t>(t)]].City;
      id.Nickname = Cities[order[static_cast<std::size_t>(t)]].Nickname;
    } else {
      do {
        // The start is drawn in its own statement because the operands of + may be evaluated in
        // either order, which could give different cities for one seed on different compilers.
        const std::string start = PickFrom(CityStarts, rnd);
        id.City = start + PickFrom(CityEnds, rnd);
      } while (cities.count(id.City));
      // Only cities are kept from repeating; generated teams may share a nickname.
      id.Nickname = PickFrom(Nicknames, rnd);
    }
    cities.insert(id.City);

    // Three capitals from the city; a clash takes later letters, then digits.
    std::string a = Upper3(id.City);
    std::string letters;
    for (char c : id.City)
      if (std::isalpha(static_cast<unsigned char>(c)))
        letters += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // If Corvane holds COR, Corbrook tries its fourth letter and becomes COB. Should every later
    // letter clash as well, the third place runs through 1 to 9.
    for (std::size_t k = 3; abbrevs.count(a) && k < letters.size(); ++k) a[2] = letters[k];
    for (char d = '1'; abbrevs.count(a) && d <= '9'; ++d) a[2] = d;
    // Reached with a clash only after all digits failed, so the third character is 9 here and the
    // second one varies.
    for (char d = 'A'; abbrevs.count(a) && d <= 'Z'; ++d) a[1] = d;
    id.Abbrev = a;
    abbrevs.insert(a);

    // The longest table city with the longest arena word has 25 characters, so the cut matters
    // only if longer words are added.
    id.ArenaName = (id.City + " " + PickFrom(ArenaWords, rnd)).substr(0, 30);
    // The 12 colour sets are reused in turn: team 12 gets the colours of team 0.
    const ColourSet& c = Colours[static_cast<std::size_t>(t) % std::size(Colours)];
    id.HomeForeColor = c.Fore;
    id.HomeBackColor = c.Back;
    // On the road the colours swap.
    id.RoadForeColor = c.Back;
    id.RoadBackColor = c.Fore;
    id.ThirdColor = c.Third;
    out.push_back(id);
  }
  return out;
}

std::string DivisionName(int division) {
  static const char* const names[] = {"Glacier", "Timber", "Harbor", "Prairie", "Summit", "Delta",
                                      "Canyon",  "Tundra", "Lakes",  "Coast",   "Ridge",  "Valley"};
  // Numbers outside the table fall back to a numbered name, such as "Division 13".
  if (division >= 1 && division <= static_cast<int>(std::size(names))) return names[division - 1];
  return "Division " + std::to_string(division);
}

std::string ConferenceName(int conference) {
  static const char* const names[] = {"Boreal", "Meridian"};
  if (conference >= 1 && conference <= static_cast<int>(std::size(names))) return names[conference - 1];
  return "Conference " + std::to_string(conference);
}

}  // namespace tools
