# Each script in this folder plays the sample game as a test of its own, on an empty data folder.
file(GLOB scripts CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/*.txt")
foreach(script ${scripts})
    get_filename_component(name ${script} NAME_WE)
    add_test(NAME Playthrough.${name} COMMAND playtest ${PROJECT_SOURCE_DIR}/sample ${script})
    set_tests_properties(Playthrough.${name} PROPERTIES TIMEOUT 900)
endforeach()

# The authoring guide's example game, so that the guide stays true.
add_test(NAME Playthrough.authoring_example
    COMMAND playtest ${PROJECT_SOURCE_DIR}/docs/example ${PROJECT_SOURCE_DIR}/docs/example/play.txt)
