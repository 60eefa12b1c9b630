#pragma once
// The base list item of the opponent items: a name text and the opponent's fighters. Its own data step
// does nothing more; derived items run it first in theirs.
#include <memory>
#include <vector>

#include "game/ui/list_item_view.h"
#include "platform/core/object.h"

class OwnedUnitModel;
namespace platform {
class Text;
}

class OpponentItemViewBase : public ListItemView {
public:
    using FighterList = std::vector<std::shared_ptr<OwnedUnitModel>>;

    platform::Ref<platform::Text> NameText;
    FighterList Fighters;

    void OnDataChanged() override { ListItemView::OnDataChanged(); }
};
