/*
 * Builds the id grid once at start and reports one pick. Start walks the groups from
 * IdCatalogTable, places a cell per id through CellPosition and routes the cell's Callback to
 * OnItemPicked. A running row count stacks the groups below one another. A pick passes the id to
 * the handler and then destroys the screen, while the close button destroys it without calling the
 * handler.
 */
#include "game/ui/debug/id_catalog_screen.h"

#include <string>

#include "game/ui/debug/debug_ui_names.h"
#include "game/ui/debug/id_catalog_item.h"
#include "game/ui/debug/id_catalog_table.h"
#include "platform/core/transform.h"
#include "platform/math/quaternion.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"

using platform::Vector2;

Vector2 IdCatalogScreen::CellPosition(float width, float height, int row, int column) {
    // The width left over by the cells is split evenly, edges included. With a canvas 1110 wide,
    // ten columns and cells 100 wide, the gap is 110 / 11 = 10 and column 0 is centred at 50 + 10
    // - 555 = -495.
    const float gap = (DebugUiNames::kCanvasWidth - DebugUiNames::kCatalogColumns * width) /
                      (DebugUiNames::kCatalogColumns + 1);
    const float x =
        width / 2.0f + gap + (width + gap) * static_cast<float>(column) - DebugUiNames::kCanvasWidth / 2.0f;
    // Rows are spaced by half the horizontal gap, and y falls as the row grows.
    const float y = -(gap / 2.0f + height / 2.0f) - (gap / 2.0f + height) * static_cast<float>(row) +
                    DebugUiNames::kCanvasHeight;
    return {x, y};
}

void IdCatalogScreen::Start() {
    if (!CellPrefab) return;
    const auto prefabRect = CellPrefab->GetComponent<platform::RectTransform>();
    const Vector2 size = prefabRect ? prefabRect->sizeDelta() : Vector2{};
    platform::Transform* const content = transform().Find(DebugUiNames::kCatalogContentPath);
    int rowsBefore = 0;
    for (const auto& group : IdCatalogTable::Groups()) {
        for (size_t j = 0; j < group.size(); ++j) {
            const int row = rowsBefore + static_cast<int>(j) / DebugUiNames::kCatalogColumns;
            const int column = static_cast<int>(j) % DebugUiNames::kCatalogColumns;
            const Vector2 at = CellPosition(size.x, size.y, row, column);
            const auto cell = platform::Object::Instantiate(CellPrefab, content ? content : &transform());
            cell->transform().setLocalPosition({at.x, at.y, 0.0f});
            cell->transform().setLocalRotation(platform::Quaternion::identity());
            if (const auto item = cell->GetComponent<IdCatalogItem>()) {
                item->Setup(std::to_string(group[j]));
                item->Callback = [this](platform::GameObject& picked) { OnItemPicked(picked); };
            }
        }
        // Each group starts on a fresh row: 12 ids take 11 / 10 + 1 = 2 rows. For an empty group
        // -1 / 10 truncates to 0, so it leaves one blank row.
        rowsBefore += RowsOf(static_cast<int>(group.size()));
    }
    if (platform::Transform* const close = transform().Find(DebugUiNames::kCloseButton)) {
        if (const auto button = close->gameObject().GetComponent<platform::Button>())
            button->AddListener([this] { platform::Object::Destroy(&gameObject()); });
    }
}

void IdCatalogScreen::OnItemPicked(platform::GameObject& cell) {
    const auto item = cell.GetComponent<IdCatalogItem>();
    // The handler runs before the destroy, while the cell and its id are still there; without a
    // handler the screen still closes.
    if (onPicked_ && item) onPicked_(item->Id);
    platform::Object::Destroy(&gameObject());
}
