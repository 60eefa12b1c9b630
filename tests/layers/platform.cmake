# The platform runtime's layers, bottom first. It never includes the game.
set(LAYERS
  math
  core
  anim
  audio
  net
  kits
  bt
  tween
  input
  render
  ui
  backend)

set(INCLUDE_DIRS .)

set(KNOWN_UPWARD)
