#include "engine/pending_lineups.h"

#include <stdexcept>

namespace engine {

void RunPlay() { throw std::logic_error("RunPlay is not built yet"); }
void OffenseCommandClicked() { throw std::logic_error("OffenseCommandClicked is not built yet"); }
void ContinueRoutine() { throw std::logic_error("ContinueRoutine is not built yet"); }
void PenetrateCalled() { throw std::logic_error("PenetrateCalled is not built yet"); }
void OffenseCalledRetreat() { throw std::logic_error("OffenseCalledRetreat is not built yet"); }
void PlayCallListDoubleClickCalled() { throw std::logic_error("PlayCallListDoubleClickCalled is not built yet"); }
void ShootoutCommandClicked() { throw std::logic_error("ShootoutCommandClicked is not built yet"); }
void PenaltyShotCommandClicked() { throw std::logic_error("PenaltyShotCommandClicked is not built yet"); }
void ClientSendData(const std::string&) { throw std::logic_error("ClientSendData is not built yet"); }

}  // namespace engine
