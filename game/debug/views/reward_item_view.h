#pragma once
// One entry of a reward list: its icon and amount, and the effect it can spawn from the entry's effect
// prefab.
#include <memory>

#include "game/data/icon_amount_entry.h"
#include "game/debug/views/reward_effect.h"
#include "game/ui/list_item_view.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

// A list item's data: one reward entry.
class IconAmountItem : public platform::Object {
public:
    explicit IconAmountItem(std::shared_ptr<IconAmountEntry> entry) : Entry(std::move(entry)) {}

    std::shared_ptr<IconAmountEntry> Entry;
};

class RewardItemView : public ListItemView {
public:
    static constexpr const char* kAmountFormat = "x{0}";

    platform::Ref<RewardEffect> EffectInstance;
    platform::Ref<platform::Image> Icon;
    platform::Ref<platform::Text> AmountText;

    // The entry shown; null when the item holds none.
    std::shared_ptr<IconAmountEntry> get_Entry() const;

    void OnDataChanged() override;
    // Spawns the entry's effect under the item (local placement), hands it the effect value and plays it;
    // nothing when the entry has no effect prefab.
    void PlayEffect();
    // Destroys the spawned effect's object, when there is one.
    void RemoveEffect();
};

// The second reward item class; nothing of its own.
class RewardListItemView : public ListItemView {};
