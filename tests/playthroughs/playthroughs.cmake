# Each script in this folder plays the sample game as a test of its own, on an empty data folder.
file(GLOB scripts CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/*.txt")
foreach(script ${scripts})
    get_filename_component(name ${script} NAME_WE)
    # Each its own folder of screenshots: scripts that run at once take shots of the same names.
    add_test(NAME Playthrough.${name} COMMAND playtest ${PROJECT_SOURCE_DIR}/sample ${script}
             --shots ${CMAKE_CURRENT_BINARY_DIR}/playthrough-shots/${name})
    set_tests_properties(Playthrough.${name} PROPERTIES TIMEOUT 900)
endforeach()

# The story again on screens of other shapes and sizes, from 4:3 to 21:9, one odd in both as players'
# windows are; and the puzzles and the side puzzles on those shapes, each closed by its X where it is drawn.
# A window below the least size, as a tiling window manager gives, shows the game drawn larger and scaled.
foreach(run story:1366x766 story:1024x768 story:1200x800 story:2560x1080 puzzles:1024x768 puzzles:1200x800
            puzzles:2560x1080 puzzles:960x660 side_puzzles:1024x768 side_puzzles:2560x1080)
    string(REPLACE ":" ";" run ${run})
    list(GET run 0 script)
    list(GET run 1 size)
    add_test(NAME Playthrough.${script}_${size}
             COMMAND playtest ${PROJECT_SOURCE_DIR}/sample ${CMAKE_CURRENT_LIST_DIR}/${script}.txt --size ${size}
                     --shots ${CMAKE_CURRENT_BINARY_DIR}/playthrough-shots/${script}_${size})
    set_tests_properties(Playthrough.${script}_${size} PROPERTIES TIMEOUT 900)
endforeach()

# The story again, with the process ended in every room: each script loads the autosave that the
# one before it left, and plays on to the next room. Each step plays on a copy of the folder of the
# step before, so that running a step again, as a repeated run does, meets the same save.
set(resume_data ${CMAKE_CURRENT_BINARY_DIR}/playthrough-resume)
add_test(NAME Playthrough.resume.clear COMMAND ${CMAKE_COMMAND} -E rm -rf ${resume_data})
set_tests_properties(Playthrough.resume.clear PROPERTIES FIXTURES_SETUP resume.0)
file(GLOB resume_scripts CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/resume/*.txt")
list(SORT resume_scripts)
set(previous 0)
foreach(script ${resume_scripts})
    get_filename_component(name ${script} NAME_WE)
    math(EXPR step "${previous} + 1")
    set(from)
    if(previous GREATER 0)
        set(from -D FROM=${resume_data}/${previous})
    endif()
    add_test(NAME Playthrough.resume.${name}
             COMMAND ${CMAKE_COMMAND} -D PLAYTEST=$<TARGET_FILE:playtest> -D GAME=${PROJECT_SOURCE_DIR}/sample
                     -D SCRIPT=${script} -D DATA=${resume_data}/${step} ${from}
                     -D SHOTS=${CMAKE_CURRENT_BINARY_DIR}/playthrough-shots/resume-${name}
                     -P ${CMAKE_CURRENT_LIST_DIR}/resume_step.cmake)
    set_tests_properties(Playthrough.resume.${name} PROPERTIES TIMEOUT 900 FIXTURES_REQUIRED "resume.0;resume.${previous}"
                         FIXTURES_SETUP resume.${step} RESOURCE_LOCK playthrough-resume)
    set(previous ${step})
endforeach()

# The authoring guide's example game, so that the guide stays true.
add_test(NAME Playthrough.authoring_example
    COMMAND playtest ${PROJECT_SOURCE_DIR}/docs/example ${PROJECT_SOURCE_DIR}/docs/example/play.txt
            --shots ${CMAKE_CURRENT_BINARY_DIR}/playthrough-shots/authoring_example)

# The tutorial's game, so that the tutorial stays true.
add_test(NAME Playthrough.tutorial
    COMMAND playtest ${PROJECT_SOURCE_DIR}/docs/tutorial ${PROJECT_SOURCE_DIR}/docs/tutorial/play.txt
            --shots ${CMAKE_CURRENT_BINARY_DIR}/playthrough-shots/tutorial)
# And on a screen of 4:3, where the game shows between bars.
add_test(NAME Playthrough.tutorial_1024x768
    COMMAND playtest ${PROJECT_SOURCE_DIR}/docs/tutorial ${PROJECT_SOURCE_DIR}/docs/tutorial/play.txt --size 1024x768
            --shots ${CMAKE_CURRENT_BINARY_DIR}/playthrough-shots/tutorial_1024x768)

# The script that takes the README's screenshots, so that it keeps working.
add_test(NAME Playthrough.readme_shots
    COMMAND playtest ${PROJECT_SOURCE_DIR}/sample ${PROJECT_SOURCE_DIR}/docs/images/shots.txt
            --shots ${CMAKE_CURRENT_BINARY_DIR}/playthrough-shots/readme_shots)

# Screenshots go only where they are asked for.
add_test(NAME Playtest.ShotsOnlyWhereAsked
    COMMAND ${CMAKE_COMMAND} -D PLAYTEST=$<TARGET_FILE:playtest> -D GAME=${PROJECT_SOURCE_DIR}/docs/example
            -D WORK=${CMAKE_CURRENT_BINARY_DIR}/playtest-shots-where-asked
            -P ${CMAKE_CURRENT_LIST_DIR}/shots_where_asked.cmake)

# Puzzles left half done: each room's, left by their exits, which must give the room back, and the safe's
# rings, saved and loaded. Each plays on a copy of the folder that a step of the resumed story left at
# the room's autosave.
foreach(script quay:1 cottage:2 safe_rings:2 cellar:3 lamp_room:4)
    string(REPLACE ":" ";" script ${script})
    list(GET script 0 name)
    list(GET script 1 from)
    add_test(NAME Playthrough.closed.${name}
             COMMAND ${CMAKE_COMMAND} -D PLAYTEST=$<TARGET_FILE:playtest> -D GAME=${PROJECT_SOURCE_DIR}/sample
                     -D SCRIPT=${CMAKE_CURRENT_LIST_DIR}/closed/${name}.txt -D DATA=${resume_data}/closed-${name}
                     -D FROM=${resume_data}/${from} -D SHOTS=${CMAKE_CURRENT_BINARY_DIR}/playthrough-shots/closed-${name}
                     -P ${CMAKE_CURRENT_LIST_DIR}/resume_step.cmake)
    set_tests_properties(Playthrough.closed.${name} PROPERTIES TIMEOUT 900 FIXTURES_REQUIRED resume.${from})
endforeach()

# playtest refuses what a player could not do: each of these scripts fails, with the message that its
# first line gives.
file(GLOB refusals CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/playtest/refusals/*.txt")
foreach(script ${refusals})
    get_filename_component(name ${script} NAME_WE)
    file(STRINGS ${script} expected LIMIT_COUNT 1 REGEX "^# fails: ")
    string(REPLACE "# fails: " "" expected "${expected}")
    add_test(NAME Playtest.refuses.${name} COMMAND playtest ${PROJECT_SOURCE_DIR}/sample ${script})
    set_tests_properties(Playtest.refuses.${name} PROPERTIES PASS_REGULAR_EXPRESSION "${expected}" TIMEOUT 300)
endforeach()
