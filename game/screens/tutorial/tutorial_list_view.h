#pragma once
// The fighter list a tutorial step fills and waits on (TutorialListHelper).
#include "game/ui/ui_list_view.h"
#include "game/ui/unit_item_view_base.h"

class TutorialListView : public UIListView<UnitItemViewBase> {};
