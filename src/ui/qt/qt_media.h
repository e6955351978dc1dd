// Sound files and the announcer's voice through Qt Multimedia and Qt
// TextToSpeech. Installed at start-up only when the machine has an audio
// output or a speech engine; otherwise the platform's silent ones stay.
#pragma once

#include <memory>

namespace ui::qt {

// Installs what the machine offers; the returned object keeps it alive (and
// puts the silent ones back when it goes).
class QtMediaServices {
 public:
  QtMediaServices();
  ~QtMediaServices();
  QtMediaServices(const QtMediaServices&) = delete;
  QtMediaServices& operator=(const QtMediaServices&) = delete;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ui::qt
