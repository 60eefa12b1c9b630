/*
 * Turns a list of units into a horizontally scrolled grid split into whole pages. SetItems filters
 * the units by the selected tab, derives the page size from the viewport and grid, and has the
 * base list build the views, after which the surplus ones are marked as fillers. The scroll step
 * and page 1 are set one frame later on an active list, or at once on an inactive one. A tab
 * change runs SetItems again on the stored source list. Setup must run first for tabs and buttons
 * to react.
 */
#include "game/boot/lists/paged_unit_list.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/data/fighter_definition.h"
#include "game/data/owned_unit_model.h"
#include "game/ui/unit_list_view.h"
#include "platform/core/game_object.h"
#include "platform/core/text_format.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

void PagedUnitList::Setup() {
    UIListView<UnitDetailView>::Setup();
    // The base setup runs on each call, but the listeners are added once; otherwise one tap would
    // turn several pages.
    if (bound_) return;
    bound_ = true;
    const platform::Ref<PagedUnitList> self(this);
    if (TabRoot) {
        for (const platform::Ref<UnitFilterTab>& tab : TabRoot->gameObject().GetComponentsInChildren<UnitFilterTab>()) {
            if (!tab || !tab->Toggle) continue;
            tabs_.push_back(tab);
            // The toggle is switched off before the listener is added, so this reset cannot start
            // a rebuild through OnTabChanged.
            tab->Toggle->setIsOn(false);
            tab->Toggle->AddListener([self](bool) {
                if (self) self->OnTabChanged();
            });
        }
    }
    if (PreviousButton) PreviousButton->AddListener([self] {
        if (self) self->PreviousPage();
    });
    if (ForwardButton) ForwardButton->AddListener([self] {
        if (self) self->NextPage();
    });
}

// Gives the same data object for the same unit each time, which lets SelectUnit find a view by
// comparing data. Entries are never removed, so the map also keeps its units alive.
platform::Ref<platform::Object> PagedUnitList::DataFor(const std::shared_ptr<OwnedUnitModel>& unit) {
    std::unique_ptr<UnitItemData>& data = data_[unit];
    if (!data) data = std::make_unique<UnitItemData>(unit);
    return platform::Ref<platform::Object>(data.get());
}

void PagedUnitList::SetItems(const Units& units, DoneCallback onDone, int minimumCount, bool clear) {
    // OnTabChanged passes dataSource_ itself, so units may be this very vector. Assigning it to
    // itself leaves it intact, and the loop below may go on reading units.
    dataSource_ = units;
    DataList kept;
    kept.reserve(units.size());
    for (const std::shared_ptr<OwnedUnitModel>& unit : units) {
        if (!unit) continue;
        // A unit without a definition has no class to compare, so it shows up only while no tab is
        // selected.
        if (selectedTab_ != kAllTabs &&
            (!unit->get_Definition() || static_cast<int>(unit->get_Definition()->FighterClass) != selectedTab_))
            continue;
        kept.push_back(DataFor(unit));
    }
    if (ScrollView) {
        platform::RectTransform* viewport = ScrollView->viewport ? ScrollView->viewport.get() : nullptr;
        if (!viewport && ScrollView->content) viewport = dynamic_cast<platform::RectTransform*>(ScrollView->content->parent());
        const platform::GridLayoutGroup* grid =
            ScrollView->content ? ScrollView->content->gameObject().GetComponent<platform::GridLayoutGroup>().get() : nullptr;
        const float width = viewport ? viewport->rect().width : 0.0f;
        const float cell = grid ? grid->cellSize.x + grid->spacing.x : 0.0f;
        const int rows = grid ? std::max(1, grid->constraintCount) : 1;
        // With a width of 1000 and a cell of 200 plus 10 spacing, 4 columns fit; 2 rows then make
        // 8 items per page.
        const int columns = cell > 0.0f ? static_cast<int>(std::floor(width / cell)) : 1;
        // A viewport narrower than one cell still shows a page of one column.
        itemsPerPage_ = std::max(1, rows * columns);
        // Rounds up: 17 units at 8 per page give (17 + 7) / 8 = 3 pages. An empty list still
        // counts as one page.
        pageCount_ = std::max(1, static_cast<int>((kept.size() + static_cast<std::size_t>(itemsPerPage_) - 1) /
                                                  static_cast<std::size_t>(itemsPerPage_)));
        // Replaces the caller's minimum, so 3 pages of 8 ask for 24 views, 7 of them fillers for
        // 17 units. Without a ScrollView the caller's value stands.
        minimumCount = pageCount_ * itemsPerPage_;
        if (gameObject().activeInHierarchy()) {
            StartCoroutine(Paging());
        } else {
            FinishPaging();
        }
    }
    const platform::Ref<PagedUnitList> self(this);
    // Fillers are marked before onDone runs, so the caller finds them already named and disabled.
    SetItemViews(kept, nullptr, minimumCount, clear, [self, onDone = std::move(onDone)] {
        if (self) self->MarkFillers();
        if (onDone) onDone();
    });
}

void PagedUnitList::MarkFillers() {
    for (const platform::Ref<ListItemView>& item : ItemViews()) {
        if (!item) continue;
        const platform::Ref<UnitItemData> data = item->Data().as<UnitItemData>();
        if (data && data->Unit) {
            item->gameObject().setName(platform::Format(
                kItemNameFormat, {item->gameObject().name(), data->Unit->get_Definition() ? data->Unit->get_Definition()->Key : std::string()}));
            continue;
        }
        // A view without a unit is a filler: it only takes up space, so clicks, raycasts and the
        // highlight are all taken from it.
        item->gameObject().setName(platform::Format(kFillerNameFormat, {gameObject().name()}));
        item->Clickable = false;
        if (const platform::Ref<platform::CanvasGroup> group = item->gameObject().GetComponent<platform::CanvasGroup>())
            group->blocksRaycasts = false;
        if (item->Highlight) {
            platform::Object::Destroy(item->Highlight);
            item->Highlight = nullptr;
        }
    }
}

void PagedUnitList::ItemAdded(UnitDetailView& item) {
    const platform::Ref<UnitItemData> data = item.Data().as<UnitItemData>();
    if (!data || !data->Unit || !item.PowerText) return;
    // Rounds up, so 101 health at a factor of 1.5 shows 152. The factor is read when the view is
    // added; setting it later does not change texts already shown.
    const double value = std::ceil(static_cast<double>(data->Unit->get_MaxHp()) * valueFactor_);
    item.PowerText->setText(std::to_string(static_cast<long long>(value)));
}

platform::Routine PagedUnitList::Paging() {
    co_await platform::NextFrame{};
    FinishPaging();
}

// Returns to page 1, so a SelectUnit call made right after SetItems on an active list loses its
// page one frame later.
void PagedUnitList::FinishPaging() {
    // One page (or none) has nowhere to scroll: page 1 stays at the start.
    pageStep_ = pageCount_ > 1 ? 1.0f / static_cast<float>(pageCount_ - 1) : 0.0f;
    SetPage(1);
}

void PagedUnitList::SetPage(int page) {
    currentPage_ = std::clamp(page, 1, std::max(1, pageCount_));
    if (ScrollView) ScrollView->setHorizontalNormalizedPosition(static_cast<float>(currentPage_ - 1) * pageStep_);
    if (PageLabel) PageLabel->setText(std::to_string(currentPage_) + kPageSeparator + std::to_string(pageCount_));
}

// Takes a 0-based index: at 8 per page, index 7 is on page 1 and index 8 on page 2.
int PagedUnitList::PageOf(int index) const {
    return static_cast<int>(std::ceil(static_cast<double>(index + 1) / static_cast<double>(std::max(1, itemsPerPage_))));
}

// A unit that never went through SetItems is ignored. One hidden by the current tab still has its
// data object, but no view matches it and the page stays.
void PagedUnitList::SelectUnit(const std::shared_ptr<OwnedUnitModel>& unit) {
    const auto it = data_.find(unit);
    if (it == data_.end()) return;
    const platform::Ref<platform::Object> data(it->second.get());
    SelectByData(data);
    if (!ScrollView) return;
    const ItemList& items = ItemViews();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] && items[i]->Data() == data) {
            SetPage(PageOf(static_cast<int>(i)));
            return;
        }
    }
}

void PagedUnitList::OnTabChanged() {
    // With no toggle on, the filter falls back to all units; with several on, the last one in
    // tabs_ wins.
    selectedTab_ = kAllTabs;
    for (const platform::Ref<UnitFilterTab>& tab : tabs_) {
        if (tab && tab->Toggle && tab->Toggle->isOn()) selectedTab_ = tab->FighterClass;
    }
    SetItems(dataSource_, {}, 0, true);
}

void PagedUnitList::RegisterType(platform::TypeRegistry& registry) {
    registry.add<PagedUnitList>("PagedUnitList")
        .base<BaseBehaviour>()
        .field("TabRoot", &PagedUnitList::TabRoot)
        .field("ScrollView", &PagedUnitList::ScrollView)
        .field("PreviousButton", &PagedUnitList::PreviousButton)
        .field("ForwardButton", &PagedUnitList::ForwardButton)
        .field("PageLabel", &PagedUnitList::PageLabel);
}
