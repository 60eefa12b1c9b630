#pragma once

// The row classes' columns as the reflection registry reads them from JSON: one member per column, named
// as the row's field. The data builder writes the same names.

namespace platform {
class TypeRegistry;
}

class MasterDataRows {
public:
    MasterDataRows() = delete;

    static void Register(platform::TypeRegistry& registry);
    // Registers with the process registry once, when the rows are not registered yet.
    static void EnsureRegistered();
};
