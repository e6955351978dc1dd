/*
 * Keeps one program-wide observer pointer, null until set and not owned here.
 */
#include "engine/play_observer.h"

namespace engine {

namespace {
PlayObserver* installed = nullptr;
}  // namespace

PlayObserver* ActivePlayObserver() { return installed; }
void SetPlayObserver(PlayObserver* observer) { installed = observer; }

}  // namespace engine
