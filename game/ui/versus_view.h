#pragma once
// What the battle launcher and the game manager (in layers below the screens) ask of the versus cover:
// show two fighters, and close once the battle has taken over.
#include <memory>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

class OwnedUnitModel;

class IVersusView {
public:
    // The versus cover's view, as the view stack knows it: the match set-up, the battle launcher and
    // the cover itself (it hides itself by this name) use the one name.
    static constexpr const char* kViewName = "VersusView";

    virtual ~IVersusView() = default;
    virtual void ShowFighters(std::shared_ptr<OwnedUnitModel> first, std::shared_ptr<OwnedUnitModel> second) = 0;
    // Plays the closing fade; the cover hides itself once it has ended.
    virtual void Close() = 0;

    // The cover on a view object; none when the object has none.
    static IVersusView* On(platform::GameObject& view) {
        for (const platform::Ref<platform::Component>& component : view.GetComponents<platform::Component>())
            if (auto* versus = dynamic_cast<IVersusView*>(component.get())) return versus;
        return nullptr;
    }
};
