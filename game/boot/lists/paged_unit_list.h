#pragma once
// A horizontally paged list of fighter views with filter tabs and previous and next buttons. Pages
// hold as many views as the viewport shows of the content's grid; the last page is filled up with
// empty views that take no taps.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "game/ui/ui_list_view.h"
#include "game/ui/unit_detail_view.h"
#include "game/ui/unit_item_data.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"

class OwnedUnitModel;
class UnitFilterTab;

namespace platform {
class Button;
class ScrollRect;
class Text;
class Transform;
class TypeRegistry;
}  // namespace platform

class PagedUnitList : public UIListView<UnitDetailView> {
public:
    using Units = std::vector<std::shared_ptr<OwnedUnitModel>>;

    static constexpr const char* kPageSeparator = "/";
    static constexpr const char* kItemNameFormat = "{0}_{1}";
    static constexpr const char* kFillerNameFormat = "{0}_Empty";
    static constexpr int kAllTabs = -1;

    platform::Ref<platform::Transform> TabRoot;
    platform::Ref<platform::ScrollRect> ScrollView;
    platform::Ref<platform::Button> PreviousButton;
    platform::Ref<platform::Button> ForwardButton;
    platform::Ref<platform::Text> PageLabel;

    float get_ValueFactor() const { return valueFactor_; }
    void set_ValueFactor(float factor) { valueFactor_ = factor; }
    int get_SelectedTab() const { return selectedTab_; }
    int get_PageCount() const { return pageCount_; }
    int get_CurrentPage() const { return currentPage_; }
    int get_ItemsPerPage() const { return itemsPerPage_; }
    float get_PageStep() const { return pageStep_; }
    const Units& get_DataSource() const { return dataSource_; }

    void Setup() override;
    // Filters by the selected tab, sizes the pages from the viewport, then builds the views (fillers
    // up to whole pages) and starts the paging routine; onDone after the build.
    void SetItems(const Units& units, DoneCallback onDone = {}, int minimumCount = 0, bool clear = true);
    // Clamped to 1..page count.
    void SetPage(int page);
    void NextPage() { SetPage(currentPage_ + 1); }
    void PreviousPage() { SetPage(currentPage_ - 1); }
    // Selects the view of that unit and goes to its page.
    void SelectUnit(const std::shared_ptr<OwnedUnitModel>& unit);
    // The page an item index is on (1-based pages).
    int PageOf(int index) const;
    void OnTabChanged();

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void ItemAdded(UnitDetailView& item) override;

private:
    platform::Routine Paging();
    void FinishPaging();
    void MarkFillers();
    platform::Ref<platform::Object> DataFor(const std::shared_ptr<OwnedUnitModel>& unit);

    float valueFactor_ = 1.0f;
    int selectedTab_ = kAllTabs;
    Units dataSource_;
    int pageCount_ = 1;
    int currentPage_ = 1;
    int itemsPerPage_ = 1;
    float pageStep_ = 1.0f;
    std::vector<platform::Ref<UnitFilterTab>> tabs_;
    bool bound_ = false;
    // The views' data objects, one per unit, kept while the list lives so views never see a dead one.
    std::map<std::shared_ptr<OwnedUnitModel>, std::unique_ptr<UnitItemData>> data_;
};
