#pragma once

// Turns touches (the mouse as touch 0 when the input says so) into clicks on buttons: a touch that
// goes down and up over the same button clicks it. Hits come from a raycast over every active graphic
// that is a raycast target, topmost first (later in hierarchy order), honouring canvas groups
// (blocking raycasts, interactable) and rect masks. One EventSystem in a scene processes the input.

#include <map>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/math/vector2.h"

namespace platform {

class Button;
class GameObject;
class Graphic;

class EventSystem final : public Behaviour {
public:
    // The graphics under a screen point, topmost first.
    static std::vector<Graphic*> RaycastAll(const Vector2& screenPoint);
    // The nearest button at or above the topmost hit that can take a click; null when none.
    static Button* ButtonAt(const Vector2& screenPoint);

protected:
    void Update() override;

private:
    std::map<int, Ref<Button>> pressed_;
};

}  // namespace platform
