# Runs check_layers.cmake over small trees written under WORK_DIR, one row per case.
#   cmake -DWORK_DIR=<build folder> -DCHECK=<check_layers.cmake> -P check_layers_cases.cmake
cmake_minimum_required(VERSION 3.20)
set(failed "")

# layer_case(<name> PASS|FAIL <expected output regex> TREE <folder> LAYERS <...> [INCLUDE_DIRS <...>]
#            [OUTSIDE <...>] [KNOWN <...>] FILES <"path:text"|"path->link target"> ...)
function(layer_case name expect pattern)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "TREE" "LAYERS;INCLUDE_DIRS;OUTSIDE;KNOWN;FILES")
  set(root ${WORK_DIR}/${name})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root})
  foreach(entry IN LISTS arg_FILES)
    if(entry MATCHES "^([^:]+)->(.*)$")
      get_filename_component(folder ${root}/${CMAKE_MATCH_1} DIRECTORY)
      file(MAKE_DIRECTORY ${folder})
      file(CREATE_LINK ${CMAKE_MATCH_2} ${root}/${CMAKE_MATCH_1} SYMBOLIC)
    else()
      string(REGEX REPLACE "^([^:]+):.*$" "\\1" path "${entry}")
      string(REGEX REPLACE "^[^:]+:" "" text "${entry}")
      file(WRITE ${root}/${path} "${text}\n")
    endif()
  endforeach()
  if(NOT arg_INCLUDE_DIRS)
    set(arg_INCLUDE_DIRS .)
  endif()
  file(WRITE ${root}/layers.cmake
    "set(LAYERS ${arg_LAYERS})\nset(INCLUDE_DIRS ${arg_INCLUDE_DIRS})\nset(OUTSIDE ${arg_OUTSIDE})\n"
    "set(KNOWN_UPWARD ${arg_KNOWN})\n")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${root} -DTREE=${arg_TREE} -DLIST=${root}/layers.cmake -P ${CHECK}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(output "${out}${err}")
  if(expect STREQUAL "PASS" AND NOT result EQUAL 0)
    set(problem "failed, expected to pass")
  elseif(expect STREQUAL "FAIL" AND result EQUAL 0)
    set(problem "passed, expected to fail")
  elseif(NOT output MATCHES "${pattern}")
    set(problem "output does not match `${pattern}`")
  else()
    return()
  endif()
  set(failed "${failed}\n${name}: ${problem}; its output:\n${output}" PARENT_SCOPE)
endfunction()

set(a "game/high/a.h:// a")
set(b "game/low/b.h:// b")

layer_case(downward PASS "game layers: 2 files, no include reaches a higher layer"
  TREE game LAYERS low high FILES "game/high/a.h:#include \"game/low/b.h\"" "${b}")
# Named with file and line, each time it stands; the last line counts faults and files read.
layer_case(upward FAIL
  "game/low/b.h:2: includes game/high/a.h: layer high/ is above low/\ngame/low/b.h:4: includes game/high/a.h: layer high/ is above low/\n.*2 layer fault\\(s\\) in game/ \\(2 files read\\)"
  TREE game LAYERS low high
  FILES "${a}" "game/low/b.h:// b\n#include \"game/high/a.h\"\n#include <vector>\n  #  include \"game/high/a.h\"")
layer_case(upward_dotdot FAIL
  "engine/fighter/motion/m.cpp:1: includes \"../../battle/c.h\" \\(engine/battle/c.h\\): layer battle/ is above fighter/motion/"
  TREE engine LAYERS fighter/motion battle INCLUDE_DIRS engine
  FILES "engine/fighter/motion/m.cpp:#include \"../../battle/c.h\"" "engine/battle/c.h:")
layer_case(upward_dot_dotdot FAIL
  "engine/fighter/m.cpp:1: includes \"./../battle/c.h\" \\(engine/battle/c.h\\): layer battle/ is above fighter/"
  TREE engine LAYERS fighter battle INCLUDE_DIRS engine
  FILES "engine/fighter/m.cpp:#include \"./../battle/c.h\"" "engine/battle/c.h:")
# The compiler takes the header beside the file before the one in an include folder.
layer_case(beside_first PASS "game layers: 3 files"
  TREE game LAYERS low high INCLUDE_DIRS game/high
  FILES "game/low/c.cpp:#include \"b.h\"" "${b}" "game/high/b.h:")
layer_case(platform_includes_game FAIL
  "platform/core/p.h:1: includes game/low/b.h: outside platform/ and not open to it"
  TREE platform LAYERS core FILES "platform/core/p.h:#include \"game/low/b.h\"" "${b}")
layer_case(game_includes_platform PASS "game layers: 1 files"
  TREE game LAYERS low OUTSIDE platform FILES "game/low/c.h:#include \"platform/core/p.h\"" "platform/core/p.h:")
layer_case(known_upward PASS "game layers: 2 files, no include reaches a higher layer but the 1 listed"
  TREE game LAYERS low high KNOWN "low/b.h>high/a.h" FILES "${a}" "game/low/b.h:#include \"game/high/a.h\"")
layer_case(known_gone FAIL
  "game/low/b.h>high/a.h: listed as a known upward include but no longer found"
  TREE game LAYERS low high KNOWN "low/b.h>high/a.h" FILES "${a}" "${b}")
layer_case(in_no_layer FAIL "game/other/c.h: in no layer"
  TREE game LAYERS low FILES "${b}" "game/other/c.h:")
layer_case(missing_folder FAIL "game/gone/: listed as a layer but no such folder"
  TREE game LAYERS low gone FILES "${b}")
layer_case(unparsable FAIL "game/low/c.h:1: cannot parse the include `#include HEADER_NAME`"
  TREE game LAYERS low FILES "game/low/c.h:#include HEADER_NAME" "${b}")
layer_case(unreadable FAIL "game/low/c.h: cannot be read"
  TREE game LAYERS low FILES "game/low/c.h->nowhere.h" "${b}")

if(failed)
  message(FATAL_ERROR "layer check cases failed:${failed}")
endif()
message(STATUS "layer check: every case as expected")
