#pragma once
// The devices the versus lobby found, one row each. While shown it looks every two seconds (game
// time) for devices beyond its rows and adds theirs; rows are only added, a device that went away
// keeps its row until the list is refreshed.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/rect_transform.h"

class VersusPeerList : public platform::Behaviour {
public:
    static constexpr float kRowHeight = 108.0f;
    static constexpr float kRefreshSeconds = 2.0f;
    static constexpr const char* kRefreshLoop = "RefreshLoop";

    // A scene object carrying a VersusPeerRow.
    platform::Ref<platform::GameObject> RowPrefab;
    platform::Ref<platform::RectTransform> Content;
    platform::Ref<platform::GameObject> Owner;
    std::vector<platform::Ref<platform::GameObject>> Rows;

    // Clears the list and starts looking again from the first device.
    void Refresh();
    // Destroys every row and stops looking.
    void Clear();
    // The content's height follows the rows.
    void Resize();

private:
    platform::Routine RefreshLoop();
    void AddRows();
};
