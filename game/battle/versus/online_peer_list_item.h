#pragma once
// One found player in the peer list: its name, a row look by parity, and a selection marker.
// Clicking selects it (the other rows lose their selection) or, when selected, deselects it.
#include <cstdint>

#include "game/framework/base_behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/type_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

class OnlineMatchScreen;

class OnlinePeerListItem : public BaseBehaviour {
public:
    platform::Ref<platform::GameObject> SelectedMarker;
    platform::Ref<platform::GameObject> EvenRow;
    platform::Ref<platform::GameObject> OddRow;
    platform::Ref<platform::Text> NameText;
    // The row's click, or null.
    platform::Ref<platform::Button> ClickButton;

    void Setup(int32_t index, OnlineMatchScreen* screen);
    void OnClick();
    // The marker changes only with the value.
    void SetSelected(bool selected);
    bool get_Selected() const { return selected_; }
    int32_t get_Index() const { return index_; }

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void Awake() override;

private:
    int32_t index_ = 0;
    OnlineMatchScreen* screen_ = nullptr;
    bool selected_ = false;
};
