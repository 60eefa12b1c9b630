# Plays one versus battle between two battle runners over TCP on 127.0.0.1, the host side and the
# joining side started together with a time bound, and requires both to finish the battle and
# print the same fight-trace and event digests.
#   cmake -DRUNNER=<battle_runner> -DDATA=<source data folder> -DWORK=<folder> -P versus_pair.cmake
if(NOT RUNNER OR NOT DATA OR NOT WORK)
  message(FATAL_ERROR "versus_pair.cmake needs -DRUNNER=..., -DDATA=... and -DWORK=...")
endif()
file(MAKE_DIRECTORY "${WORK}")
include(${CMAKE_CURRENT_LIST_DIR}/loopback_pair.cmake)
# Events are told from each side's own view, so they match only in a mirror match.
set(common --round-time 10 --seed 7 --digest --quiet --p1-character 2 --p2-character 2 --port @PORT@)
string(REPLACE ";" " " common_text "${common}")
play_pair("\"${RUNNER}\" --versus host --p1-keys \"${DATA}/versus_p1.keys\" ${common_text}"
          "\"${RUNNER}\" --versus join --p2-keys \"${DATA}/versus_p2.keys\" ${common_text}"
          240 "${WORK}/versus_host.txt" "${WORK}/versus_join.txt")
if(NOT status EQUAL 0 OR NOT statuses MATCHES "host 0 join 0")
  message(FATAL_ERROR "the versus pair did not both finish (${status}, ${statuses}${errors}):\n"
                      "host:\n${host_text}\njoin:\n${join_text}")
endif()
foreach(kind "fight trace digest" "event digest")
  string(REGEX MATCH "${kind}: ([0-9a-f]+)" found "${host_text}")
  set(host_digest "${CMAKE_MATCH_1}")
  string(REGEX MATCH "${kind}: ([0-9a-f]+)" found "${join_text}")
  set(join_digest "${CMAKE_MATCH_1}")
  if(NOT host_digest OR NOT host_digest STREQUAL join_digest)
    message(FATAL_ERROR "the ${kind}s differ (host ${host_digest}, join ${join_digest}):\n"
                        "host:\n${host_text}\njoin:\n${join_text}")
  endif()
  message(STATUS "${kind}: ${host_digest} on both sides")
endforeach()
# Both sides tell the same result, with how the last round ended and rounds that agree with it.
set(result_pattern "versus result: the battle ended; (P1 \\(side 0\\) wins|P2 \\(side 1\\) wins|draw) by (knock-out|time up), rounds won ([0-9]+)-([0-9]+)")
foreach(side host join)
  string(REGEX MATCH "${result_pattern}" ${side}_result "${${side}_text}")
  if(NOT ${side}_result)
    message(FATAL_ERROR "the ${side} side's result line does not say who won how:\n${${side}_text}")
  endif()
  set(winner "${CMAKE_MATCH_1}")
  set(won0 "${CMAKE_MATCH_3}")
  set(won1 "${CMAKE_MATCH_4}")
  if((winner MATCHES "^P1" AND NOT won0 GREATER won1) OR (winner MATCHES "^P2" AND NOT won1 GREATER won0)
     OR (winner STREQUAL "draw" AND NOT won0 EQUAL won1))
    message(FATAL_ERROR "the ${side} side's rounds contradict its winner: ${${side}_result}")
  endif()
endforeach()
if(NOT host_result STREQUAL join_result)
  message(FATAL_ERROR "the sides tell different results:\n  host: ${host_result}\n  join: ${join_result}")
endif()
message(STATUS "${host_result}")
