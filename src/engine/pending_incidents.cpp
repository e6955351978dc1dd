#include "engine/pending_incidents.h"

#include <stdexcept>

namespace engine {

void DescribePuckCarrier() { throw std::logic_error("DescribePuckCarrier is not built yet"); }
void DescribeHit() { throw std::logic_error("DescribeHit is not built yet"); }
std::string PhraseText(int, int) { throw std::logic_error("PhraseText is not built yet"); }

}  // namespace engine
