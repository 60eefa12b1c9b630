# Plays the golden CPU-against-CPU battle with the built battle runner and compares its event digest
# with the committed one. With -DUPDATE=ON it writes the digest into the golden file instead.
#   cmake -DRUNNER=<battle_runner> -DGOLDEN=<digest file> [-DUPDATE=ON] -P check_digest.cmake
# Another program printing the same digest line (the battle scene demo) passes its own arguments,
# comma separated: -DARGUMENTS=--seed,7,--input,FILE,--digest
# The battle runner's data changes now and then; after such a change regenerate the golden file with
#   cmake --build <build dir> --target update_golden_digest
# and commit tests/apps/golden/cpu_battle.digest with the data.
if(NOT RUNNER OR NOT GOLDEN)
  message(FATAL_ERROR "check_digest.cmake needs -DRUNNER=... and -DGOLDEN=...")
endif()

# Keep in step with the command line documented in the golden file's test.
set(arguments --p1-auto --p2-cpu 2:1 --skip-intro --seed 20240601 --digest --quiet)
if(ARGUMENTS)
  string(REPLACE "," ";" arguments "${ARGUMENTS}")
endif()
get_filename_component(program "${RUNNER}" NAME_WE)
execute_process(COMMAND ${RUNNER} ${arguments}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${program} ${arguments} exited with ${status}:\n${output}${errors}")
endif()
string(REGEX MATCH "event digest: ([0-9a-f]+)" line "${output}")
if(NOT line)
  message(FATAL_ERROR "${program} printed no event digest:\n${output}${errors}")
endif()
set(digest "${CMAKE_MATCH_1}")

if(UPDATE)
  file(WRITE "${GOLDEN}" "${digest}\n")
  message(STATUS "wrote event digest ${digest} to ${GOLDEN}")
  return()
endif()

if(NOT EXISTS "${GOLDEN}")
  message(FATAL_ERROR "no golden digest ${GOLDEN}; the battle gave ${digest}")
endif()
file(STRINGS "${GOLDEN}" golden LIMIT_COUNT 1)
string(STRIP "${golden}" golden)
if(NOT digest STREQUAL golden)
  message(FATAL_ERROR "event digest ${digest} differs from the golden ${golden} (${GOLDEN}).\n"
    "If the battle data changed on purpose, regenerate it: cmake --build <build dir> --target update_golden_digest")
endif()
message(STATUS "event digest ${digest} matches the golden file")
