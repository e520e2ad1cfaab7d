# Plays one step of the resumed story: on a copy of the data folder that the step before it left,
# so that the step can be run again, alone or repeated, and find the same autosave each time.
#   cmake -D PLAYTEST=... -D GAME=... -D SCRIPT=... -D DATA=... -D SHOTS=... [-D FROM=...] -P resume_step.cmake
file(REMOVE_RECURSE ${DATA})
if(DEFINED FROM)
    if(NOT IS_DIRECTORY ${FROM})
        message(FATAL_ERROR "the step before left no data folder at ${FROM}")
    endif()
    file(COPY ${FROM}/ DESTINATION ${DATA})
else()
    file(MAKE_DIRECTORY ${DATA})
endif()
file(MAKE_DIRECTORY ${SHOTS})
execute_process(COMMAND ${PLAYTEST} ${GAME} ${SCRIPT} --data-dir ${DATA} --shots ${SHOTS} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "playtest ended with ${result}")
endif()
