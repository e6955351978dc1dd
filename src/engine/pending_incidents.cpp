#include "engine/pending_incidents.h"

#include <stdexcept>

namespace engine {

void BuildShooterCallList() { throw std::logic_error("BuildShooterCallList is not built yet"); }
void SetOffensivePositions() { throw std::logic_error("SetOffensivePositions is not built yet"); }
void FormatPlayClock() { throw std::logic_error("FormatPlayClock is not built yet"); }
void BuildEventLogLine() { throw std::logic_error("BuildEventLogLine is not built yet"); }
void DescribePuckCarrier() { throw std::logic_error("DescribePuckCarrier is not built yet"); }
void DescribeHit() { throw std::logic_error("DescribeHit is not built yet"); }
std::string PhraseText(int, int) { throw std::logic_error("PhraseText is not built yet"); }

}  // namespace engine
