# How a source folder becomes a target.

# Links pkg-config packages to `target` alone, so their headers stay out of other folders.
function(ringcraft_use_packages target)
    foreach(package IN LISTS ARGN)
        string(MAKE_C_IDENTIFIER ${package} id)
        if(NOT TARGET PkgConfig::${id})
            pkg_check_modules(${id} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
        endif()
        target_link_libraries(${target} PRIVATE PkgConfig::${id})
    endforeach()
endfunction()

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/common_headers.cpp CONTENT "")
add_library(common_headers OBJECT ${CMAKE_BINARY_DIR}/common_headers.cpp)
target_precompile_headers(common_headers PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <numeric> <optional>
    <ranges> <set> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp>
    <glm/gtc/quaternion.hpp>)

function(ringcraft_configure target)
    cmake_parse_arguments(ARG "" "" "PACKAGES;LIBRARIES" ${ARGN})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_precompile_headers(${target} REUSE_FROM common_headers)
    ringcraft_use_packages(${target} fmt ${ARG_PACKAGES})
    target_link_libraries(${target} PRIVATE ${ARG_LIBRARIES})
endfunction()

# ringcraft_module(LAYER NAME SOURCES files... [PACKAGES pkg-config names...] [LIBRARIES libraries...])
#
# Makes the target LAYER_NAME and adds it to the layer. Modules are object libraries: components register themselves,
# and a static library would let the linker drop those that only content names.
function(ringcraft_module layer name)
    cmake_parse_arguments(ARG "" "" "SOURCES;PACKAGES;LIBRARIES" ${ARGN})
    set(target ${layer}_${name})
    add_library(${target} OBJECT ${ARG_SOURCES})
    ringcraft_configure(${target} PACKAGES ${ARG_PACKAGES} LIBRARIES ${ARG_LIBRARIES})
    if(layer MATCHES "^(game|devtools|tests)$")
        # No hot loop lives here, and the lighter optimiser halves the build.
        target_compile_options(${target} PRIVATE -O1)
    endif()
    target_sources(${target} INTERFACE $<TARGET_OBJECTS:${target}>)
    target_link_libraries(${layer} INTERFACE ${target})
endfunction()

# Adds every subfolder that has a CMakeLists.txt, in name order.
function(ringcraft_add_subfolders)
    file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
