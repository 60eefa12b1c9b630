/*
 * Turns a set of fighters into rows, and rows into cells. SetUnits is the one path for both a
 * fresh list and a change of filter tab: it remembers the full list, filters and sorts a copy,
 * rebuilds the entries and binds one cell to each row that has one. Entry i and cell i belong
 * together, and the click handlers depend on that shared index. Setup connects the tabs and the
 * confirm button, and OnDestroy releases them with the listener ids stored there.
 */
#include "game/ui/unit_list_view.h"

#include <algorithm>

#include "game/data/fighter_definition.h"
#include "game/framework/debug_log.h"
#include "platform/core/text_format.h"
#include "game/ui/team_dialog.h"
#include "platform/core/type_registry.h"

void UnitListView::SetUnits(const Members& units, int count, const ItemViewsCallback& onViews,
                            int fighterClass) {
    Source = units;
    Members kept;
    for (const std::shared_ptr<OwnedUnitModel>& unit : units) {
        // Without a filter a null fighter is kept as an empty row; with one it has no class to
        // compare, so it is logged and dropped.
        if (fighterClass == kNoFilter) {
            kept.push_back(unit);
            continue;
        }
        if (!unit || !unit->get_Definition()) {
            DebugLog::LogError(kNoDefinition);
            continue;
        }
        if (static_cast<int>(unit->get_Definition()->FighterClass) == fighterClass) kept.push_back(unit);
    }
    // A null ranks as rarity 0, so rarities 2, null, 4, 2 become 4, 2, 2, null. A fighter's row
    // can therefore differ from its place in the caller's list.
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) {
        return (a ? a->get_Rarity() : 0) > (b ? b->get_Rarity() : 0);
    });
    Items.clear();
    // Three fighters with a count of 5 give five rows, the last two empty; a negative count adds
    // none.
    const std::size_t rows = std::max(kept.size(), static_cast<std::size_t>(std::max(count, 0)));
    ItemViews shown;
    for (std::size_t i = 0; i < rows; ++i) {
        Items.push_back({i < kept.size() ? kept[i] : nullptr});
        if (CellFor(i)) {
            // Copied cells may have been hidden by an earlier, shorter fill. Cells that came with
            // the document are neither shown nor hidden here.
            if (i >= firstMadeCell_) Cells[i]->gameObject().SetActive(true);
            Cells[i]->gameObject().setName(platform::Format(kItemNameFormat, {static_cast<int>(i)}));
            Cells[i]->SetUnit(Items.back().Unit);
            // A tap on the cell selects its row's entry and raises it. The handlers may fill the list
            // again: they get a copy, and the selection is kept only while the row still holds it.
            const platform::Ref<UnitListView> self(this);
            Cells[i]->ClickCallback = [self, i](ListItemView&) {
                if (!self || i >= self->Items.size()) return;
                Entry chosen = self->Items[i];
                self->Select(chosen);
                if (i < self->Items.size() && self->Items[i].Unit == chosen.Unit)
                    self->Items[i].Selected = chosen.Selected;
                // The handlers receive a copy, so they cannot find the row by the entry's address;
                // TappedRow tells them while Choose runs.
                self->tappedRow_ = static_cast<int>(i);
                self->Choose(chosen);
                if (self) self->tappedRow_ = kNoRow;
            };
            shown.push_back(Cells[i]);
        }
    }
    // Until a cell has been copied, firstMadeCell_ is the largest size_t and this loop does
    // nothing.
    for (std::size_t i = std::max(rows, firstMadeCell_); i < Cells.size(); ++i)
        if (Cells[i]) Cells[i]->gameObject().SetActive(false);
    if (onViews) onViews(shown);
}

// Returns null when the row has no cell and there is no template; the row then exists as an entry
// without a view. With three cells given, asking for row 3 copies one and sets firstMadeCell_ to
// 3.
UnitDetailView* UnitListView::CellFor(std::size_t row) {
    if (row < Cells.size()) return Cells[row].get();
    if (!CellTemplate) return nullptr;
    platform::Transform* parent = CellParent ? CellParent.get() : &transform();
    while (Cells.size() <= row) {
        firstMadeCell_ = std::min(firstMadeCell_, Cells.size());
        Cells.push_back(platform::Object::Instantiate(CellTemplate, parent, false));
    }
    return Cells[row].get();
}

UnitListView::Members UnitListView::GetSelectedItems() const {
    Members units;
    units.reserve(Items.size());
    for (const Entry& entry : Items) units.push_back(entry.Unit);
    return units;
}

void UnitListView::Setup() {
    if (ConfirmButton && !confirmWired_) {
        const platform::Ref<UnitListView> self(this);
        confirmListener_ = ConfirmButton->AddListener([self] {
            if (self) self->OpenTeamDialog();
        });
        confirmWired_ = true;
    }
    if (!FilterTabs || !tabListeners_.empty()) return;
    for (const platform::Ref<UnitFilterTab>& tab : FilterTabs->gameObject().GetComponentsInChildren<UnitFilterTab>()) {
        if (!tab || !tab->Toggle) continue;
        // Switched off before the listener is added, so this change does not reach
        // OnFilterTabChanged.
        tab->Toggle->setIsOn(false);
        const platform::Ref<UnitListView> self(this);
        const platform::Ref<UnitFilterTab> bound = tab;
        tabListeners_.emplace_back(tab->Toggle, tab->Toggle->AddListener([self, bound](bool isOn) {
            if (self && bound) self->OnFilterTabChanged(*bound, isOn);
        }));
    }
}

void UnitListView::OnFilterTabChanged(UnitFilterTab& tab, bool isOn) {
    if (tab.FighterClass == CurrentFilter) return;
    CurrentFilter = tab.FighterClass;
    if (Source.empty() && Items.empty()) return;
    // SetUnits assigns to Source, so it is handed a separate list.
    const Members source = Source;
    const bool on = tab.Toggle ? tab.Toggle->isOn() : isOn;
    // The count is the unfiltered size, so the number of rows stays the same: eight fighters of
    // which three match give three filled rows and five empty ones. The entries are new, so
    // earlier selections are gone.
    SetUnits(source, static_cast<int>(source.size()), nullptr, on ? tab.FighterClass : kNoFilter);
}

void UnitListView::OpenTeamDialog() {
    const Members units = GetSelectedItems();
    if (std::none_of(units.begin(), units.end(), [](const auto& unit) { return unit != nullptr; })) return;
    const platform::Ref<UnitListView> self(this);
    ITeamDialog::Open(self, [self](ITeamDialog& dialog) {
        // The entries are read again when the dialog asks for its data, and the first row's
        // fighter is passed as the leader.
        const Members current = self->GetSelectedItems();
        dialog.Setup(current.empty() ? nullptr : current.front(), self.get(), current);
    });
}

void UnitListView::OnDestroy() {
    BaseBehaviour::OnDestroy();
    if (ConfirmButton && confirmWired_) ConfirmButton->RemoveListener(confirmListener_);
    for (const auto& [toggle, id] : tabListeners_)
        if (toggle) toggle->RemoveListener(id);
    tabListeners_.clear();
}

void UnitListView::RegisterType(platform::TypeRegistry& registry) {
    if (!registry.find<UnitFilterTab>())
        registry.add<UnitFilterTab>("UnitFilterTab")
            .base<BaseBehaviour>()
            .field("FighterClass", &UnitFilterTab::FighterClass)
            .field("Toggle", &UnitFilterTab::Toggle);
    registry.add<UnitListView>("UnitListView")
        .base<BaseBehaviour>()
        .field("Cells", &UnitListView::Cells)
        .field("CellTemplate", &UnitListView::CellTemplate)
        .field("CellParent", &UnitListView::CellParent)
        .field("FilterTabs", &UnitListView::FilterTabs)
        .field("ConfirmButton", &UnitListView::ConfirmButton);
}
