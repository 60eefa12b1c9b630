/*
 * Finds the current host interface through a replaceable lookup function, asked anew on every
 * call.
 */
#include "base/ext_interface.h"

namespace {
BattleCoreExtInterface* (*g_lookup)() = nullptr;
}

BattleCoreExtInterface* BattleCoreExtInterface::current() {
    return g_lookup ? g_lookup() : nullptr;
}

void BattleCoreExtInterface::setCurrentLookup(BattleCoreExtInterface* (*lookup)()) {
    g_lookup = lookup;
}
