#pragma once
// One store item in a list: icon, name, prices and, for the standard fill, a detail area with stars.
// Kind picks the fill (0 currency pack, 1 and 2 standard, 3 typed); its three buy buttons hand the
// view to the owner's callbacks.
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/ui/list_item_view.h"
#include "platform/core/object.h"

class StoreItem;

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace platform

class StoreItemView : public ListItemView {
public:
    using Dictionary = std::map<std::string, std::string>;
    using BuyCallback = std::function<void(StoreItemView&)>;

    static constexpr const char* kNotADictionary = "StoreItemView: the text is not a JSON object of texts: ";

    int Kind = 0;
    platform::Ref<platform::Image> Icon;
    platform::Ref<platform::Text> NameText;
    platform::Ref<platform::Text> PrimaryPriceText;
    std::vector<platform::Ref<platform::GameObject>> PrimaryPriceObjects;
    platform::Ref<platform::Text> SecondaryPriceText;
    platform::Ref<platform::GameObject> DetailArea;
    platform::Ref<platform::Text> DetailText;
    platform::Ref<platform::Text> CountText;
    std::vector<platform::Ref<platform::GameObject>> Stars;
    platform::Ref<platform::Button> BuyPrimaryButton;
    platform::Ref<platform::Button> BuySecondaryButton;
    platform::Ref<platform::Button> BuyFirstCurrencyButton;

    BuyCallback OnBuyPrimary;
    BuyCallback OnBuySecondary;
    BuyCallback OnBuyFirstCurrency;

    // The bound store item; null when the data is none or no store item.
    const StoreItem* Item() const;

    void OnDataChanged() override;

    void BuyPrimaryClicked();
    void BuySecondaryClicked();
    void BuyFirstCurrencyClicked();

    // The value under the key; null when absent.
    static const std::string* Lookup(const Dictionary& dictionary, const std::string& key);
    // A null text gives an empty dictionary; a text that is not a JSON object of texts an empty one
    // and a warning.
    static Dictionary ParseDictionary(const std::string* json);
    // The stars a catalog type code stands for: the code as a decimal integer, 0 when it is none or
    // negative.
    static std::size_t StarCount(const std::string& typeCode);

protected:
    void Awake() override;

private:
    void FillCurrencyPack(const StoreItem& item);
    void FillStandard(const StoreItem& item);
    void FillTyped(const StoreItem& item);
    void FillPrimaryPrice(const StoreItem& item);
};
