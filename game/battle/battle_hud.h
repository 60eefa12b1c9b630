#pragma once
// The battle HUD's elements: 22 slots, each made from its source object as an inactive copy under the
// HUD's container. Slot 2 is made elsewhere; slot 3 sits at the bottom right, placed from its own
// size.
#include <array>
#include <cstddef>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"

class BattleHud : public platform::Behaviour {
public:
    static constexpr std::size_t kSlotCount = 22;
    static constexpr const char* kSetupLog = "BattleHud: setup ";

    std::array<platform::Ref<platform::GameObject>, kSlotCount>& get_Sources() { return sources_; }
    const std::array<platform::Ref<platform::GameObject>, kSlotCount>& get_Elements() const {
        return elements_;
    }
    void set_Container(const platform::Ref<platform::Transform>& container) { container_ = container; }

    // Keeps the set-up object's text, logs it and creates the elements.
    void Setup(const std::string& setup);
    void CreateElements();
    // The inactive copy stored in the slot; std::out_of_range for a slot outside 0-21, and a missing
    // source makes no copy (the slot stays empty).
    platform::Ref<platform::GameObject> CreateElement(const platform::Ref<platform::GameObject>& source,
                                                      std::size_t slot);
    void PlaceSlot3();
    const std::string& get_Setup() const { return setup_; }

private:
    std::string setup_;
    platform::Ref<platform::Transform> container_;
    std::array<platform::Ref<platform::GameObject>, kSlotCount> sources_;
    std::array<platform::Ref<platform::GameObject>, kSlotCount> elements_;
};
