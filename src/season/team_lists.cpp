#include "season/team_lists.h"

#include <string>
#include <utility>

#include "league/team_file.h"

namespace season {

std::vector<int> SortedTeamsByName() {
  std::vector<int> teams;
  for (int t = 1; t <= league::MaxTeams; ++t)
    if (league::Teams().LeagueTeams[t].InUse == 1) teams.push_back(t);
  auto name = [](int t) { return league::Teams().LeagueTeams[t].City.str(); };
  // An exchange sort, not a stable one: equal names keep the order it leaves.
  for (std::size_t i = 0; i < teams.size(); ++i)
    for (std::size_t j = i; j < teams.size(); ++j)
      if (name(teams[i]) > name(teams[j])) std::swap(teams[i], teams[j]);
  return teams;
}

}  // namespace season
