# The first python3 on the path may be one that cannot see the system's modules.
function(can_bake result candidate)
    execute_process(COMMAND ${candidate} -c "import PIL, numpy" RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
    if(failed)
        set(${result} FALSE PARENT_SCOPE)
    endif()
endfunction()
find_program(PYTHON python3 VALIDATOR can_bake REQUIRED)

set(BRONTELS_ASSETS ${PROJECT_BINARY_DIR}/assets)

# Runs on every build; the baker itself knows what has changed.
add_custom_target(assets ALL
    COMMAND ${PYTHON} -B tools/bake --out ${BRONTELS_ASSETS}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Baking pictures, fonts, maps, words and sound")
