#pragma once
// The shared state of the unit screens: the player's data, the backend service, the unit shown, and two
// views found in the view registry on first use (looked up again on every get until one is there).
#include <memory>

#include "game/backend/api_service.h"
#include "game/data/tracked_object.h"
#include "game/ui/screen_services.h"
#include "game/ui/view_controller_registry.h"
#include "platform/core/object.h"

class OwnedUnitModel;
class UserDataStore;

template <class FirstView, class SecondView>
class UnitScreenContext : public TrackedObject {
public:
    UnitScreenContext() : userData_(ScreenServices::UserData()), api_(&ApiService::Instance()) {}

    UserDataStore* get_UserData() const { return userData_; }
    ApiService* get_Api() const { return api_; }
    const std::shared_ptr<OwnedUnitModel>& get_Unit() const { return unit_; }
    void set_Unit(std::shared_ptr<OwnedUnitModel> unit) { unit_ = std::move(unit); }

    // Null while the registry holds no such view.
    FirstView* get_FirstView() { return Lookup(firstView_); }
    void set_FirstView(FirstView* view) { firstView_ = view; }
    SecondView* get_SecondView() { return Lookup(secondView_); }
    void set_SecondView(SecondView* view) { secondView_ = view; }

private:
    template <class T>
    static T* Lookup(platform::Ref<T>& stored) {
        if (!stored) stored = ViewControllerRegistry::Instance()->template Find<T>();
        return stored.get();
    }

    UserDataStore* userData_ = nullptr;
    ApiService* api_ = nullptr;
    std::shared_ptr<OwnedUnitModel> unit_;
    platform::Ref<FirstView> firstView_;
    platform::Ref<SecondView> secondView_;
};
