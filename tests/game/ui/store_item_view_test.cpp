/*
 * Checks how StoreItemView turns an item into texts, stars and price objects, and how its static
 * helpers parse text. The fixture wires a view by hand with real text components, and Fill pushes
 * an item through it under a chosen Kind, which decides the set of fields written. Star count,
 * description and item count come from a MasterDataStore record with the same id as the item, so
 * that store is reset around each test. The dictionary tests need no view and count warnings
 * through the log signal instead.
 */
#include "game/ui/store/store_item_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/catalog_item_definition.h"
#include "game/data/currency_item_def.h"
#include "game/data/master_data_store.h"
#include "game/ui/store/store_item_data.h"
#include "platform/core/debug.h"
#include "platform/ui/text.h"
#include "tests/game/ui/store_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;
using store_testing::MakeItem;
using StoreNames::PrimaryCurrencyCode;
using StoreNames::SecondaryCurrencyCode;

class StoreItemViewTest : public store_testing::StoreTest {
protected:
    StoreItemViewTest() {
        // Drops records left by earlier tests, so a fill finds just what the running test has set.
        MasterDataStore::ResetInstance();
        view = GameObject::Create("Item")->AddComponent<StoreItemView>();
        view->NameText = GameObject::Create("Name")->AddComponent<platform::Text>();
        view->PrimaryPriceText = GameObject::Create("Price")->AddComponent<platform::Text>();
        view->SecondaryPriceText = GameObject::Create("Second")->AddComponent<platform::Text>();
        view->CountText = GameObject::Create("Count")->AddComponent<platform::Text>();
        view->DetailArea = GameObject::Create("Detail");
        view->DetailText = view->DetailArea->AddComponent<platform::Text>();
        view->PrimaryPriceObjects = {GameObject::Create("Gem")};
        // The stars start active, so a fill that should show three of them has to hide the other
        // two.
        for (int i = 0; i < 5; ++i) view->Stars.push_back(GameObject::Create("Star"));
    }
    ~StoreItemViewTest() override { MasterDataStore::ResetInstance(); }

    // Kind is set before the data so that the fill runs under it. OnDataChanged is called
    // directly, so the texts are ready on return without a tick.
    void Fill(int kind, const StoreItem& item) {
        view->Kind = kind;
        view->SetData(StoreItemData::Create(item));
        view->OnDataChanged();
    }
    std::size_t StarsShown() const {
        std::size_t shown = 0;
        for (const auto& star : view->Stars) shown += star->activeSelf() ? 1 : 0;
        return shown;
    }

    Ref<StoreItemView> view;
};

TEST_F(StoreItemViewTest, TheStandardFillWritesPricesAndShowsTheRecordsStars) {
    // The record is found by the item's id. Its TypeCode "3" becomes three stars and its Count 12
    // the text "x12".
    auto record = std::make_shared<CatalogItemDefinition>("chest_gold");
    record->TypeCode = "3";
    record->Count = 12;
    record->Description = "A chest of gold";
    MasterDataStore::Instance().CatalogItems.Set("chest_gold", record);

    Fill(1, MakeItem("chest_gold", ItemType::Chest, {{PrimaryCurrencyCode, 40}, {SecondaryCurrencyCode, 7}}));
    EXPECT_EQ(view->NameText->text(), "name of chest_gold");
    EXPECT_EQ(view->PrimaryPriceText->text(), "40");
    EXPECT_TRUE(view->PrimaryPriceObjects[0]->activeSelf());
    EXPECT_EQ(view->SecondaryPriceText->text(), "7");
    EXPECT_EQ(view->DetailText->text(), "A chest of gold");
    EXPECT_EQ(view->CountText->text(), "x12");
    EXPECT_EQ(StarsShown(), 3u);

    // The store holds the same shared record, so this edit reaches the next fill. "three" is not a
    // number and gives no stars. Without a primary price the free text appears and the gem is
    // hidden, although a secondary price of 7 exists.
    record->TypeCode = "three";
    Fill(2, MakeItem("chest_gold", ItemType::Chest, {{SecondaryCurrencyCode, 7}}));
    EXPECT_EQ(StarsShown(), 0u);
    EXPECT_FALSE(view->PrimaryPriceObjects[0]->activeSelf());
    EXPECT_EQ(view->PrimaryPriceText->text(), StoreNames::kFreePriceText);
}

TEST_F(StoreItemViewTest, TheCurrencyPackFillNeedsACurrencyDefinitionAndTheTypedFillNamesTheType) {
    // Kind 0 with a plain CatalogItemDef writes nothing, even though the item type says
    // CurrencyPack; the class of the definition decides.
    Fill(0, MakeItem("plain", ItemType::CurrencyPack, {}));
    EXPECT_EQ(view->NameText->text(), "");

    auto pack = std::make_shared<CurrencyItemDef>();
    pack->set_ItemId("gems_100");
    pack->set_DisplayName("100 gems");
    pack->Amount = 100;
    // The count is the definition's Amount, 100. The price text comes from the product registry as
    // "$ gems_100", so the 99 in the price table is not what is shown.
    Fill(0, StoreItem(pack, PriceTable({{StoreNames::RealMoneyCode, 99}})));
    EXPECT_EQ(view->NameText->text(), "100 gems");
    EXPECT_EQ(view->CountText->text(), std::string(StoreNames::kCountPrefix) + "100");
    EXPECT_EQ(view->PrimaryPriceText->text(), "$ gems_100");

    // Kind 3 writes the item type's name into the secondary price field.
    Fill(3, MakeItem("bundle", ItemType::Bundle, {{PrimaryCurrencyCode, 2}}));
    EXPECT_EQ(view->SecondaryPriceText->text(), "Bundle");
    // Kind 9 matches no fill, so the text set here must survive.
    view->NameText->setText("kept");
    Fill(9, MakeItem("other", ItemType::Bundle, {}));
    EXPECT_EQ(view->NameText->text(), "kept");
}

TEST_F(StoreItemViewTest, TheBuyButtonsHandTheViewToTheirCallbacks) {
    std::vector<std::string> taps;
    view->OnBuyPrimary = [&](StoreItemView& tapped) {
        taps.push_back("primary " + tapped.gameObject().name());
    };
    view->BuyPrimaryClicked();
    view->BuySecondaryClicked();  // no callback set
    EXPECT_EQ(taps, std::vector<std::string>{"primary Item"});
}

// One input text and the number of entries it should give. Zero entries also means that one
// warning is expected, unless the text is empty.
struct DictionaryCase {
    const char* text;
    std::size_t entries;
};

class StoreDictionaryTest : public ::testing::TestWithParam<DictionaryCase> {};

TEST_P(StoreDictionaryTest, OnlyAJsonObjectOfTextsGivesEntriesAndAnythingElseAWarning) {
    int warnings = 0;
    const auto connection = platform::Debug::logMessageReceived().connect(
        [&](const std::string&, const std::string&, platform::LogType type) {
            if (type == platform::LogType::Warning) ++warnings;
        });
    const std::string text = GetParam().text;
    EXPECT_EQ(StoreItemView::ParseDictionary(&text).size(), GetParam().entries);
    // The handler captures the local counter by reference, so it is disconnected before that
    // counter goes out of scope.
    platform::Debug::logMessageReceived().disconnect(connection);
    // The empty text is the documented empty dictionary, not a fault.
    EXPECT_EQ(warnings, GetParam().entries == 0 && !text.empty() ? 1 : 0);
}

// The rejected texts are a number as value, an array, a nested object, a cut-off object and a
// string holding the byte 0xff, which is not valid UTF-8. One bad value empties the whole result.
INSTANTIATE_TEST_SUITE_P(Texts, StoreDictionaryTest,
                         ::testing::Values(DictionaryCase{R"({"a":"1","b":"2"})", 2}, DictionaryCase{"", 0},
                                           DictionaryCase{R"({"a":1})", 0}, DictionaryCase{R"(["a"])", 0},
                                           DictionaryCase{R"({"a":{"b":"c"}})", 0}, DictionaryCase{"{", 0},
                                           DictionaryCase{"{\"a\":\"\xff\"}", 0}));

TEST(StoreDictionaryHelpersTest, NullGivesEmptyAndLookupAnswersNullForAMissingKey) {
    EXPECT_TRUE(StoreItemView::ParseDictionary(nullptr).empty());
    const StoreItemView::Dictionary dictionary = {{"k", "v"}};
    ASSERT_NE(StoreItemView::Lookup(dictionary, "k"), nullptr);
    EXPECT_EQ(*StoreItemView::Lookup(dictionary, "k"), "v");
    EXPECT_EQ(StoreItemView::Lookup(dictionary, "x"), nullptr);
    EXPECT_EQ(StoreItemView::StarCount("4"), 4u);
    // The code must be digits from first to last: a sign, a leading space, a trailing letter or a
    // number too large to hold all give 0 instead of a partial value.
    for (const char* code : {"", "-2", "2a", " 2", "x", "99999999999999999999999"}) {
        EXPECT_EQ(StoreItemView::StarCount(code), 0u) << code;
    }
}

}  // namespace
