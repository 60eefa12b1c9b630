/*
 * Searches the children once and picks one per key from that result, so after Awake the map holds
 * both keys and users must test the value, not the key's presence.
 */
#include "game/screens/menu/keyed_child_registry.h"

#include "game/framework/debug_log.h"
#include "game/screens/menu/menu_names.h"
#include "platform/core/game_object.h"

// Each key other than Secondary is named Primary.
const char* KeyedChild::KeyName(int key) { return key == Secondary ? "Secondary" : "Primary"; }

void KeyedChildRegistry::Awake() {
    children_.clear();
    const std::vector<platform::Ref<KeyedChild>> found = gameObject().GetComponentsInChildren<KeyedChild>();
    for (const int key : {KeyedChild::Primary, KeyedChild::Secondary}) {
        platform::Ref<KeyedChild> match;
        for (const platform::Ref<KeyedChild>& child : found) {
            if (child && child->ChildKey == key) {
                match = child;
                // Among children with the same key, the first one found wins.
                break;
            }
        }
        if (!match) DebugLog::LogError(MenuNames::kMissingKeyedChild, KeyedChild::KeyName(key), gameObject().name());
        children_[key] = match;
    }
}
