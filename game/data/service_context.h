#pragma once

// The home screen's working state: the services and the player's data its header reads, the header's
// mode, and whether the screen's data listeners are in place.

#include <functional>
#include <string>

#include "game/data/tracked_object.h"

class ApiService;
class ITabbedScreen;
class MainDataService;
class UserDataStore;

class ServiceContext : public TrackedObject {
public:
    // Finds the tabbed screen's controller among the registered view controllers; null when none is.
    using ViewControllerLookup = std::function<ITabbedScreen*()>;

    std::string ToString() const { return "ServiceContext(mode " + std::string(Mode ? "1" : "0") + ")"; }

    // The tabbed screen's controller, looked up the first time one is found and cached from then on.
    ITabbedScreen* GetViewController();

    // The UI layer, which holds the view-controller registry, hands the lookup in.
    static void SetViewControllerLookup(ViewControllerLookup lookup);

    UserDataStore* UserData = nullptr;
    bool Mode = false;
    bool ListenersAdded = false;
    ApiService* Api = nullptr;
    MainDataService* MainData = nullptr;
    // Cleared when the screen starts.
    bool Pending = false;

private:
    ITabbedScreen* viewController_ = nullptr;
};
