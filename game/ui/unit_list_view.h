#pragma once
// The fighter list of the team screens: one entry per fighter, each selectable or not, with the
// selection the screens read back. A stand-in for the full list view, to grow with the team screens.
#include <functional>
#include <memory>
#include <vector>

#include "game/data/owned_unit_model.h"
#include "game/framework/base_behaviour.h"
#include "game/framework/delegate.h"
#include "game/ui/unit_detail_view.h"
#include "platform/core/object.h"

namespace platform {
class TypeRegistry;
}

class UnitListView : public BaseBehaviour {
public:
    using Members = std::vector<std::shared_ptr<OwnedUnitModel>>;

    struct Entry {
        std::shared_ptr<OwnedUnitModel> Unit;
        bool Selectable = true;
        bool Selected = false;
        int Refreshes = 0;
    };

    std::vector<Entry> Items;
    // Raised by Choose: an entry the player picked.
    MulticastDelegate<Entry&> ItemEvent;

    void Choose(Entry& entry) { ItemEvent.Invoke(entry); }

    // New entries for the fighters, then onDone.
    void Fill(const Members& units, const std::function<void()>& onDone) {
        Items.clear();
        for (const std::shared_ptr<OwnedUnitModel>& unit : units) Items.push_back({unit});
        if (onDone) onDone();
    }
    using ItemViews = std::vector<platform::Ref<UnitDetailView>>;
    using ItemViewsCallback = std::function<void(const ItemViews&)>;

    // The cells that show the entries, in order (the document's rows); a tap on one chooses its entry.
    ItemViews Cells;

    // One entry per fighter, at least `count` (the missing ones empty), each shown in its cell, then
    // onViews with the cells in use. The type filter (-1 for all) waits for the full list: every
    // fighter is kept.
    void SetUnits(const Members& units, int count, const ItemViewsCallback& onViews, int typeFilter);
    static void RegisterType(platform::TypeRegistry& registry);
    // The selected entries' fighters.
    Members GetSelectedItems() const { return SelectedUnits(); }

    virtual void Select(Entry& entry) { entry.Selected = true; }
    Members SelectedUnits() const {
        Members selected;
        for (const Entry& entry : Items)
            if (entry.Selected) selected.push_back(entry.Unit);
        return selected;
    }
    bool HasSelection() const {
        for (const Entry& entry : Items)
            if (entry.Selected) return true;
        return false;
    }
};
