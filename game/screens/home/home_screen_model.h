#pragma once
// The home view's screen model: the API service and its player data, the initialised and quit-asked
// flags, the fighter on show, and the menu frame found on demand.
#include <memory>
#include <string>

#include "game/ui/bound_view.h"

class ApiService;
class MenuFrame;
class OwnedUnitModel;
class UserDataStore;

class HomeScreenModel : public ScreenModel {
public:
    ApiService* Api = nullptr;
    UserDataStore* UserData = nullptr;
    bool Initialized = false;
    bool QuitAsked = false;
    std::shared_ptr<OwnedUnitModel> ShowcaseUnit;

    // The registered menu frame, else the scene's; null when there is none.
    MenuFrame* FindMenuFrame() const;
    std::string ToString() const override;
};
