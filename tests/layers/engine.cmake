# The engine's layers, bottom first.
set(LAYERS
  base
  presentation/anim
  combat/hit
  presentation
  fighter/motion
  combat/attack
  fighter
  versus
  battle
  capi)

# A quoted name is found from the engine folder or its public header folder.
set(INCLUDE_DIRS engine engine/capi)

# Headers every layer may read: the host's wire formats (message ids, the player set-up record and
# the records handed out), plain C declarations that include nothing of the engine.
set(FORMAT_HEADERS
  capi/battle_core_messages.h)

set(KNOWN_UPWARD)
