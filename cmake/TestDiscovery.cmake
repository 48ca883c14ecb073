# Has CTest ask a test program for its tests and their labels (tests/support/Main.cpp) at each run, so that
# building never starts the program.
function(discover_tests target)
    set(script ${CMAKE_BINARY_DIR}/${target}_discovery.cmake)
    file(GENERATE OUTPUT ${script} CONTENT "
set(program \"$<TARGET_FILE:${target}>\")
execute_process(COMMAND \${program} --list-for-ctest OUTPUT_VARIABLE tests RESULT_VARIABLE failure)
if(failure)
    message(FATAL_ERROR \"\${program} could not list its tests: \${failure}\")
endif()
cmake_language(EVAL CODE \"\${tests}\")
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()
