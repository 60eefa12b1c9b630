# Plays one online battle between two battle scene demos over TCP on 127.0.0.1, the host side and
# the joining side started together with a time bound, and requires both to finish the battle with
# the same result and event digest, each reporting its HUD's gauges.
#   cmake -DDEMO=<battle_scene_demo> -DWORK=<folder> -P scene_versus_pair.cmake
if(NOT DEMO OR NOT WORK)
  message(FATAL_ERROR "scene_versus_pair.cmake needs -DDEMO=... and -DWORK=...")
endif()
file(MAKE_DIRECTORY "${WORK}")
include(${CMAKE_CURRENT_LIST_DIR}/loopback_pair.cmake)
play_pair("\"${DEMO}\" --versus host @PORT@ --seed 7 --digest" "\"${DEMO}\" --versus join @PORT@ --seed 7 --digest"
          420 "${WORK}/scene_versus_host.txt" "${WORK}/scene_versus_join.txt")
if(NOT status EQUAL 0 OR NOT statuses MATCHES "host 0 join 0")
  message(FATAL_ERROR "the online pair did not both finish (${status}, ${statuses}${errors}):\n"
                      "host:\n${host_text}\njoin:\n${join_text}")
endif()
if(NOT host_text MATCHES "rematch: agreed" OR NOT join_text MATCHES "rematch: agreed")
  message(FATAL_ERROR "the rematch was not agreed on both sides:\nhost:\n${host_text}\njoin:\n${join_text}")
endif()
# Each side reports its HUD's gauges during the fight, as the one-process demo does.
foreach(side host join)
  if(NOT ${side}_text MATCHES "hud: frame [0-9]+ side 0 HP [0-9]\\.[0-9][0-9]\n")
    message(FATAL_ERROR "the ${side} side reported no HP gauge:\n${${side}_text}")
  endif()
endforeach()
foreach(kind "engine winner" "handed-over winner" "event digest")
  string(REGEX MATCH "${kind}: ([0-9a-f-]+)" found "${host_text}")
  set(host_value "${CMAKE_MATCH_1}")
  string(REGEX MATCH "${kind}: ([0-9a-f-]+)" found "${join_text}")
  set(join_value "${CMAKE_MATCH_1}")
  if(host_value STREQUAL "" OR NOT host_value STREQUAL join_value)
    message(FATAL_ERROR "the ${kind}s differ (host ${host_value}, join ${join_value}):\n"
                        "host:\n${host_text}\njoin:\n${join_text}")
  endif()
  message(STATUS "${kind}: ${host_value} on both sides")
endforeach()
