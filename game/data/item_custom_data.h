#pragma once

// An inventory item's own custom data: texts by key. Each item holds its own copy; none shares the
// server's map.

#include <map>
#include <string>

using ItemCustomData = std::map<std::string, std::string>;
