#pragma once
// The menu's backdrops: up to four fade panels, one shown at a time by the backdrop hub event (one int:
// the backdrop's index; -1, or an index without a panel, hides them all).
#include <cstddef>
#include <vector>

#include "game/framework/base_behaviour.h"

class FadePanel;
namespace platform {
class Camera;
class Canvas;
}  // namespace platform

class BackdropSelector : public BaseBehaviour {
public:
    static constexpr std::size_t kMaxPanels = 4;

    void Setup(platform::Camera* camera);
    void OnBackdrop(int index);

    platform::Ref<platform::Canvas> Canvas;
    std::vector<platform::Ref<FadePanel>> Panels;

protected:
    void OnDestroy() override;

private:
    bool listening_ = false;
};
