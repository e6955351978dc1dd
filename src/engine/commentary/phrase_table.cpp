/*
 * Holds the play-by-play phrases in one shared table and moves them between memory and files of
 * fixed-length records. A load fills the built-in defaults first, rewrites the built-in file if it
 * is too short, reads the user's file over the defaults and finally puts in a few fixed cells. A
 * save turns the table into one file image and writes it under the name in the setup. Errors
 * during a load are gathered and shown once the table is usable, while errors during a save go to
 * the caller.
 */
#include "engine/commentary/phrase_table.h"

#include <array>
#include <functional>
#include <vector>

#include "league/program_state.h"
#include "league/record_file.h"
#include "league/setup_file.h"
#include "ui/host.h"

using namespace std::string_view_literals;

namespace engine {
namespace {

// The position in this list is the phrase number, which the fixed cells and the records of every
// phrase file rely on. Inserting or moving an entry would pair existing files with the wrong
// phrases. The list must also fill the array: a missing entry would be a null pointer, which
// FillDefaults cannot assign to a string.
const std::array<const char*, kDefaultPhraseCount> kDefaults = {
    "at the point",  // 0
    "at the left point",
    "at the right point",
    "at the blue line",
    "behind the net",
    "at the point",
    "in front of the net",
    "in the crease",
    "in the slot",
    "in the high slot",
    "in the low slot",  // 10
    "on the half boards",
    "in the corner",
    "along the boards",
    "down low",
    "at the faceoff circle",
    "on the wing",
    "on the left wing",
    "on the right wing",
    "in the attacking zone",
    "in the neutral zone",  // 20
    "at center ice",
    "in the defensive zone",
    "behind his own net",
    "shoots",
    "shoots from a bad angle",
    "shoots through traffic",
    "with a one-timer!",
    "with a slap shot",
    "with a wrist shot",
    "with a snap shot",  // 30
    "winds up and fires",
    "slap shot",
    "wrist shot",
    "snap shot",
    "one timer!",
    "shoots for the empty net",
    "redirected by",
    "with the deflection",
    "weak shot",
    "whiffs on the shot",  // 40
    "breaks his stick",
    "off the post!",
    "off the crossbar!",
    "missed the net",
    "wide of the net",
    "missed the net high",
    "over the net",
    "not even close to the net",
    "glove save",
    "blocker save",  // 50
    "stick save",
    "saved by",
    "saves it",
    "what a save by",
    "with an acrobatic save!",
    "denied by",
    "and he'll freeze it",
    "will play it",
    "plays it behind his net",
    "leaves the net to play it",  // 60
    "leaves it behind the net for",
    "rebound",
    "the puck is loose",
    "passes to",
    "fantastic pass by",
    "dazzling pass to",
    "played ahead to",
    "headman pass to",
    "on the wing to",
    "played along the boards to",  // 70
    "saucer pass to",
    "long pass to",
    "leaves it for",
    "return pass to",
    "passed back to",
    "risky pass to",
    "plays it safely to",
    "tipped ahead by",
    "looking to pass",
    "bad pass",  // 80
    "is cycling the puck in the attacking zone",
    "the puck comes back out to center",
    "and it deflects to",
    "loose puck",
    "loose puck in front of the net",
    "loose puck in the slot",
    "loose puck in the neutral zone",
    "loose puck behind the net",
    "loose puck in the corner",
    "loose puck on the half boards",  // 90
    "deflected to the corner",
    "are battling for the loose puck",
    "are tied up along the boards",
    "the puck ends up out of play",
    "shoots it over the glass",
    "the puck ends up over the glass",
    "the puck ends up on the bench",
    "the puck ends up in the netting",
    "the net is off its moorings",
    "has control",  // 100
    "has the puck",
    "in possession",
    "pressured by",
    "looks to make a play",
    "dekes",
    "great move by",
    "with a spectacular deke!",
    "penetrates",
    "gets by a defender",
    "stickhandles",  // 110
    "skating with it",
    "circles back",
    "stops",
    "waits",
    "gaining speed",
    "takes it over the blue line",
    "gains the zone",
    "skates through the neutral zone",
    "skating in his own end",
    "retreats with it",  // 120
    "will regroup",
    "in trouble",
    "lost the puck",
    "they'll bring it back up ice",
    "dumps it in",
    "will dump it in",
    "dumps it to the far corner",
    "dumps it to the near corner",
    "shot hard around the boards",
    "he just gets it deep",  // 130
    "fires it around the boards",
    "and they'll get a new line out",
    "changes on the fly",
    "sends out new skaters",
    "sends out new forwards",
    "sends out new defensemen",
    "needs a line change",
    "clears it",
    "clears it to the neutral zone",
    "cleared back to the neutral zone",  // 140
    "plays it off the glass and out",
    "sent back out of the zone",
    "clears it all the way down the ice",
    "icing",
    "offsides",
    "comes across offsides",
    "that's a 2 line pass",
    "delayed offsides",
    "called intentional offsides",
    "will need to tag up",  // 150
    "tags up",
    "the icing is waved off",
    "that's an illegal forward pass",
    "faceoff at center ice",
    "faceoff in the neutral zone",
    "faceoff to the left of",
    "faceoff to the right of",
    "will face off against",
    "The linesman drops the puck",
    "wins the draw cleanly",  // 160
    "comes away with it",
    "HE SCORES!",
    "trickles across the line!",
    "GOAL!",
    "and in the net!",
    "five hole",
    "glove side",
    "glove side high",
    "glove side low",
    "stick side high",  // 170
    "stick side low",
    "top shelf",
    "will be credited with the goal",
    "will get an assist",
    "unassisted",
    "stolen by",
    "poked away by",
    "knocked loose by",
    "blocked by",
    "blocks the shot",  // 180
    "deflected away by",
    "takes it away",
    "tightly checked by",
    "knocked off the puck by",
    "hit hard by",
    "checks him into the boards",
    "with a huge open ice hit!",
    "pass intercepted by",
    "picks it off",
    "steals it!",  // 190
    "is forechecking hard",
    "is plugging up the neutral zone",
    "is on its heels",
    "cut off by",
    "tripped by",
    "slashed by",
    "held by",
    "is checked hard from behind by",
    "dragged down by",
    "played it with a high stick",  // 200
    "caught him with a high stick",
    "wants a penalty called",
    "is being called for",
    "delayed penalty on",
    "a penalty will be called on",
    "a penalty shot is being called!",
    "will take the penalty shot",
    "the refs didn't see it!",
    "no call",
    "some pushing and shoving after the whistle",  // 210
    "will drop the gloves!",
    "multiple penalties here",
    "with a breakaway!",
    "on the rush",
    "odd man rush",
    "3 on 2 rush",
    "2 on 1 rush",
    "is pulling their goalie",
    "is leaving the net",
    "comes on as an extra skater",  // 220
    "We'll go to overtime",
    "We'll go to a shootout",
    "We'll go to yet another overtime period",
};

// Names one cell of the table by phrase and variant, both counted as in the phrase files, with the
// text it must hold.
struct FixedCell {
  int phrase, variant;
  const char* text;
};
// Cells every load restores, whatever the file holds.
constexpr FixedCell kFixedCells[] = {
    {5, 10, "at the point"},
    {12, 8, "up against the boards"},
    {25, 12, "shoots a tough shot"},
    {25, 13, "fires a tough shot"},
    {34, 8, "quick shot"},
    {61, 15, "pass to the corner for"},
    {64, 11, "passes it to"},
    {64, 14, "gives to"},
    {101, 7, "has it"},
    {131, 7, "sends it hard around the boards"},
    {213, 10, "with a breakaway!"},
    {213, 20, "with a breakaway!"},
};

// Compared with the text after trimming. Built-in phrases such as "dekes" and "icing" are exactly
// 5 long and so survive being read back, while a 4-letter text gives way to the default.
constexpr std::size_t kMinimumPhraseLength = 5;

// Records count from 1, and the variants of a phrase stand together: phrase 1 starts at record 1
// and phrase 2 at kPhraseVariants + 1. Phrase 0 would come out at 0 or below, so it has no place
// in the file.
long RecordNumber(int phrase, int variant) { return (phrase - 1) * kPhraseVariants + variant; }

// A text as one 40-byte record: padded with blanks or cut.
void PutRecord(std::vector<char>& image, int phrase, int variant, const std::string& text) {
  // Record 1 starts at byte 0 and record 2 (phrase 1, variant 2) at byte 40. The phrase must be at
  // least 1, or the cast would turn a negative number into a huge offset.
  const std::size_t at = static_cast<std::size_t>(RecordNumber(phrase, variant) - 1) * kPhraseRecordLength;
  for (std::size_t i = 0; i < kPhraseRecordLength; ++i) image[at + i] = i < text.size() ? text[i] : ' ';
}

// Builds the whole file in memory, asking textOf for each cell, so that the user file and the
// built-in file share one layout. kPhraseFileLength must have room for every phrase and variant,
// because PutRecord does not check the bounds.
std::string FileImage(const std::function<std::string(int, int)>& textOf) {
  std::vector<char> image(kPhraseFileLength, ' ');
  for (int p = 1; p <= kPhraseCount; ++p)
    for (int v = 1; v <= kPhraseVariants; ++v) PutRecord(image, p, v, textOf(p, v));
  return std::string(image.begin(), image.end());
}

void FillDefaults() {
  PhraseTableState& t = PhraseTable();
  // The table has more places than there are built-in texts. Those from kDefaultPhraseCount on
  // stay empty, so a missing record of such a phrase is read as an empty text.
  for (int p = 0; p <= 300; ++p) t.DefaultPhrases[p].clear();
  for (int p = 0; p < kDefaultPhraseCount; ++p) t.DefaultPhrases[p] = kDefaults[static_cast<std::size_t>(p)];
}

// The built-in file is rewritten from the defaults when it is shorter than
// 150000 bytes (or missing); a longer one is kept as it is.
constexpr std::uintmax_t kBuiltInFileKeptFrom = 150000;

void RepairBuiltInFile() {
  const auto path = league::ProgramFile(kBuiltInPhraseFile);
  std::error_code ec;
  // A missing file sets the error code instead of throwing, and the test below then leads to the
  // rewrite.
  const auto size = std::filesystem::file_size(path, ec);
  if (!ec && size >= kBuiltInFileKeptFrom) return;
  const auto& defaults = PhraseTable().DefaultPhrases;
  // The variant is ignored, so each phrase's default is written into all its variants. The
  // defaults must already be filled, or the file would be written blank.
  league::WriteTextFileAtomically(path, FileImage([&](int p, int) { return defaults[p]; }));
}

// Phrases 1..250 from the user file; a record that is missing or shorter
// than 5 characters gets the phrase's default.
void ReadUserFile(const std::string& name) {
  PhraseTableState& t = PhraseTable();
  std::vector<char> image(kPhraseFileLength, 0);
  std::string problem;
  try {
    league::RecordFile file(PhraseFile(name), kPhraseRecordLength);
    file.GetBytes(1, image.data(), image.size());
  } catch (const league::FileError& e) {
    // A read that fails halfway may have left some bytes behind. Clearing them makes every phrase
    // fall back to its default instead of mixing the two.
    std::fill(image.begin(), image.end(), 0);
    problem = e.what();
  }
  for (int p = 1; p <= kPhraseCount; ++p) {
    for (int v = 1; v <= kPhraseVariants; ++v) {
      const std::size_t at = static_cast<std::size_t>(RecordNumber(p, v) - 1) * kPhraseRecordLength;
      std::string text = league::TrimText(std::string_view(image.data() + at, kPhraseRecordLength));
      t.Phrases(p, v) = text.size() < kMinimumPhraseLength ? t.DefaultPhrases[p] : text;
    }
    // Variant 1 is the built-in text after every load, whatever the file holds. The editor's frame
    // caption and its "Set Default PBP" command build on this.
    t.Phrases(p, 1) = t.DefaultPhrases[p];
  }
  // The error is passed on only now, after the loops have filled the table, so the caller can
  // report it and still use the phrases.
  if (!problem.empty()) throw league::FileError(problem);
}

void ReportLoadProblem(const std::string& what) {
  ui::MsgBox("The play-by-play phrases could not be read or written:\n" + what + "\n\nThe built-in phrases are used.",
             ui::vbOKOnly + ui::vbExclamation, "Play-By-Play");
}

}  // namespace

PhraseTableState& PhraseTable() {
  // Created at the first call and kept until the program ends, so the editor and the loading and
  // saving code work on the same table.
  static PhraseTableState state;
  return state;
}

// Assigns a new state to the same object, so references to the table stay valid. LoadPhraseTable
// must run again before the built-in phrases can be used.
void ResetPhraseTable() { PhraseTable() = PhraseTableState{}; }

// Returns a reference into the table, which changes with the next load or reset. The index is not
// checked here, and the texts exist only after LoadPhraseTable has run.
const std::string& BuiltInPhrase(int phrase) { return PhraseTable().DefaultPhrases[phrase]; }

std::string PhraseFileName() { return league::Trim(league::Settings().ProgramSetup.PhraseFileName.str()); }

// Changes the setup in memory only; SaveSetupRecord has to follow for the choice to last. Later
// loads and saves use the new name at once.
void SetPhraseFileName(const std::string& name) { league::Settings().ProgramSetup.PhraseFileName = name; }

// Looks at the last three letters in any case, so "Mine.qvp" and "Mine.QVp" both pass. The length
// test keeps the subtraction from wrapping round on a shorter name.
bool HasPhraseExtension(const std::string& name) {
  return name.size() >= 3 && league::UpperCase(name.substr(name.size() - 3)) == "QVP"sv;
}

// A phrase file of the program folder; its name taken as it stands.
std::filesystem::path PhraseFile(const std::string& name) {
  const league::ProgramState& p = league::Program();
  // The current folder is used when one is set, and the program folder otherwise.
  return league::ResolvePlainName(league::ToPath(p.CurrentFolder.empty() ? p.ProgramFolder : p.CurrentFolder), name);
}

void LoadPhraseTable() {
  PhraseTableState& t = PhraseTable();
  // Must come first: both the repair of the built-in file and the reading of the user file take
  // their texts from the defaults.
  FillDefaults();
  std::string problems;
  try {
    RepairBuiltInFile();
  } catch (const league::FileError& e) {
    // A built-in file that cannot be rewritten does not stop the load, because the defaults are
    // also in memory.
    problems += std::string(e.what()) + "\n";
  }
  std::string name = PhraseFileName();
  // A name with a folder in it would read or make a file outside the
  // program folder.
  if (!HasPhraseExtension(name) || !league::IsPlainFileName(name)) {
    name = kStandardPhraseFile;
    // The replacement goes into the setup as well, so that a later save writes to the file that
    // was really read.
    SetPhraseFileName(name);
  }
  try {
    ReadUserFile(name);
  } catch (const league::FileError& e) {
    problems += std::string(e.what()) + "\n";
  }
  // Phrase 0 has no record in the file, so its variants are set here.
  for (int v = 1; v <= kPhraseVariants; ++v) t.Phrases(0, v) = "at the point";
  // Runs after the file has been read so that these cells win: phrase 64, variant 11 is "passes it
  // to" even if the file says otherwise. An edit to such a cell lasts only until the next load.
  for (const FixedCell& c : kFixedCells) t.Phrases(c.phrase, c.variant) = c.text;
  // Both steps report here in a single message, when the table is complete.
  if (!problems.empty()) ReportLoadProblem(problems);
}

// Writes every phrase and variant, not just the changed ones. Texts over 40 characters are cut in
// the image, while the table keeps them whole until the next load. A file error is not caught
// here; Save As relies on that to restore the previous name.
void SavePhraseTable() {
  const PhraseTableState& t = PhraseTable();
  const std::string image = FileImage([&](int p, int v) { return t.Phrases(p, v); });
  league::RecordFile file(PhraseFile(PhraseFileName()), kPhraseRecordLength);
  file.PutBytes(1, image.data(), image.size());
}

}  // namespace engine
