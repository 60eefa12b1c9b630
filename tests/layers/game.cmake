# The game's layers, bottom first. Every layer may include the platform runtime and the engine's
# two C headers.
set(LAYERS
  battle/bridge
  framework
  data
  backend
  services
  ui
  battle
  battle_fx
  debug
  screens
  boot)

set(INCLUDE_DIRS . engine/capi)
set(OUTSIDE platform engine/capi/battle_core.h engine/capi/battle_core_messages.h)

# Not yet broken: the backend's battle end, story progress and battle reports read the battle's match
# records, and the catalog and test screens the battle scene's card table and picture caches.
set(KNOWN_UPWARD
  backend/analytics_reports_battle.cpp>battle/battle_player_controllers.h
  backend/analytics_reports_battle.cpp>battle/battle_player_entry.h
  backend/analytics_reports_battle.cpp>battle/battle_result.h
  backend/api_service_grants.cpp>battle/battle_player_controllers.h
  backend/api_service_grants.cpp>battle/battle_result.h
  backend/services/story_service.cpp>battle/battle_player_controllers.h
  backend/services/story_service.cpp>battle/battle_result.h
  ui/debug/card_selection_screen.cpp>battle/battle_scene_controller.h
  ui/debug/card_slot_view.cpp>battle/battle_scene_controller.h
  ui/debug/id_catalog_item.cpp>battle/battle_scene_controller.h
)
