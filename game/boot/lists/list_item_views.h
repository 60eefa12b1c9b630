#pragma once
// Small item views of the menu lists: a fighter row (portrait and name), a chest row with its
// countdown and speed-up price, a reward row with one icon and amount per currency, the icon-and-text
// element it lays out, and the notice panel of a currency item. Each reads its data through the list
// item's data and ignores data of another type.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/screens/fighters/unit_badge_view.h"
#include "game/ui/notice_panel_base.h"
#include "game/ui/store/store_names.h"
#include "game/ui/unit_item_view_base.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

class ApiService;
class ChestItemModel;
class CurrencyItemDef;
class CurrencyItemModel;

namespace platform {
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
class TypeRegistry;
}  // namespace platform

// The item views with their serialized fields.
void RegisterListItemViewTypes(platform::TypeRegistry& registry);

class UnitPortraitItem : public UnitBadgeView {
public:
    void Refresh() override;
};

// The data of a chest row.
class ChestItemData : public platform::Object {
public:
    explicit ChestItemData(std::shared_ptr<ChestItemModel> chest) : Chest(std::move(chest)) {}
    std::shared_ptr<ChestItemModel> Chest;
};

class ChestListItem : public UnitBadgeView {
public:
    static constexpr const char* kPriceCurrency = StoreNames::PrimaryCurrencyCode;
    static constexpr const char* kNoStoreItem = "ChestListItem: no store item for the chest tier ";

    platform::Ref<platform::Text> CountdownText;
    platform::Ref<platform::Text> PriceText;
    platform::Ref<platform::GameObject> ReadyMarker;

    ChestItemModel* get_Chest() const;
    void Refresh() override;
    void OnTick() override;
    void UpdatePrice();
    // "h:mm:ss" of the hours within the day.
    static std::string FormatCountdown(std::int64_t seconds);

private:
    ApiService* api_ = nullptr;
};

// The data of a reward row.
class RewardListData : public platform::Object {
public:
    std::vector<std::shared_ptr<CurrencyItemModel>> Currencies;
};

class IconTextView : public platform::Behaviour {
public:
    platform::Ref<platform::Image> Image;
    platform::Ref<platform::Text> Text;

    void Set(const platform::Ref<platform::Sprite>& sprite, const std::string& text);
};

class RewardListItem : public UnitItemViewBase {
public:
    platform::Ref<platform::Transform> Container;
    platform::Ref<platform::GameObject> ElementPrefab;

    void OnDataChanged() override;
};

class CurrencyNoticePanel : public NoticePanelBase {
public:
    platform::Ref<platform::Text> TitleText;

    const std::shared_ptr<CurrencyItemDef>& get_Record() const { return record_; }
    // A null record is not shown.
    void Play(std::shared_ptr<CurrencyItemDef> record, Callback onDone);

private:
    std::shared_ptr<CurrencyItemDef> record_;
};
