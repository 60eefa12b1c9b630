#include "game/framework/service_locator.h"

std::vector<ServiceLocator::Entry>& ServiceLocator::entries() {
    static std::vector<Entry> registry;
    return registry;
}
