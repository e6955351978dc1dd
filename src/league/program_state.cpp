#include "league/program_state.h"

#include "league/record.h"

namespace league {

void ResetProgramVars() { Program() = ProgramState{}; }

std::filesystem::path ToPath(const std::string& stored) {
  std::string s = TrimText(stored);
  for (auto& c : s)
    if (c == '\\') c = '/';
  return std::filesystem::path(s);
}

std::string WithoutTrailingSeparator(std::string folder) {
  while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  return folder;
}

std::filesystem::path ResolveName(const std::filesystem::path& folder, const std::string& name) {
  std::filesystem::path direct = folder / ToPath(name);
  std::error_code ec;
  if (std::filesystem::exists(direct, ec)) return direct;
  // Only the last component is matched loosely; folders are taken as given.
  std::filesystem::path parent = direct.parent_path();
  std::string leaf = direct.filename().string();
  for (std::filesystem::directory_iterator it(parent, ec), end; !ec && it != end; it.increment(ec)) {
    if (EqualsNoCase(it->path().filename().string(), leaf)) return it->path();
  }
  return direct;
}

std::filesystem::path LeagueFile(const std::string& name) {
  return ResolveName(ToPath(Program().LeagueFolder), name);
}

std::filesystem::path ProgramFile(const std::string& name) {
  const ProgramState& p = Program();
  return ResolveName(ToPath(p.CurrentFolder.empty() ? p.ProgramFolder : p.CurrentFolder), name);
}

}  // namespace league
