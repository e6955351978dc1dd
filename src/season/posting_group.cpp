#include "season/posting_group.h"

#include "league/playoff_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/team_file.h"

namespace season {

void ReadPostedFilesAgain() {
  league::LoadSchedule(league::SafeScheduleFileName(league::Rules().ScheduleFileName.str()));
  league::LoadScores();
  league::LoadTeams();
  league::LoadPlayoffs();
}

void PostingGroup::BeforeGame() {
  if (batch_ || league::FolderSyncBatch::GroupOpen()) return;
  batch_.emplace(league::FolderSyncBatch::Group);
  games_ = 0;
}

bool PostingGroup::AfterGame(std::string& message) {
  if (!batch_) return true;
  if (++games_ < MostGames) return true;
  return End(message);
}

bool PostingGroup::End(std::string& message) {
  if (!batch_) return true;
  std::string why;
  try {
    batch_->Finish();
  } catch (const league::FileError& e) {
    why = e.what();
  }
  batch_.reset();  // dropped when not finished: every file stays as before the group
  games_ = 0;
  if (why.empty()) return true;
  // Memory follows the files again: the group's games are not played there.
  ReadPostedFilesAgain();
  message = "The games played since the last save could not be saved; the league is as it was last saved.\r" + why;
  return false;
}

}  // namespace season
