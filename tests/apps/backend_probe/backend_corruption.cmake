# Damaged copies of a player file a real start-up wrote: each is opened and called; none may crash,
# hang or fail a call without naming the file.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/boot)
execute_process(COMMAND ${BOOT} ${WORK_DIR}/boot OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the start-up that writes the file failed (${rc}):\n${out}")
endif()
execute_process(COMMAND ${PROBE} corrupt ${WORK_DIR}/boot/backend/players.sqlite3 ${WORK_DIR}/cases --cases ${CASES}
                OUTPUT_VARIABLE out RESULT_VARIABLE rc)
message(STATUS "${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "damaged copies crashed or failed unnamed:\n${out}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
