# Programs find their data in ../share/ringcraft, in a build tree as after an install.
set(RINGCRAFT_DATA_DIR ${CMAKE_BINARY_DIR}/share/ringcraft)
file(MAKE_DIRECTORY ${RINGCRAFT_DATA_DIR})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${RINGCRAFT_DATA_DIR}/content SYMBOLIC)
if(RINGCRAFT_BAKED_FROM)
    file(CREATE_LINK ${RINGCRAFT_BAKED_FROM} ${RINGCRAFT_DATA_DIR}/baked SYMBOLIC)
else()
    file(MAKE_DIRECTORY ${RINGCRAFT_DATA_DIR}/baked)
endif()

add_custom_target(bake ALL)

# ringcraft_bake_step(NAME SOURCES files... [INPUTS globs...] [AFTER steps...] [PACKAGES ...] [LIBRARIES ...])
#
# Builds the program bake-NAME and runs it as `bake-NAME PROJECT_DIR OUT_DIR BAKED_DIR`. What it writes to OUT_DIR joins
# the baked assets. It runs again only when its program's code, a file of INPUTS (recursive globs from the project's
# root) or the output of a step it comes AFTER has changed. The program stands for all the code it links; INPUTS lists
# every file it reads from the project, and AFTER every step whose output it reads. A program that runs the game reads
# more content than its own: `strace -f -e trace=openat` shows which.
function(ringcraft_bake_step name)
    cmake_parse_arguments(ARG "" "" "SOURCES;INPUTS;AFTER;PACKAGES;LIBRARIES" ${ARGN})
    add_executable(bake-${name} ${ARG_SOURCES})
    ringcraft_configure(bake-${name} PACKAGES ${ARG_PACKAGES} LIBRARIES ${ARG_LIBRARIES})
    target_include_directories(bake-${name} PRIVATE ${PROJECT_SOURCE_DIR}/tools)

    set(inputs "")
    if(ARG_INPUTS)
        list(TRANSFORM ARG_INPUTS PREPEND ${PROJECT_SOURCE_DIR}/)
        file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${ARG_INPUTS})
    endif()
    set(stamps ${CMAKE_BINARY_DIR}/bake)
    foreach(earlier IN LISTS ARG_AFTER)
        list(APPEND inputs ${stamps}/${earlier}.digest)
    endforeach()
    add_custom_command(OUTPUT ${stamps}/${name}.digest
        COMMAND ${PROJECT_SOURCE_DIR}/tools/bake/run_step.sh ${name} ${CMAKE_BINARY_DIR} ${inputs}
        DEPENDS bake-${name} ${PROJECT_SOURCE_DIR}/tools/bake/run_step.sh ${inputs}
        COMMENT "Baking ${name}"
        VERBATIM)
    add_custom_target(baked-${name} DEPENDS ${stamps}/${name}.digest)
    foreach(earlier IN LISTS ARG_AFTER)
        add_dependencies(baked-${name} baked-${earlier})
    endforeach()
    add_dependencies(bake baked-${name})
endfunction()
