# play_pair(<host command> <join command> <timeout> <host output> <join output>)
# Starts the host and then the joining side over a loopback port of their own, each a shell command
# with @PORT@ where the port goes and its output in a file. Sets status, statuses ("host N join M"),
# errors, host_text and join_text in the caller. A port some other process holds (the host cannot
# listen) is drawn again, up to five times.
function(play_pair host_command join_command timeout host_out join_out)
  foreach(attempt RANGE 1 5)
    string(RANDOM LENGTH 5 ALPHABET 0123456789 port_draw)
    math(EXPR port "20000 + ${port_draw} % 40000")
    string(REPLACE "@PORT@" "${port}" host_line "${host_command}")
    string(REPLACE "@PORT@" "${port}" join_line "${join_command}")
    # The join waits for the host to listen, so a host that could not listen is seen before the join starts.
    execute_process(
      COMMAND sh -c "${host_line} > \"${host_out}\" 2>&1 &
host=$!
sleep 1
if ! kill -0 $host 2>/dev/null && grep -q 'Address already in use' \"${host_out}\"; then echo busy; exit 0; fi
${join_line} > \"${join_out}\" 2>&1
join=$?
wait $host
echo \"host $? join $join\""
      TIMEOUT ${timeout} RESULT_VARIABLE run_status OUTPUT_VARIABLE run_statuses ERROR_VARIABLE run_errors)
    file(READ "${host_out}" host_text)
    if(NOT run_statuses MATCHES "busy" AND NOT host_text MATCHES "Address already in use")
      break()
    endif()
    message(STATUS "port ${port} is taken; drawing another")
  endforeach()
  if(run_statuses MATCHES "busy")
    message(FATAL_ERROR "five drawn ports were all taken:\n${host_text}")
  endif()
  file(READ "${join_out}" join_text)
  set(status "${run_status}" PARENT_SCOPE)
  set(statuses "${run_statuses}" PARENT_SCOPE)
  set(errors "${run_errors}" PARENT_SCOPE)
  set(host_text "${host_text}" PARENT_SCOPE)
  set(join_text "${join_text}" PARENT_SCOPE)
endfunction()
