# Fails when a file of FOLDER includes a folder outside REACH, or when a rule (a file outside screens/) includes a
# window.
cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE sources RELATIVE ${FOLDER} ${FOLDER}/*.cpp ${FOLDER}/*.h)
foreach(source IN LISTS sources)
    file(STRINGS ${FOLDER}/${source} includes REGEX "^#include \"")
    foreach(include IN LISTS includes)
        string(REGEX REPLACE "^#include \"([^/\"]*).*" "\\1" included "${include}")
        if(NOT included IN_LIST REACH)
            message(SEND_ERROR "${FOLDER}/${source}: ${include} is not on a lower floor")
        elseif(NOT FOLDER MATCHES "/forms$" AND NOT source MATCHES "^screens/" AND include MATCHES "\"forms/|/screens/")
            message(SEND_ERROR "${FOLDER}/${source}: ${include} brings a window into a rule")
        endif()
    endforeach()
endforeach()
