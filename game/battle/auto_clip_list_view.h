#pragma once
// The auto-play panel's clip list: one item per clip of a controller, each bound to an entry that
// carries the clip and its place among the controller's clips. The entries are the list's own.
#include <memory>
#include <vector>

#include "game/battle/auto_clip_entry.h"
#include "game/battle/auto_clip_item_view.h"
#include "game/battle/auto_play_list_view.h"
#include "platform/core/object.h"

class FighterAutoController;

class AutoClipListView : public AutoPlayListView<AutoClipItemView> {
public:
    // Fills the list with the controller's clips; none empties it. Ignored while a fill runs.
    void Show(const std::shared_ptr<const FighterAutoController>& controller);
    const std::vector<platform::Ref<AutoClipEntry>>& get_Entries() const { return entries_; }

protected:
    void OnDestroy() override;

private:
    void ReleaseEntries();

    std::vector<platform::Ref<AutoClipEntry>> entries_;
};
