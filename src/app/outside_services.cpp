#include "app/outside_services.h"

#include "app/app_state.h"
#include "engine/phrase_table.h"

namespace app {

void LoadPhraseTable() { engine::LoadPhraseTable(); }

// The pronunciation table comes with the announcer, which is not built yet.
void LoadNarratorTranslations() {}

// There is no speech service yet: no voices.
std::vector<std::string> SpeechVoices() { return {}; }

// The game options window is not built yet: its voice list is filled when
// it is.
void SetGameOptionsVoiceList(const std::vector<std::string>&) {}

// The report viewer's loader is not built yet; the commands that call it
// show windows that are not built either.
void LoadDataBase() {}

const ZipUnpacker& MediaUnpacker() { return MainWindowData().Unpacker; }

void SetMediaUnpacker(ZipUnpacker unpacker) { MainWindowData().Unpacker = std::move(unpacker); }

}  // namespace app
