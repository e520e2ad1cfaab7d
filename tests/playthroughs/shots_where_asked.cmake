# A script's `shot` writes a picture only into the folder that --shots names: without it, nothing, not
# even into the folder that playtest runs in.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/run)
file(WRITE ${WORK}/script.txt "wait 0.1\nshot picture\n")

execute_process(COMMAND ${PLAYTEST} ${GAME} ${WORK}/script.txt WORKING_DIRECTORY ${WORK}/run RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the script failed without --shots")
endif()
file(GLOB_RECURSE written ${WORK}/*.png)
if(written)
    message(FATAL_ERROR "without --shots, a shot wrote ${written}")
endif()

execute_process(COMMAND ${PLAYTEST} ${GAME} ${WORK}/script.txt --shots ${WORK}/shots WORKING_DIRECTORY ${WORK}/run
                RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT EXISTS ${WORK}/shots/picture.png)
    message(FATAL_ERROR "with --shots, a shot wrote no picture into its folder")
endif()
