#pragma once

// The home screen's working state: the services and the player's data its header reads, the header's
// mode, and whether the screen's data listeners are in place.

#include <string>

#include "game/data/tracked_object.h"

class ApiService;
class MainDataService;
class UserDataStore;

class ServiceContext : public TrackedObject {
public:
    std::string ToString() const { return "ServiceContext(mode " + std::string(Mode ? "1" : "0") + ")"; }

    UserDataStore* UserData = nullptr;
    bool Mode = false;
    bool ListenersAdded = false;
    ApiService* Api = nullptr;
    MainDataService* MainData = nullptr;
    // Cleared when the screen starts.
    bool Pending = false;
    // The tabbed screen's controller, found once.
    void* TabbedScreen = nullptr;
};
