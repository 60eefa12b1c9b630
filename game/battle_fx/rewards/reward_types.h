#pragma once
// Registers the reward reveal's components, so prefabs and scene documents can hold them and
// instantiation copies their fields.
namespace platform {
class TypeRegistry;
}  // namespace platform

void RegisterRewardTypes(platform::TypeRegistry& registry);
