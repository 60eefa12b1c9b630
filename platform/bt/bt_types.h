#pragma once
// Registers the behaviour-graph components, so scene documents can hold them.
namespace platform {
class TypeRegistry;
}  // namespace platform

namespace platform::bt {

void RegisterBtTypes(TypeRegistry& registry);

}  // namespace platform::bt
