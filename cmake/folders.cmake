# quorvane_folder(NAME [RULES] [ON folder...] [USES library...])
#
# Makes src/NAME one static library. ON names the folders that it stands on; they must be declared before it, and the
# build fails if it includes any other. RULES leaves out its screens/, for a build that has no windows: the library
# then holds every rule of the folder, just as the program's does.
function(quorvane_folder name)
    cmake_parse_arguments(arg "RULES" "" "ON;USES" ${ARGN})
    set(reach ${name})
    foreach(lower IN LISTS arg_ON)
        get_target_property(lower_reach ${lower} QUORVANE_REACH)
        list(APPEND reach ${lower_reach})
    endforeach()

    set(folder ${PROJECT_SOURCE_DIR}/src/${name})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    if(arg_RULES)
        list(FILTER sources EXCLUDE REGEX "^${folder}/screens/")
    endif()

    # Where Qt keeps the headers of its widgets, which no rule may include.
    set(widgets "")
    if(TARGET Qt6::Widgets)
        get_target_property(qt_includes Qt6::Widgets INTERFACE_INCLUDE_DIRECTORIES)
        list(FILTER qt_includes INCLUDE REGEX "/QtWidgets$")
        list(POP_FRONT qt_includes widgets)
    endif()

    set(checked ${CMAKE_CURRENT_BINARY_DIR}/${name}.includes-checked)
    add_custom_command(
        OUTPUT ${checked}
        COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} "-DREACH=${reach}" "-DWIDGETS=${widgets}" -DRULES=${arg_RULES} -P
                ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
        COMMAND ${CMAKE_COMMAND} -E touch ${checked}
        DEPENDS ${sources}
        COMMENT "Checking the includes of src/${name}"
        VERBATIM)

    add_library(${name} STATIC ${sources} ${checked})
    set_target_properties(${name} PROPERTIES QUORVANE_REACH "${reach}")
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_ON} ${arg_USES})
endfunction()
