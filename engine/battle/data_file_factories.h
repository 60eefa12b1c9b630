#pragma once
// Registration of the engine's data-file classes with the resource manager.

// Registers every data-file class under its type code, in the engine's order (the first
// registration of a code wins). Does nothing while no resource manager exists.
void registerDataFileFactories();
