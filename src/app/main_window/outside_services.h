// Services of other parts of the program that start-up and the main window
// call, other than windows (linked_windows.h) and the game flow
// (game_link.h).
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace app {

// The play-by-play phrase table (the engine's commentary).
void LoadPhraseTable();
// The announcer's pronunciation table (shot video, sound and announcer).
void LoadNarratorTranslations();
// Descriptions of the speech engine's voices, in the engine's order; empty
// when there is no speech engine.
std::vector<std::string> SpeechVoices();
// Fills the game options window's voice list.
void SetGameOptionsVoiceList(const std::vector<std::string>& voices);
// The report viewer's player database loader: the league's players into
// the active-player list.
void LoadDataBase();

// Unpacks a zip archive into a folder: true when every entry was written.
using ZipUnpacker = std::function<bool(const std::filesystem::path& zip, const std::filesystem::path& folder)>;
// The unpacker in use (start-up sets the platform's archives).
const ZipUnpacker& MediaUnpacker();
void SetMediaUnpacker(ZipUnpacker unpacker);

}  // namespace app
