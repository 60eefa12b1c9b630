#pragma once
// What the openers of the team confirmation dialog hand it: the lists that open it live below the
// screen that implements it, so they reach it through this interface.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

class OwnedUnitModel;
class UnitListView;

class ITeamDialog {
public:
    using Members = std::vector<std::shared_ptr<OwnedUnitModel>>;

    // The dialog's prefab name, the same for every opener.
    static constexpr const char* kPrefabName = "TeamListDialog";

    virtual ~ITeamDialog() = default;
    // The leader is not used; the list is the opener's, the units its fighters.
    virtual void Setup(const std::shared_ptr<OwnedUnitModel>& leader, UnitListView* unitList,
                       const Members& units) = 0;
    // What the dialog's fight button does (the match set-up starts the battle); none hides the button.
    virtual void SetFightAction(std::function<void()> action) = 0;

    // Opens the dialog; once it is loaded and while the opener lives, activates it and hands it to
    // setup. Nothing happens without a view stack.
    static void Open(const platform::Ref<platform::Component>& opener, std::function<void(ITeamDialog&)> setup);
};
