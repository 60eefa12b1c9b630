#pragma once
// One id cell of the id catalog: the id's picture, a marker tinted by the id's hundreds and the id
// as text; a click hands the cell to its owner.
#include <functional>
#include <string_view>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/math/color.h"

class IdCatalogItem : public platform::Behaviour {
public:
    static constexpr float kMarkerAlpha = 0.5f;

    std::function<void(platform::GameObject&)> Callback;
    int Id = 0;

    // A text that is not a number gives id 0.
    void Setup(std::string_view idText);
    void OnClick();
    static platform::Color MarkerColor(int id);
};
