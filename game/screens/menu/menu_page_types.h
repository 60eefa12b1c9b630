#pragma once
// The menu pages as document types: the leaderboard, the inbox and the opponent page with their rows.
namespace platform {
class TypeRegistry;
}

void RegisterMenuPageTypes(platform::TypeRegistry& registry);
