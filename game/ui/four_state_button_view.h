#pragma once
// The tab strip of the filtered list pages: four tab toggles for the states 0, 2, 3 and 4 (state 1 and
// any other value select none), four graphics tinted normal except the current one, and a switch that
// makes the strip interactive. The store page also keeps its lists and owned-items panel here.
#include <any>
#include <array>
#include <cstddef>

#include "game/ui/tracked_view.h"
#include "platform/core/object.h"
#include "platform/math/color.h"

namespace platform {
class GameObject;
class Graphic;
class Toggle;
}  // namespace platform
class CallbackRelay;
class StoreListView;
class OwnedItemsListView;

class FourStateButtonView : public TrackedView {
public:
    static constexpr std::size_t kTabs = 4;
    static constexpr const char* kBoundFormat = "FourStateButtonView: bound to {0}";

    platform::Ref<platform::GameObject> RootObject;
    platform::Color NormalColor{1.0f, 1.0f, 1.0f, 1.0f};
    platform::Color HighlightColor{1.0f, 0.85f, 0.2f, 1.0f};
    // In the order of the states 0, 2, 3 and 4.
    std::array<platform::Ref<platform::Graphic>, kTabs> Graphics;
    std::array<platform::Ref<platform::Toggle>, kTabs> Toggles;
    platform::Ref<StoreListView> StoreList;
    platform::Ref<platform::GameObject> OwnedItemsPanel;
    platform::Ref<OwnedItemsListView> OwnedItemsList;
    // The tabs report clicks through its first callback, which Bind points at this header.
    platform::Ref<CallbackRelay> ClickRelay;

    const std::any& get_Model() const { return model_; }
    void set_Model(std::any model) { model_ = std::move(model); }
    // Stores the model, logs it and binds the click relay to OnRelayedClick.
    void Bind(std::any model, const char* modelName);
    // A relayed tab click: the colours follow the toggle that is now on.
    void OnRelayedClick();
    int get_RelayedClicks() const { return relayedClicks_; }

    void SetInteractable(bool on);
    // Every toggle off (each notifies its listeners), then the state's toggle on.
    void SetState(int state);
    void SetColors(int state);

    // The tab slot of a state; -1 for 1 and for any value outside 0 to 4.
    static int SlotOf(int state);

private:
    std::any model_;
    int relayedClicks_ = 0;
};
