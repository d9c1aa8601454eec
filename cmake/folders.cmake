# quorvane_folder(NAME [ON folder...] [USES library...])
#
# Makes src/NAME one static library. ON names the folders that it stands on; they must be declared before it, and the
# build fails if it includes any other.
function(quorvane_folder name)
    cmake_parse_arguments(arg "" "" "ON;USES" ${ARGN})
    set(reach ${name})
    foreach(lower IN LISTS arg_ON)
        get_target_property(lower_reach ${lower} QUORVANE_REACH)
        list(APPEND reach ${lower_reach})
    endforeach()

    set(folder ${PROJECT_SOURCE_DIR}/src/${name})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)

    set(checked ${CMAKE_CURRENT_BINARY_DIR}/${name}.includes-checked)
    add_custom_command(
        OUTPUT ${checked}
        COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} "-DREACH=${reach}" -P ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
        COMMAND ${CMAKE_COMMAND} -E touch ${checked}
        DEPENDS ${sources}
        COMMENT "Checking the includes of src/${name}"
        VERBATIM)

    add_library(${name} STATIC ${sources} ${checked})
    set_target_properties(${name} PROPERTIES QUORVANE_REACH "${reach}")
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_ON} ${arg_USES})
endfunction()
