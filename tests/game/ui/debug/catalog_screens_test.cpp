// The grid-built catalog screens: the id catalog's layout, tints and picking, the card selection and
// the pivot aligner.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "game/data/battle_card_store.h"
#include "game/ui/debug/card_selection_screen.h"
#include "game/ui/debug/card_slot_view.h"
#include "game/ui/debug/debug_ui_names.h"
#include "game/ui/debug/id_catalog_item.h"
#include "game/ui/debug/id_catalog_screen.h"
#include "game/ui/debug/id_catalog_table.h"
#include "game/ui/debug/sprite_pivot_aligner.h"
#include "game/ui/ui_types.h"
#include "platform/core/resources.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;
using platform::Vector2;

Ref<GameObject> Child(GameObject& parent, const char* name) {
    auto child = GameObject::Create(name);
    child->transform().SetParent(&parent.transform(), false);
    return child;
}

// A path of children under `root`, the last one returned.
GameObject& Path(GameObject& root, std::initializer_list<const char*> names) {
    // The raw pointer is used after the temporary Ref from Child() is gone, so this relies on the
    // new object staying alive without that Ref.
    GameObject* at = &root;
    for (const char* name : names) at = Child(*at, name).get();
    return *at;
}

class CatalogTest : public platform::testing::RuntimeTest {
protected:
    CatalogTest() { RegisterUiTypes(platform::TypeRegistry::instance()); }

    // The template that the catalog copies for each id. The marker and label are separate children
    // looked up by name, while the image on the cell itself is the one for the picture.
    Ref<GameObject> IdCell() {
        auto cell = GameObject::Create("IdCell");
        cell->AddComponent<platform::RectTransform>()->setSizeDelta({150.0f, 150.0f});
        cell->AddComponent<platform::Button>();
        cell->AddComponent<platform::Image>();
        cell->AddComponent<IdCatalogItem>();
        Child(*cell, DebugUiNames::kMarkerChild)->AddComponent<platform::Image>();
        Child(*cell, DebugUiNames::kLabelChild)->AddComponent<platform::Text>();
        return cell;
    }

    // Builds the screen with its content node and close button. The cell template is assigned
    // before the tick, and the tests expect all cells to exist once the tick has run.
    Ref<IdCatalogScreen> Catalog() {
        auto root = GameObject::Create("Catalog");
        content = &Path(*root, {"Frame", "Scroll", "Content"});
        Child(*root, DebugUiNames::kCloseButton)->AddComponent<platform::Button>();
        auto screen = root->AddComponent<IdCatalogScreen>();
        screen->CellPrefab = IdCell();
        tick();
        return screen;
    }

    // Searches the content's children by id, skips children without an item and returns null when
    // no cell carries the id.
    Ref<IdCatalogItem> CellOf(int id) const {
        for (int i = 0; i < content->transform().childCount(); ++i) {
            auto item = content->transform().GetChild(i).gameObject().GetComponent<IdCatalogItem>();
            if (item && item->Id == id) return item;
        }
        return nullptr;
    }

    // Uses the result of CellOf() without a null check, so it may be called only for ids that have
    // a cell.
    Vector2 PositionOf(int id) const {
        const auto& p = CellOf(id)->transform().localPosition();
        return {p.x, p.y};
    }

    // Not an owner: it points at the content node of the screen built last and stays null until
    // Catalog() has run.
    GameObject* content = nullptr;
};

TEST_F(CatalogTest, TheFirstCellOfTheFirstGroupSitsInTheTopLeftCorner) {
    Catalog();
    EXPECT_EQ(content->transform().childCount(), 76);
    const Vector2 first = PositionOf(201);
    EXPECT_NEAR(first.x, -846.82f, 0.01f);
    EXPECT_NEAR(first.y, 985.91f, 0.01f);
}

// Ten cells fill a row. The first group has eleven ids, so 211 wraps to the left edge of a second
// row, and the next group, starting at 401, begins two row steps below 201. The step is positive
// because y falls from row to row.
TEST_F(CatalogTest, AGroupOfElevenUsesTwoRowsAndTheNextGroupStartsOnTheRowAfter) {
    ASSERT_EQ(IdCatalogTable::Groups()[0].size(), 11u);
    Catalog();
    const float rowStep = PositionOf(201).y - PositionOf(211).y;
    EXPECT_GT(rowStep, 0.0f);
    EXPECT_FLOAT_EQ(PositionOf(211).x, PositionOf(201).x) << "the eleventh id opens the second row";
    EXPECT_NEAR(PositionOf(401).y, PositionOf(201).y - 2 * rowStep, 0.01f);
    EXPECT_FLOAT_EQ(PositionOf(401).x, PositionOf(201).x);
    EXPECT_EQ(IdCatalogScreen::RowsOf(0), 1) << "an empty group still takes a row";
    // Exactly ten ids still fit in one row, so a full row must not open an empty second one.
    EXPECT_EQ(IdCatalogScreen::RowsOf(10), 1);
}

TEST_F(CatalogTest, IdSevenHundredFallsInTheLastGroupTintedGrey) {
    EXPECT_EQ(IdCatalogTable::GroupOf(700), 4);
    // An id below the first group lands in the same last group as 700, so group 4 also takes ids
    // that fit nowhere else.
    EXPECT_EQ(IdCatalogTable::GroupOf(99), 4);
    Catalog();
    const auto marker = CellOf(700)
                            ->transform()
                            .Find(DebugUiNames::kMarkerChild)
                            ->gameObject()
                            .GetComponent<platform::Image>();
    EXPECT_EQ(marker->color(), (platform::Color{0.5f, 0.5f, 0.5f, 0.5f}));
    const auto label =
        CellOf(700)->transform().Find(DebugUiNames::kLabelChild)->gameObject().GetComponent<platform::Text>();
    EXPECT_EQ(label->text(), "700");
    // The tint depends on the id alone and can be asked for without a cell. Here it is orange at
    // half opacity.
    EXPECT_EQ(IdCatalogItem::MarkerColor(350), (platform::Color{1.0f, 0.5f, 0.0f, 0.5f}));
    EXPECT_EQ(CellOf(700)->GetComponent<platform::Image>()->color().a, 0.0f) << "no picture: transparent";
}

TEST_F(CatalogTest, PickingWithoutAHandlerOnlyClosesTheScreen) {
    auto screen = Catalog();
    CellOf(405)->GetComponent<platform::Button>()->Click();
    tick();
    // The local Ref still exists here, yet it tests false once its object is destroyed. That makes
    // it a check that the screen has closed, made after a tick has passed since the click.
    EXPECT_FALSE(screen);
}

TEST_F(CatalogTest, PickingHandsTheIdOverAndCloses) {
    auto screen = Catalog();
    // An optional tells a handler that was never called apart from one that was given an id of 0.
    std::optional<int> picked;
    screen->set_OnPicked([&](int id) { picked = id; });
    CellOf(603)->GetComponent<platform::Button>()->Click();
    tick();
    EXPECT_EQ(picked, 603);
    EXPECT_FALSE(screen);
}

TEST(CardSlotViewColours, FollowTheRarity) {
    EXPECT_EQ(CardSlotView::RarityColor(0), (platform::Color{0, 0, 1, 1}));
    EXPECT_EQ(CardSlotView::RarityColor(2), (platform::Color{1, 0.92156863f, 0.015686275f, 1}));
    EXPECT_EQ(CardSlotView::RarityColor(4), (platform::Color{0, 0, 0, 1}));
    // Rarity 7 gets plain white, unlike the blue of 0 and the black of 4.
    EXPECT_EQ(CardSlotView::RarityColor(7), (platform::Color{1, 1, 1, 1}));
}

// The card table is static, so it is reset before and after each test. Otherwise a selection saved
// by one test would change the default slots or the "nothing saved" checks of another.
class CardSelectionTest : public CatalogTest {
protected:
    CardSelectionTest() { BattleCardStore::ResetCardTable(); }
    ~CardSelectionTest() override { BattleCardStore::ResetCardTable(); }

    // Builds the screen without a tick, unlike Catalog(). The tests call Setup() straight away and
    // expect the slots to be filled when it returns. The button and its label are kept in members
    // so that the tests can read their state later.
    Ref<CardSelectionScreen> Selection() {
        auto root = GameObject::Create("CardSelection");
        Path(*root, {"Cards", "Content"});
        Child(*root, DebugUiNames::kSlotRowPath);
        auto confirm = Child(*root, DebugUiNames::kConfirmButton);
        confirm->AddComponent<platform::Button>();
        confirm->AddComponent<platform::Image>();
        Child(*confirm, DebugUiNames::kLabelChild)->AddComponent<platform::Text>();
        auto cell = GameObject::Create("CardCell");
        cell->AddComponent<platform::RectTransform>()->setSizeDelta({160.0f, 144.0f});
        cell->AddComponent<platform::Button>();
        cell->AddComponent<CardSlotView>();
        Child(*cell, DebugUiNames::kIconChild)->AddComponent<platform::Image>();
        Child(*cell, DebugUiNames::kLevelChild)->AddComponent<platform::Text>();
        auto screen = root->AddComponent<CardSelectionScreen>();
        screen->CellPrefab = cell;
        confirmButton = confirm->GetComponent<platform::Button>();
        confirmLabel =
            confirm->transform().Find(DebugUiNames::kLabelChild)->gameObject().GetComponent<platform::Text>();
        return screen;
    }

    Ref<platform::Button> confirmButton;
    Ref<platform::Text> confirmLabel;
};

TEST_F(CardSelectionTest, ATenthCardOnAFullSelectionDoesNothingAndConfirmingSavesTheNine) {
    auto screen = Selection();
    screen->Setup(301);
    ASSERT_TRUE(screen->IsFull()) << "the default selection fills all nine slots";
    EXPECT_EQ(confirmLabel->text(), DebugUiNames::kSaveLabel);
    const auto before = screen->SlotCardIds();
    // All nine slots are taken, so the card must neither replace another nor shift the order. The
    // table is also still empty at this point, because only confirming writes to it.
    screen->PlaceCard(42, 1, 0);
    EXPECT_EQ(screen->SlotCardIds(), before);
    EXPECT_FALSE(BattleCardStore::GetCardTable(301));
    confirmButton->Click();
    tick();
    const auto saved = BattleCardStore::GetCardTable(301);
    ASSERT_TRUE(saved);
    // The nine ids are compared with the first row of the saved table, in slot order.
    EXPECT_TRUE(std::equal(before.begin(), before.end(), (*saved)[0].begin()));
    EXPECT_FALSE(screen) << "confirming closes the screen";
}

TEST_F(CardSelectionTest, RemovingACardGreysTheButtonAndThePlacedCardTakesTheFreeSlot) {
    auto screen = Selection();
    screen->Setup(302);
    // Clicking a filled slot takes its card out. With one slot open the button turns grey and its
    // label changes from saving to closing.
    screen->SlotView(3)->GetComponent<platform::Button>()->Click();
    EXPECT_FALSE(screen->IsFull());
    EXPECT_EQ(confirmLabel->text(), DebugUiNames::kCloseLabel);
    EXPECT_EQ(confirmButton->GetComponent<platform::Image>()->color(),
              (platform::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    screen->PlaceCard(77, 2, 3);
    ASSERT_TRUE(screen->IsFull());
    // The new card goes into the freed index 3 and is not appended at the end, so the other cards
    // keep their places.
    EXPECT_EQ(screen->SlotCardIds()[3], 77);
    const auto& position = screen->SlotView(3)->transform().localPosition();
    // Slots are 176 apart, which is 16 more than the cell width of 160. Slot 3 therefore sits at
    // -580 + 528 = -52.
    EXPECT_FLOAT_EQ(position.x, -580.0f + 176.0f * 3);
    EXPECT_FLOAT_EQ(position.y, 342.0f);
    confirmButton->GetComponent<platform::Button>();
    EXPECT_EQ(confirmButton->GetComponent<platform::Image>()->color(), (platform::Color{1, 1, 1, 1}));
}

TEST_F(CardSelectionTest, ClosingWithAnOpenSlotSavesNothing) {
    auto screen = Selection();
    screen->Setup(303);
    screen->SlotView(0)->GetComponent<platform::Button>()->Click();
    // The same button that saves a full selection only closes the screen while a slot is open, so
    // the table must have no entry for 303 afterwards.
    confirmButton->Click();
    tick();
    EXPECT_FALSE(BattleCardStore::GetCardTable(303));
    EXPECT_FALSE(screen);
}

TEST_F(CatalogTest, AlignKeepsTheSpritePivotOnTheBase) {
    const platform::Sprite sprite("face", {0, 0, 64, 64});
    const Vector2 at = SpritePivotAligner::AlignedPosition(sprite, {16, 16}, {10, 20});
    // The two offsets add up per axis: 16 + 10 = 26 and 16 + 20 = 36.
    EXPECT_EQ(at, (Vector2{26, 36}));
    auto object = GameObject::Create("Face");
    const auto rect = object->AddComponent<platform::RectTransform>();
    auto image = object->AddComponent<platform::Image>();
    // Align() applies the position computed above to the RectTransform on the image's object and
    // also sets the image's sprite by name, so both are checked.
    SpritePivotAligner::Align(*image, sprite, {16, 16}, {10, 20});
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{26, 36}));
    EXPECT_EQ(image->sprite(), "face");
}

}  // namespace

namespace {

// The sample documents: the id catalog and the card selection as shipped under data/.
class CatalogDocumentTest : public platform::testing::RuntimeTest {
protected:
    // Points the resource root at the project's data folder and restarts the runtime with it, so
    // that the prefab paths in these tests resolve to the sample documents.
    CatalogDocumentTest() {
        platform::RuntimeOptions chosen = options();
        chosen.resourceRoot = std::filesystem::path(BATTLE_SOURCE_DIR) / "data" / "resources";
        restart(chosen);
        RegisterUiTypes(platform::TypeRegistry::instance());
    }
};

TEST_F(CatalogDocumentTest, TheCatalogDocumentLaysOutItsSeventySixCells) {
    const auto prefab = platform::Resources::Load<GameObject>("Debug/IdCatalog");
    ASSERT_TRUE(prefab);
    const auto screen = platform::Object::Instantiate(prefab);
    tick();
    platform::Transform* const content = screen->transform().Find(DebugUiNames::kCatalogContentPath);
    ASSERT_NE(content, nullptr);
    ASSERT_EQ(content->childCount(), 76);
    const auto& first = content->GetChild(0).localPosition();
    // These are the same figures as for the hand-built catalog, so the document and the fixture
    // have to agree on the layout. A change to the grid must be made in both tests.
    EXPECT_NEAR(first.x, -846.82f, 0.01f);
    EXPECT_NEAR(first.y, 985.91f, 0.01f);
}

TEST_F(CatalogDocumentTest, TheCardSelectionDocumentFillsItsNineSlots) {
    const auto prefab = platform::Resources::Load<GameObject>("Debug/CardSelection");
    ASSERT_TRUE(prefab);
    const auto screen = platform::Object::Instantiate(prefab)->GetComponent<CardSelectionScreen>();
    ASSERT_TRUE(screen);
    // Setup() is called without a tick after instantiating, so the slots must be ready from the
    // document's references alone.
    screen->Setup(401);
    EXPECT_TRUE(screen->IsFull());
    // This fixture does not reset the static card table, so the test does it itself. EXPECT_TRUE
    // above lets the test go on after a failure, so this line is still reached.
    BattleCardStore::ResetCardTable();
}

}  // namespace
