/*
 * Creates a tab button's badge once, at Start, and hands it to the menu, whose RegisterTab binds
 * the counter. A missing menu or prefab is logged and ends the work before anything is created.
 */
#include "game/ui/home/footer_tab_attachment.h"

#include <string>

#include "game/framework/debug_log.h"
#include "game/ui/home/home_footer_menu.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/core/transform.h"

void FooterTabAttachment::Start() {
    BaseBehaviour::Start();
    // Looked up first: without a menu the badge would be left unregistered under the button.
    HomeFooterMenu* const menu = HomeFooterMenu::get_Instance();
    if (!menu) return DebugLog::LogError(kNoMenu + std::to_string(Tab));
    const platform::Ref<platform::GameObject> prefab = platform::Resources::Load<platform::GameObject>(kBadgePrefab);
    if (!prefab) return DebugLog::LogError(std::string(kNoPrefab) + kBadgePrefab);
    const platform::Ref<platform::GameObject> badge = platform::Object::Instantiate(prefab, &transform(), false);
    // Throws std::invalid_argument when the number is already registered, so two buttons must not
    // share a Tab.
    menu->RegisterTab(Tab, *badge);
}
