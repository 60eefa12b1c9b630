# Runs battle_scene_demo (DEMO) with --seed 7, player 0's input script INPUT and player 1's auto-play
# record REPLAY, and checks that it exits 0 after a battle that went through every scene state, handed
# its result over, committed player 0's recording and tore the scene down in order, and that the HUD
# panel showed the round banner, both sides bound with their portraits and a result part.
execute_process(COMMAND ${DEMO} --seed 7 --input ${INPUT} --replay ${REPLAY}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "battle_scene_demo exited with ${rc}\n${out}\n${err}")
endif()
set(steps Setup WaitPlayers WaitLoad Ready RoundStart Battle RoundEnd ResultIdle Closed
    "requests stopped" "engine destroyed" "host shut down")
set(rest "${out}")
foreach(step IN LISTS steps)
  string(FIND "${rest}" "scene: ${step}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "battle_scene_demo printed no \"scene: ${step}\" in order\n${out}")
  endif()
  string(SUBSTRING "${rest}" ${at} -1 rest)
endforeach()
string(REGEX MATCH "engine winner: ([0-9]+)" engine "${out}")
set(engineWinner "${CMAKE_MATCH_1}")
string(REGEX MATCH "result: winner ([0-9]+)" result "${out}")
if(NOT engine OR NOT result OR NOT CMAKE_MATCH_1 STREQUAL engineWinner)
  message(FATAL_ERROR "the handed-over winner does not agree with the engine's\n${out}")
endif()
string(REGEX MATCH "player 0 recording: ([0-9]+) clips" clips "${out}")
if(NOT clips OR CMAKE_MATCH_1 EQUAL 0)
  message(FATAL_ERROR "player 0's scripted touches left no recorded clip\n${out}")
endif()
foreach(line "hud: BattleHudPanel with 22 parts" "hud: part 7 RoundBanner shown"
             "hud: side 0 bound: name \"mira\", Lv.1, portrait \"portrait_2_l\""
             "hud: side 1 bound: name \"mira\", Lv.1, portrait \"portrait_2_r\"")
  string(FIND "${out}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "battle_scene_demo printed no \"${line}\"\n${out}")
  endif()
endforeach()
if(NOT out MATCHES "hud: part 1[345] Result(Win|Lose|Draw) shown")
  message(FATAL_ERROR "the HUD showed no result part\n${out}")
endif()
