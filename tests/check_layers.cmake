# The engine's folders are layers: a file may include headers of its own layer and of the layers
# below it, never of one above. Fails naming file and line of every include that reaches up.
#   cmake -DENGINE_DIR=<engine folder> -P check_layers.cmake
cmake_minimum_required(VERSION 3.20)
if(NOT ENGINE_DIR)
  message(FATAL_ERROR "ENGINE_DIR is not set")
endif()

# Bottom first; a file belongs to the longest folder of the list that holds it.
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

# Upward includes that are known and not yet broken, as "file>included header". A listed include
# that is gone fails the check too, so that the list only shrinks.
set(KNOWN_UPWARD)

# Headers every layer may read: the host's wire formats (message ids, the player set-up record and
# the records handed out), plain C declarations that include nothing of the engine.
set(FORMAT_HEADERS
  capi/battle_core_messages.h)

# Index of the layer holding PATH (relative to the engine folder), -1 for none.
function(layer_of path out)
  set(best -1)
  set(best_length 0)
  set(index 0)
  foreach(layer IN LISTS LAYERS)
    string(LENGTH "${layer}/" length)
    string(SUBSTRING "${path}" 0 ${length} head)
    if(head STREQUAL "${layer}/" AND length GREATER best_length)
      set(best ${index})
      set(best_length ${length})
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
  set(${out} ${best} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE ${ENGINE_DIR} ${ENGINE_DIR}/*.h ${ENGINE_DIR}/*.cpp)
list(SORT files)
set(failures 0)
foreach(file IN LISTS files)
  layer_of("${file}" own)
  if(own LESS 0)
    message("engine/${file}: in no layer; add its folder to the list in check_layers.cmake")
    math(EXPR failures "${failures} + 1")
    continue()
  endif()
  list(GET LAYERS ${own} own_name)
  get_filename_component(dir "${file}" DIRECTORY)
  file(READ ${ENGINE_DIR}/${file} text)
  string(REGEX MATCHALL "\n[ \t]*#[ \t]*include[ \t]*[\"<][^\">\n]+[\">]" includes "\n${text}")
  set(searched_from 0)
  foreach(include IN LISTS includes)
    string(REGEX REPLACE ".*include[ \t]*[\"<]([^\">]+)[\">]" "\\1" name "${include}")
    # Resolved as the compiler does: from the engine folder, the public header folder, or beside
    # the including file; anything else is not the engine's.
    if(EXISTS ${ENGINE_DIR}/${name})
      set(target "${name}")
    elseif(EXISTS ${ENGINE_DIR}/capi/${name})
      set(target "capi/${name}")
    elseif(dir AND EXISTS ${ENGINE_DIR}/${dir}/${name})
      set(target "${dir}/${name}")
    else()
      continue()
    endif()
    if("${target}" IN_LIST FORMAT_HEADERS)
      continue()
    endif()
    layer_of("${target}" theirs)
    if(theirs GREATER own AND "${file}>${target}" IN_LIST KNOWN_UPWARD)
      list(APPEND known_seen "${file}>${target}")
    elseif(theirs GREATER own)
      string(SUBSTRING "${include}" 1 -1 line_text)
      string(FIND "${text}" "${line_text}" at)
      string(SUBSTRING "${text}" 0 ${at} before)
      string(REGEX MATCHALL "\n" breaks "${before}")
      list(LENGTH breaks line)
      math(EXPR line "${line} + 1")
      list(GET LAYERS ${theirs} their_name)
      message(
        "engine/${file}:${line}: includes ${target}: layer ${their_name}/ is above ${own_name}/")
      math(EXPR failures "${failures} + 1")
    endif()
  endforeach()
endforeach()

foreach(known IN LISTS KNOWN_UPWARD)
  if(NOT known IN_LIST known_seen)
    message("engine/${known}: listed as a known upward include but no longer found; drop it from the list")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()

list(LENGTH files count)
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} layer fault(s) in the engine's includes (${count} files read)")
endif()
list(LENGTH KNOWN_UPWARD known_count)
if(known_count EQUAL 0)
  message(STATUS "engine layers: ${count} files, no include reaches a higher layer")
else()
  message(STATUS "engine layers: ${count} files, no include reaches a higher layer but the ${known_count} listed")
endif()
