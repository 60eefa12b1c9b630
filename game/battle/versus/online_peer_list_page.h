#pragma once
// Page 1 of the online match screen: the players found nearby, one row each, and a button that
// connects to the selected one; the button is enabled exactly while a row is selected.
#include <vector>

#include "game/battle/versus/online_match_page.h"
#include "game/battle/versus/online_peer_list_item.h"
#include "platform/core/object.h"
#include "platform/core/type_registry.h"
#include "platform/ui/rect_transform.h"

class OnlinePeerListPage : public OnlineMatchPage {
public:
    platform::Ref<OnlinePeerListItem> ItemPrefab;
    platform::Ref<platform::RectTransform> ListContent;

    void Init(OnlineMatchScreen* screen) override;
    // Rebuilds the rows from the peers found now.
    void OnEnter(int kind) override;
    void Connect();
    void DeselectAll();
    const std::vector<platform::Ref<OnlinePeerListItem>>& get_Items() const { return items_; }

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void Update() override;

private:
    std::vector<platform::Ref<OnlinePeerListItem>> items_;
};
