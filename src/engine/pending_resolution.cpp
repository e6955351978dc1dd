#include "engine/pending_resolution.h"

#include <stdexcept>

namespace engine {

void DescribePlay() { throw std::logic_error("DescribePlay is not built yet"); }
void DescribeClearAttempt() { throw std::logic_error("DescribeClearAttempt is not built yet"); }
void DescribeOffside() { throw std::logic_error("DescribeOffside is not built yet"); }
void DescribeIcing() { throw std::logic_error("DescribeIcing is not built yet"); }
void DescribeForecheck() { throw std::logic_error("DescribeForecheck is not built yet"); }
void DescribeShotAndSave() { throw std::logic_error("DescribeShotAndSave is not built yet"); }
void DescribeOutlet() { throw std::logic_error("DescribeOutlet is not built yet"); }
void DescribeRebound() { throw std::logic_error("DescribeRebound is not built yet"); }
void DescribePossession() { throw std::logic_error("DescribePossession is not built yet"); }
void DescribePossessionAfterShot() { throw std::logic_error("DescribePossessionAfterShot is not built yet"); }
void DescribeClear() { throw std::logic_error("DescribeClear is not built yet"); }
void DescribeGoalieFreeze() { throw std::logic_error("DescribeGoalieFreeze is not built yet"); }
void DescribeScramble() { throw std::logic_error("DescribeScramble is not built yet"); }
void DescribeTurnover() { throw std::logic_error("DescribeTurnover is not built yet"); }
void DescribeLoosePuck() { throw std::logic_error("DescribeLoosePuck is not built yet"); }
void DescribeBlockedShot() { throw std::logic_error("DescribeBlockedShot is not built yet"); }
void DescribeMissedShot() { throw std::logic_error("DescribeMissedShot is not built yet"); }
void DescribeGoal() { throw std::logic_error("DescribeGoal is not built yet"); }
void DescribeGoalReview() { throw std::logic_error("DescribeGoalReview is not built yet"); }
void DescribeScoringChance() { throw std::logic_error("DescribeScoringChance is not built yet"); }
void DescribeEndOfPeriod() { throw std::logic_error("DescribeEndOfPeriod is not built yet"); }
void DescribeShotSetup() { throw std::logic_error("DescribeShotSetup is not built yet"); }
void DescribeWhistleScrum() { throw std::logic_error("DescribeWhistleScrum is not built yet"); }
void DescribeRush() { throw std::logic_error("DescribeRush is not built yet"); }
void DescribeLineChange() { throw std::logic_error("DescribeLineChange is not built yet"); }
void DescribeOffensiveSetup() { throw std::logic_error("DescribeOffensiveSetup is not built yet"); }
void DescribeBreakout() { throw std::logic_error("DescribeBreakout is not built yet"); }
void DescribeBreakoutCall() { throw std::logic_error("DescribeBreakoutCall is not built yet"); }
void DescribeBreakoutPass() { throw std::logic_error("DescribeBreakoutPass is not built yet"); }
void DescribeCarryNeutral() { throw std::logic_error("DescribeCarryNeutral is not built yet"); }
void DescribeCarryUpIce() { throw std::logic_error("DescribeCarryUpIce is not built yet"); }
void DescribeShotBuildUp() { throw std::logic_error("DescribeShotBuildUp is not built yet"); }
void DescribeCenteringPass() { throw std::logic_error("DescribeCenteringPass is not built yet"); }
void DescribePassToShooter() { throw std::logic_error("DescribePassToShooter is not built yet"); }
void DescribePassToPoint() { throw std::logic_error("DescribePassToPoint is not built yet"); }
void DescribeForcedBack() { throw std::logic_error("DescribeForcedBack is not built yet"); }
void DescribePenetration() { throw std::logic_error("DescribePenetration is not built yet"); }
void DescribeStalling() { throw std::logic_error("DescribeStalling is not built yet"); }
void PickStickBreaker() { throw std::logic_error("PickStickBreaker is not built yet"); }
std::string Phrase(int, int) { throw std::logic_error("Phrase is not built yet"); }
void BuildGoalCall() { throw std::logic_error("BuildGoalCall is not built yet"); }
void RecordVideoStep() { throw std::logic_error("RecordVideoStep is not built yet"); }

}  // namespace engine
