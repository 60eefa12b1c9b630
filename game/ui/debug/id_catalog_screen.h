#pragma once
// A screen that lays the catalog's ids out as a grid of cells, one block of rows per id group, and
// hands the picked id to its owner before it closes itself.
#include <functional>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/math/vector2.h"

class IdCatalogScreen : public platform::Behaviour {
public:
    using PickedHandler = std::function<void(int)>;

    platform::Ref<platform::GameObject> CellPrefab;

    const PickedHandler& get_OnPicked() const { return onPicked_; }
    void set_OnPicked(PickedHandler handler) { onPicked_ = std::move(handler); }

    // Ten cells and eleven equal gaps across the canvas width; row r counted from the top.
    static platform::Vector2 CellPosition(float width, float height, int row, int column);
    // Rows a group of `count` ids takes; an empty group still takes one.
    static int RowsOf(int count) { return (count - 1) / 10 + 1; }

    void OnItemPicked(platform::GameObject& cell);

protected:
    void Start() override;

private:
    PickedHandler onPicked_;
};
