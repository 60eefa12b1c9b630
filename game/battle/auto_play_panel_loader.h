#pragma once
// Opens the auto-play panel once: the panel object arrives from a load, and the loader keeps its
// status view. While a load is out, `Pending` counts it.
#include <cstdint>
#include <functional>

#include "game/battle/auto_play_status_view.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

class AutoPlayPanelLoader : public platform::Behaviour {
public:
    int32_t Pending = 0;

    // The load's completion: nothing is pending any more, the loaded object's status view (none when
    // it has none) is kept, then done runs.
    void OnLoaded(const platform::Ref<platform::GameObject>& loaded, const std::function<void()>& done);
    const platform::Ref<AutoPlayStatusView>& get_View() const { return view_; }

private:
    platform::Ref<AutoPlayStatusView> view_;
};
