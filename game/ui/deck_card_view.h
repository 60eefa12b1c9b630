#pragma once
// One card of the deck select popup.
#include "game/ui/list_item_view.h"

namespace platform {
class TypeRegistry;
}

class DeckCardView : public ListItemView {
public:
    void Refresh() override { ++refreshes_; }
    int refreshes() const { return refreshes_; }

    static void RegisterType(platform::TypeRegistry& registry);

private:
    int refreshes_ = 0;
};
