#pragma once
// The tab-state view of the detail screens: a header and three elements in one element group, each
// element shown for its own state, and the first element's presenter reporting state changes.
#include <array>
#include <memory>

#include "game/data/fighter_detail_state.h"
#include "game/ui/tracked_view.h"
#include "game/ui/ui_element_group.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"

class StatePanelView : public TrackedView {
public:
    static constexpr int kHeaderMode = 2;
    static constexpr std::array<int, 3> kElementModes = {0, 1, 3};

    platform::Ref<platform::Component> Header;
    // Each element is copied from its prefab under its parent; one without a parent is used as it is.
    std::array<platform::Ref<platform::Component>, 3> ElementPrefabs;
    std::array<platform::Ref<platform::Transform>, 3> ElementParents;

    const std::shared_ptr<FighterDetailState>& get_Model() const { return model_; }
    void set_Model(std::shared_ptr<FighterDetailState> model) { model_ = std::move(model); }

    void Setup(std::shared_ptr<FighterDetailState> model);
    // The model hears the new tab before the elements change.
    void SetState(int state);
    void OnStateChanged(const int& value);
    // A log line with the value, only while the panel has no element group.
    void LogState(int value) const;

    const std::array<platform::Ref<platform::Component>, 3>& elements() const { return elements_; }

private:
    std::shared_ptr<FighterDetailState> model_;
    std::array<platform::Ref<platform::Component>, 3> elements_;
    platform::Ref<UiElementGroup> group_;
};
