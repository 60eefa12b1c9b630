# The scene demo's UI as a user meets it, over the real demo binary (DEMO) on player 0's touches
# (INPUT), by CASE:
#   capture   --capture: one 1280 x 720 PNG that libpng (PNG_SIZE) decodes per HUD part switch, the
#             result part's unlike the round banner's; the HUD report's HP and charge lines change, at
#             most one line per value in 30 frames; a card is played from the local hand.
#   dump      --ui-dump at the first round banner: both HP gauges full, the timer's text, the hand
#             (its slots; its cards from the next frame), Auto and Give-up interactable.
#   auto      a tap on Auto turns auto play on (host message 12, the overlay in the dump); the engine
#             reads message 12 as its hold request, so the battle frame stands (the round time the
#             same 60 frames later); a tap on the overlay turns it off again, and the match runs on to
#             its own end, not given up.
#   give-up   a tap on Give-up ends the match with the local side (0) losing. The engine goes from the
#             fight straight to its end, without a knock-out or a win pose, so the scene stays in its
#             battle state (no round end, no result of its own) until the game manager, handed the
#             result, closes it.
# WORK is a folder of the case's own.
if(NOT DEMO OR NOT INPUT OR NOT WORK OR NOT CASE)
  message(FATAL_ERROR "check_scene_demo_ui.cmake needs -DDEMO, -DINPUT, -DWORK and -DCASE")
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(auto_path "BattleHudPanel/Main/ModeGroup/AutoButton")
set(give_up_path "BattleHudPanel/Main/ModeGroup/GiveUpButton")
set(overlay_path "BattleHudPanel/Main/AutoPlayOverlay")

function(run_demo out_var)
  execute_process(COMMAND ${DEMO} --seed 7 ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "battle_scene_demo --seed 7 ${ARGN} exited with ${rc}\n${out}\n${err}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

function(require text line)
  string(FIND "${text}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "battle_scene_demo printed no \"${line}\"\n${text}")
  endif()
endfunction()

# Player 0's touches with UI lines added; with NO_TOUCHES the UI lines alone (a touch on the screen
# while auto play shows would end it).
function(input_with file)
  cmake_parse_arguments(IN "NO_TOUCHES" "" "" ${ARGN})
  set(touches "")
  if(NOT IN_NO_TOUCHES)
    file(READ "${INPUT}" touches)
  endif()
  string(REPLACE ";" "\n" lines "${IN_UNPARSED_ARGUMENTS}")
  file(WRITE "${file}" "${touches}\n${lines}\n")
endfunction()

# The report's value lines: each value changes, and two lines of one value are 30 frames apart or more.
function(check_value_lines out)
  string(REGEX MATCHALL "hud: frame [0-9]+ [^\n]+ -?[0-9]+\\.[0-9][0-9]\n" lines "${out}")
  set(names "")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "hud: frame ([0-9]+) ([^\n]+) (-?[0-9]+\\.[0-9][0-9])" ignored "${line}")
    set(frame ${CMAKE_MATCH_1})
    string(MAKE_C_IDENTIFIER "${CMAKE_MATCH_2}" key)
    set(value ${CMAKE_MATCH_3})
    if(DEFINED last_${key})
      math(EXPR gap "${frame} - ${last_${key}}")
      if(gap LESS 30)
        message(FATAL_ERROR "two lines of \"${CMAKE_MATCH_2}\" ${gap} frames apart\n${out}")
      endif()
    endif()
    set(last_${key} ${frame})
    list(APPEND values_${key} ${value})
    list(APPEND names ${key})
  endforeach()
  foreach(key side_0_HP card_0_charge)
    list(REMOVE_DUPLICATES values_${key})
    list(LENGTH values_${key} count)
    if(count LESS 2)
      message(FATAL_ERROR "the report shows no change of ${key} (${values_${key}})\n${out}")
    endif()
  endforeach()
  if(NOT out MATCHES "hud: frame [0-9]+ side 1 HP 0\\.[0-9][0-9]")
    message(FATAL_ERROR "the report shows side 1's HP never falling\n${out}")
  endif()
endfunction()

if(CASE STREQUAL "capture")
  run_demo(out --input "${INPUT}" --capture "${WORK}/shots")
  string(REGEX MATCHALL "hud: part [0-9]+ [A-Za-z0-9]+ (shown|hidden)" switches "${out}")
  list(LENGTH switches switch_count)
  file(GLOB part_shots "${WORK}/shots/*-part*.png")
  list(LENGTH part_shots shot_count)
  if(switch_count EQUAL 0 OR NOT shot_count EQUAL switch_count)
    message(FATAL_ERROR "${shot_count} part captures for ${switch_count} part switches\n${out}")
  endif()
  file(GLOB shots "${WORK}/shots/*.png")
  execute_process(COMMAND ${PNG_SIZE} ${shots} OUTPUT_VARIABLE sizes RESULT_VARIABLE decoded)
  if(NOT decoded EQUAL 0)
    message(FATAL_ERROR "a capture does not decode:\n${sizes}")
  endif()
  string(REGEX MATCHALL "\n?[0-9]+ [0-9]+ " dims "${sizes}")
  foreach(dim IN LISTS dims)
    string(STRIP "${dim}" dim)
    if(NOT dim STREQUAL "1280 720")
      message(FATAL_ERROR "a capture of ${dim} pixels, not 1280 720:\n${sizes}")
    endif()
  endforeach()
  file(GLOB banner "${WORK}/shots/*-part7-RoundBanner-shown.png")
  file(GLOB result "${WORK}/shots/*-part1[345]-Result*-shown.png")
  if(NOT banner OR NOT result)
    message(FATAL_ERROR "no banner or result capture among:\n${shots}")
  endif()
  list(GET banner 0 banner)
  list(GET result 0 result)
  file(SHA256 "${banner}" banner_hash)
  file(SHA256 "${result}" result_hash)
  if(banner_hash STREQUAL result_hash)
    message(FATAL_ERROR "the result's capture is the banner's: ${result}")
  endif()
  check_value_lines("${out}")
  if(NOT out MATCHES "hud: frame [0-9]+ card [0-9] played from the local hand: id 20[123]")
    message(FATAL_ERROR "no card was played from the local hand\n${out}")
  endif()
elseif(CASE STREQUAL "dump")
  run_demo(out --input "${INPUT}" --ui-dump)
  string(REGEX MATCH "ui dump [0-9]+-part7-RoundBanner-shown:\n([^u]|u[^i]|ui[^ ]|ui [^d])*" dump "${out}")
  if(NOT dump)
    message(FATAL_ERROR "no dump at the first round banner\n${out}")
  endif()
  foreach(pattern "Side0Panel/HpGauge [^\n]*BattleHpGauge target=1\\.000 trail=1\\.000"
                  "Side1Panel/HpGauge [^\n]*BattleHpGauge target=1\\.000 trail=1\\.000"
                  "Main/Timer [^\n]*BattleTimerView time=" "LocalHand [^\n]*BattleCardList cards="
                  "ModeGroup/AutoButton [^\n]*Button interactable=on"
                  "ModeGroup/GiveUpButton [^\n]*Button interactable=on")
    if(NOT dump MATCHES "${pattern}")
      message(FATAL_ERROR "the dump at the first banner has no line matching ${pattern}\n${dump}")
    endif()
  endforeach()
  # The engine deals the hand in the step that starts the round, but the round start only sizes the
  # HUD's hand; the battle state's refresh fills its slots from the frame after the banner, so a
  # later dump shows the card ids.
  if(NOT out MATCHES "LocalHand [^\n]*BattleCardList cards=\\[20[123]")
    message(FATAL_ERROR "no dump shows the hand's cards (201-203)\n${out}")
  endif()
elseif(CASE STREQUAL "auto")
  # Auto at 600, the overlay at 660; no touches besides (a touch on the screen while auto play shows
  # would end it). The dump of the overlay's line is taken before its click lands.
  input_with("${WORK}/auto.touches" NO_TOUCHES "600 tap ${auto_path}" "660 tap ${overlay_path}")
  run_demo(out --input "${WORK}/auto.touches" --ui-dump)
  require("${out}" "ui: frame 600 tap ${auto_path}: done")
  require("${out}" "ui: frame 660 tap ${overlay_path}: done")
  string(REGEX MATCH "ui dump 600-tap:\n([^u]|u[^i]|ui[^ ]|ui [^d])*" auto_dump "${out}")
  string(REGEX MATCH "ui dump 660-tap:\n([^u]|u[^i]|ui[^ ]|ui [^d])*" overlay_dump "${out}")
  # Held while auto play is on: the round time of the Auto tap's frame is the one 60 frames later.
  string(REGEX MATCH "BattleTimerView time=[-0-9.]+" time_on "${auto_dump}")
  string(REGEX MATCH "BattleTimerView time=[-0-9.]+" time_held "${overlay_dump}")
  if(NOT time_on OR NOT time_on STREQUAL time_held)
    message(FATAL_ERROR "the battle ran on while auto play was on: \"${time_on}\", then \"${time_held}\"\n${out}")
  endif()
  if(NOT overlay_dump MATCHES "Main/AutoPlayOverlay \\[[^\n]*Button interactable=on")
    message(FATAL_ERROR "the overlay is not in the dump while auto play is on\n${overlay_dump}")
  endif()
  # Off once at the start, then on with the Auto tap, off again with the overlay's.
  string(REGEX MATCHALL "host message 12: auto play o[nf]+" flags "${out}")
  if(NOT flags STREQUAL "host message 12: auto play off;host message 12: auto play on;host message 12: auto play off")
    message(FATAL_ERROR "auto play did not go on and off again: ${flags}\n${out}")
  endif()
  # Not given up: the match runs to its own result.
  if(out MATCHES "host message 13")
    message(FATAL_ERROR "a tap on Auto or the overlay gave the match up\n${out}")
  endif()
  require("${out}" "scene: ResultIdle")
elseif(CASE STREQUAL "give-up")
  input_with("${WORK}/give_up.touches" "600 tap ${give_up_path}")
  run_demo(out --input "${WORK}/give_up.touches")
  require("${out}" "ui: frame 600 tap ${give_up_path}: done")
  require("${out}" "host message 13: retire")
  require("${out}" "result: winner 1")
  if(out MATCHES "scene: RoundEnd|scene: ResultIdle|round end code")
    message(FATAL_ERROR "a given-up match showed a round end of its own\n${out}")
  endif()
  string(FIND "${out}" "host message 13: retire" retire_at)
  string(SUBSTRING "${out}" ${retire_at} -1 after_retire)
  require("${after_retire}" "scene: Closed")
else()
  message(FATAL_ERROR "no case ${CASE}")
endif()
