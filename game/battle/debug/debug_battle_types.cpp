/*
 * Ties text names to C++ types and member pointers, so that code holding only a name can reach
 * them. Each chain adds one type, states its base and lists the fields to expose. The strings are
 * the keys and nothing here compares them with the C++ identifiers, so renaming a member leaves
 * its registered name as it was.
 */
#include "game/battle/debug/debug_battle_types.h"

#include "game/battle/battle_label_asset.h"
#include "game/battle/battle_marker_component.h"
#include "game/battle/battle_note_asset.h"
#include "game/battle/debug/battle_hud_preview.h"
#include "game/battle/debug/costume_list.h"
#include "game/battle/debug/debug_battle_launcher.h"
#include "game/battle/debug/debug_variant_panel.h"
#include "game/battle/hud/battle_card_list.h"
#include "game/battle/hud/battle_card_slot_view.h"
#include "game/battle/hud/battle_hud_view.h"
#include "game/battle/hud/battle_opponent_card_list.h"
#include "game/battle/hud/versus_intro_panel.h"
#include "game/battle/swing_motion.h"
#include "game/ui/localized_label.h"
#include "platform/core/type_registry.h"

// Has to run before anything looks these types up by name.
void RegisterDebugBattleTypes(platform::TypeRegistry& registry) {
    // Only the switch, the prefabs and the costume panel are exposed. Working state such as
    // EditedSide, CharacterIds and Variants is not listed, so the registry does not know of it.
    registry.add<DebugBattleLauncher>("DebugBattleLauncher")
        .base<platform::Behaviour>()
        .field("ShortStageList", &DebugBattleLauncher::ShortStageList)
        .field("QuickStartPrefab", &DebugBattleLauncher::QuickStartPrefab)
        .field("CostumePanel", &DebugBattleLauncher::CostumePanel)
        .field("VariantPanelPrefab", &DebugBattleLauncher::VariantPanelPrefab)
        .field("DeckPanelPrefab", &DebugBattleLauncher::DeckPanelPrefab);
    registry.add<BattleHudPreview>("BattleHudPreview")
        .base<platform::Behaviour>()
        .field("HudView", &BattleHudPreview::HudView)
        .field("IntroPanel", &BattleHudPreview::IntroPanel)
        .field("CardList", &BattleHudPreview::CardList)
        .field("OpponentList", &BattleHudPreview::OpponentList)
        .field("MessageLabel", &BattleHudPreview::MessageLabel)
        .field("SlotView", &BattleHudPreview::SlotView);
    registry.add<CostumeList>("CostumeList").base<platform::Behaviour>();
    registry.add<CostumeListEntry>("CostumeListEntry")
        .base<platform::Behaviour>()
        .field("Character", &CostumeListEntry::Character)
        .field("Name", &CostumeListEntry::Name)
        .field("Variant", &CostumeListEntry::Variant);
    // Has no fields to list: the side and the callback are private and arrive at run time through
    // Initialize.
    registry.add<DebugVariantPanel>("DebugVariantPanel").base<platform::Behaviour>();
    // Variant is the number the button hands to its panel when tapped, so each button needs its
    // own value.
    registry.add<DebugVariantButton>("DebugVariantButton")
        .base<platform::Behaviour>()
        .field("Variant", &DebugVariantButton::Variant);
    registry.add<SwingMotion>("SwingMotion")
        .base<platform::Behaviour>()
        .field("spinner", &SwingMotion::spinner)
        .field("swinger", &SwingMotion::swinger)
        .field("follower", &SwingMotion::follower)
        .field("rate", &SwingMotion::rate)
        .field("amplitude", &SwingMotion::amplitude)
        .field("maximumAmplitude", &SwingMotion::maximumAmplitude);
    registry.add<BattleMarkerComponent>("BattleMarkerComponent").base<platform::Behaviour>();
    // This type and the next are registered with ScriptableObject as their base, not Behaviour
    // like the ones above.
    registry.add<BattleNoteAsset>("BattleNoteAsset")
        .base<platform::ScriptableObject>()
        .field("Title", &BattleNoteAsset::Title)
        .field("Body", &BattleNoteAsset::Body);
    registry.add<BattleLabelAsset>("BattleLabelAsset")
        .base<platform::ScriptableObject>()
        .field("Key", &BattleLabelAsset::Key)
        .field("Text", &BattleLabelAsset::Text);
}
