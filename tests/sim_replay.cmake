# A seed gives one trace: alone or among other matches, on one thread or on several.
# cmake -DSIM=<quibbet-sim> -DTABLE=cards|dice -P sim_replay.cmake

function(trace result)
  execute_process(COMMAND ${SIM} --table ${TABLE} --fps 15 --trace - ${ARGN} OUTPUT_VARIABLE lines
                  COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX REPLACE "{\"matches\":[^\n]*\n$" "" lines "${lines}")  # the summary holds the wall time
  set(${result} "${lines}" PARENT_SCOPE)
endfunction()

trace(in_turn --seed 7 --matches 3 --jobs 1)
trace(side_by_side --seed 7 --matches 3 --jobs 3)
if(NOT in_turn STREQUAL side_by_side)
  message(FATAL_ERROR "--jobs changed the trace.")
endif()

trace(alone --seed 9 --matches 1)
string(REPLACE "{\"match\":0," "{\"match\":2," alone "${alone}")
string(FIND "${in_turn}" "${alone}" position)
if(NOT alone MATCHES "\"event\":\"lobby\"" OR position EQUAL -1)
  message(FATAL_ERROR "Seed 9 did not replay the third match of seed 7.")
endif()
