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
# the baked assets. It runs again only when a file of its own folder, of INPUTS (recursive globs from the project's
# root) or of a step it comes AFTER has changed: list in INPUTS any engine source that decides what it writes.
function(ringcraft_bake_step name)
    cmake_parse_arguments(ARG "" "" "SOURCES;INPUTS;AFTER;PACKAGES;LIBRARIES" ${ARGN})
    add_executable(bake-${name} ${ARG_SOURCES})
    ringcraft_configure(bake-${name} PACKAGES ${ARG_PACKAGES} LIBRARIES ${ARG_LIBRARIES})
    target_include_directories(bake-${name} PRIVATE ${PROJECT_SOURCE_DIR}/tools)

    list(TRANSFORM ARG_INPUTS PREPEND ${PROJECT_SOURCE_DIR}/)
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/* ${ARG_INPUTS})
    set(stamps ${CMAKE_BINARY_DIR}/bake)
    foreach(earlier IN LISTS ARG_AFTER)
        list(APPEND inputs ${stamps}/${earlier}.key)
    endforeach()
    add_custom_command(OUTPUT ${stamps}/${name}.key
        COMMAND ${PROJECT_SOURCE_DIR}/tools/bake/run_step.sh ${name} ${CMAKE_BINARY_DIR} ${inputs}
        DEPENDS ${inputs}
        COMMENT "Baking ${name}"
        VERBATIM)
    add_custom_target(baked-${name} DEPENDS ${stamps}/${name}.key)
    list(TRANSFORM ARG_AFTER PREPEND baked-)
    add_dependencies(baked-${name} bake-${name} ${ARG_AFTER})
    add_dependencies(bake baked-${name})
endfunction()
