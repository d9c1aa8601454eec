# The table engine without Qt: its tests for Windows, or its fuzzers.
quorvane_folder(table)

if(QUORVANE_ENGINE_ONLY STREQUAL "fuzz")
    add_subdirectory(tests/fuzz)
    return()
endif()

# Debian has GoogleTest for other systems only as source.
set(INSTALL_GTEST OFF)
add_subdirectory(/usr/src/googletest googletest EXCLUDE_FROM_ALL SYSTEM)
include(GoogleTest)
add_subdirectory(tests/table)
