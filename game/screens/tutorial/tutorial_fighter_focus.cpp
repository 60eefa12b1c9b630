/*
 * Looks up the team's fighter items in the scene by their generated names and answers questions
 * about the units they show. The pick steps and the team condition share one lookup, which runs
 * afresh on every call, so changes in health or in the items on screen are noticed. A picked item
 * becomes the base step's target.
 */
#include "game/screens/tutorial/tutorial_fighter_focus.h"

#include "game/data/owned_unit_model.h"
#include "game/framework/debug_log.h"
#include "game/ui/service_screen.h"
#include "game/ui/tab_selector.h"
#include "game/ui/unit_detail_view.h"
#include "game/ui/unit_list_view.h"
#include "game/ui/view_controller_registry.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/text_format.h"

namespace tutorial_fighters {

std::vector<Item> Find(const char* caller) {
    std::vector<Item> items;
    for (int i = 0; i < kItemCount; ++i) {
        const std::string name = platform::Format(UnitListView::kItemNameFormat, {i});
        const platform::Ref<platform::GameObject> object = platform::GameObject::Find(name);
        // Absent items are skipped silently, so a team of two yields two entries rather than an
        // error.
        if (!object) continue;
        const platform::Ref<UnitDetailView> view = object->GetComponent<UnitDetailView>();
        if (!view) continue;
        if (!view->get_UnitModel()) {
            DebugLog::LogWarning(std::string(kNoFighterFormat), caller, name);
            continue;
        }
        items.push_back({name, object, view->get_UnitModel()});
    }
    return items;
}

}  // namespace tutorial_fighters

void TutorialFighterPickAction::FindAndShow() {
    // The search runs until one fighter matches; with no match the step keeps waiting and looks
    // again on the next update.
    if (!Target) {
        for (const tutorial_fighters::Item& item : tutorial_fighters::Find(Name())) {
            if (!Matches(*item.unit)) continue;
            TargetName = item.name;
            HookPicked(*item.object);
            // Items come in index order, so the lowest matching index wins.
            break;
        }
    }
    if (!Target || !isRunning()) return;
    const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance();
    ShowPopup(stack ? stack->RootCamera() : nullptr);
}

bool TutorialDamagedFighterAction::Matches(const OwnedUnitModel& unit) const {
    // Full health does not match: 99 of 100 counts as damaged, 100 of 100 does not.
    return unit.get_Hp() < unit.get_MaxHp();
}

bool TutorialRarityFighterAction::Matches(const OwnedUnitModel& unit) const { return unit.get_Rarity() == Rarity; }

bool TutorialTabSelectedCondition::OnCheck() {
    const platform::Ref<ViewControllerRegistry> registry = ViewControllerRegistry::Instance();
    if (!registry) return false;
    ServiceScreen* const screen = registry->Find<ServiceScreen>();
    if (!screen) return false;
    // The screen's argument may be absent or of another type; the cast then gives null and the
    // condition is false.
    const auto selector = std::dynamic_pointer_cast<TabSelector>(screen->get_Argument());
    return selector && selector->get_SelectedIndex() == TabIndex;
}

bool TutorialTeamDamagedCondition::OnCheck() {
    for (const tutorial_fighters::Item& item : tutorial_fighters::Find("TutorialTeamDamagedCondition")) {
        // One matching fighter is enough, and a team with no items found counts as undamaged.
        if (CheckKnockedOut ? item.unit->get_IsKnockedOut() : item.unit->get_Hp() < item.unit->get_MaxHp())
            return true;
    }
    return false;
}
