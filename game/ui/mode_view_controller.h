#pragma once
// A view controller whose screen has modes (0-3): applying one keeps it and hands it to every element
// of the screen's element group.
#include <cstdint>

#include "game/ui/ui_element_group.h"
#include "game/ui/view_controller.h"
#include "platform/core/object.h"

class ModeViewController : public ViewController {
public:
    static constexpr const char* kModeFormat = "ModeViewController: mode {0}";

    platform::Ref<UiElementGroup> Elements;

    std::int32_t get_Mode() const { return mode_; }
    void ApplyMode(std::int32_t mode);

private:
    std::int32_t mode_ = 0;
};
