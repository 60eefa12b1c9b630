#pragma once
// Which chest prefab a reveal loads. The path comes from the server's summary (its chest id through
// the catalog, or its first pack's asset), so it is taken only when it stays inside the resource
// root: relative, without ".." segments; anything else is the default chest, with a warning.
#include <string>
#include <string_view>

class RewardSummary;

namespace chest_prefab_path {

std::string Resolve(const RewardSummary& summary);
// True for a path Resolve may hand to the resources as it stands.
bool IsAcceptable(std::string_view path);

}  // namespace chest_prefab_path
