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
  boot
  boot/headless)

set(INCLUDE_DIRS . engine/capi)
set(OUTSIDE platform engine/capi/battle_core.h engine/capi/battle_core_messages.h)

set(KNOWN_UPWARD)
