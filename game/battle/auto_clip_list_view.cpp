/*
 * Wraps each clip of a controller in an entry object and gives the entries to the list. They are
 * created here, so they are also destroyed here, on each new fill and when the view goes.
 */
#include "game/battle/auto_clip_list_view.h"

#include <cstdint>

#include "game/battle/fighter_auto_controller.h"
#include "platform/core/scriptable_object.h"

void AutoClipListView::Show(const std::shared_ptr<const FighterAutoController>& controller) {
    // This test comes first so that a running fill does not lose the entries it is working
    // through.
    if (Building()) return;
    ReleaseEntries();
    DataList data;
    if (controller) {
        for (std::size_t i = 0; i < controller->Clips.size(); ++i) {
            const platform::Ref<AutoClipEntry> entry =
                platform::ScriptableObject::CreateInstance<AutoClipEntry>();
            entry->Index = static_cast<int32_t>(i);
            entry->Clip = controller->Clips[i];
            entries_.push_back(entry);
            data.push_back(entry);
        }
    }
    SetItems(data, nullptr, 0, true);
}

void AutoClipListView::OnDestroy() {
    ReleaseEntries();
    AutoPlayListView<AutoClipItemView>::OnDestroy();
}

void AutoClipListView::ReleaseEntries() {
    for (const platform::Ref<AutoClipEntry>& entry : entries_) platform::Object::Destroy(entry);
    entries_.clear();
}
