#include "app/main_window/outside_services.h"

#include "gamesetup/gamesetup_state.h"

#include "app/app_state.h"
#include "engine/commentary/phrase_table.h"
#include "gamescreen/video/narrator_table.h"
#include "platform/sound.h"
#include "reports/leaders/leader_database.h"

namespace app {

void LoadPhraseTable() { engine::LoadPhraseTable(); }

void LoadNarratorTranslations() { gamescreen::LoadNarratorTranslations(); }

std::vector<std::string> SpeechVoices() {
  try {
    return platform::Speech().Voices();
  } catch (const std::exception&) {
    return {};  // a speech engine that fails offers no voices
  }
}

void SetGameOptionsVoiceList(const std::vector<std::string>& voices) { gamesetup::GameSetup().NarratorVoices = voices; }

// The leader database of the database viewer and the leader boards.
void LoadDataBase() { reports::LoadDataBase(); }

const ZipUnpacker& MediaUnpacker() { return MainWindowData().Unpacker; }

void SetMediaUnpacker(ZipUnpacker unpacker) { MainWindowData().Unpacker = std::move(unpacker); }

}  // namespace app
