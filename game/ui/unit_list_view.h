#pragma once
// The fighter list of the fight set-up screens and the unit picker: one entry per fighter (or an empty
// slot), each shown in its cell when the document gives one. It keeps the list it was last given,
// filters it by fighter class through a row of toggle tabs, orders it by rarity (highest first),
// returns the fighters of its entries and opens the team confirmation dialog from its confirm button.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/data/owned_unit_model.h"
#include "game/framework/base_behaviour.h"
#include "game/framework/delegate.h"
#include "game/ui/unit_detail_view.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"


// One filter tab: the fighter class it selects and its toggle.
class UnitFilterTab : public BaseBehaviour {
public:
    int FighterClass = -1;
    platform::Ref<platform::Toggle> Toggle;
};

namespace platform {
class TypeRegistry;
}

class UnitListView : public BaseBehaviour {
public:
    using Members = std::vector<std::shared_ptr<OwnedUnitModel>>;

    // The cells are named with their index; the tutorial finds them by this name.
    static constexpr const char* kItemNameFormat = "UnitItem{0}";
    static constexpr const char* kNoDefinition = "UnitListView: a fighter without a definition is left out";
    static constexpr int kNoFilter = -1;
    static constexpr int kNoRow = -1;

    struct Entry {
        std::shared_ptr<OwnedUnitModel> Unit;
        // The item's Clickable flag: a tap on an entry that is not selectable is ignored.
        bool Selectable = true;
        bool Selected = false;
        int Refreshes = 0;
    };

    // The parent of the filter tabs and the confirm button (both may be unset).
    platform::Ref<platform::Transform> FilterTabs;
    platform::Ref<platform::Button> ConfirmButton;
    // The list last given to SetUnits, before filtering, and the class of the tab that last changed.
    Members Source;
    int CurrentFilter = kNoFilter;

    std::vector<Entry> Items;
    // Raised by Choose: an entry the player picked.
    MulticastDelegate<Entry&> ItemEvent;

    // The item event of a selectable entry.
    void Choose(Entry& entry) {
        if (entry.Selectable) ItemEvent.Invoke(entry);
    }

    // New entries for the fighters as given, then onDone.
    void Fill(const Members& units, const std::function<void()>& onDone) {
        Items.clear();
        for (const std::shared_ptr<OwnedUnitModel>& unit : units) Items.push_back({unit});
        if (onDone) onDone();
    }
    using ItemViews = std::vector<platform::Ref<UnitDetailView>>;
    using ItemViewsCallback = std::function<void(const ItemViews&)>;

    // The cells that show the entries, in order (the document's rows); a tap on one chooses its entry.
    ItemViews Cells;
    // When the rows outnumber the cells, more are copied from this cell prefab under CellParent (the
    // list's own object when unset); copied cells beyond the rows in use are hidden.
    platform::Ref<UnitDetailView> CellTemplate;
    platform::Ref<platform::Transform> CellParent;

    // Source = units; the fighters of that class (every one for -1), highest rarity first (equal
    // rarities in source order), one entry each and at least `count` (the missing ones empty), each
    // shown in its cell; then onViews with the cells in use.
    void SetUnits(const Members& units, int count, const ItemViewsCallback& onViews, int fighterClass);
    // The fighter of every entry in order, an empty entry giving null; despite the name it does not
    // look at the entries' Selected flags (SelectedUnits does).
    Members GetSelectedItems() const;
    // Wires the confirm button and the filter tabs (each switched off first); once.
    void Setup();
    void OnFilterTabChanged(UnitFilterTab& tab, bool isOn);
    // Opens the team dialog when at least one entry holds a fighter.
    void OpenTeamDialog();
    // Cells, FilterTabs (with the UnitFilterTab type) and ConfirmButton.
    static void RegisterType(platform::TypeRegistry& registry);

    virtual void Select(Entry& entry) { entry.Selected = true; }
    // The fighters of the entries marked selected (the story picker's and the live-event set-up's
    // choice), unlike GetSelectedItems.
    Members SelectedUnits() const {
        Members selected;
        for (const Entry& entry : Items)
            if (entry.Selected) selected.push_back(entry.Unit);
        return selected;
    }
    // While a cell tap's item event runs: the row tapped (its entry arrives as a copy, already
    // selected by the list); kNoRow otherwise.
    int TappedRow() const { return tappedRow_; }
    bool HasSelection() const {
        for (const Entry& entry : Items)
            if (entry.Selected) return true;
        return false;
    }

protected:
    // Setup, once.
    void Start() override { Setup(); }
    void OnDestroy() override;

private:
    int tappedRow_ = kNoRow;
    // The cell of that row, copied from the template when the document has none for it.
    UnitDetailView* CellFor(std::size_t row);

    platform::Button::ListenerId confirmListener_{};
    // Cells from this index on were copied from CellTemplate.
    std::size_t firstMadeCell_ = static_cast<std::size_t>(-1);
    bool confirmWired_ = false;
    std::vector<std::pair<platform::Ref<platform::Toggle>, platform::Toggle::ListenerId>> tabListeners_;
};
