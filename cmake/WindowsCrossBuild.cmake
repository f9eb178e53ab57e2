# The Qt-free part cross-built for Windows, its tests run under Wine as part of
# this build's suite: the folder of the preset windows-cross, build-windows-cross
# beside this one, configured by that preset and built with this build. One
# cross build per source tree: the sanitizer build, a build without tests and
# the cross build itself leave it out.
find_program(OSTRELLE_MINGW_CXX x86_64-w64-mingw32-g++-posix)
include(${CMAKE_CURRENT_LIST_DIR}/Wine.cmake)
if(OSTRELLE_MINGW_CXX AND OSTRELLE_WINE AND NOT OSTRELLE_SANITIZE
   AND NOT CMAKE_CROSSCOMPILING AND NOT (DEFINED BUILD_TESTING AND NOT BUILD_TESTING))
    set(cross_build_default ON)
else()
    set(cross_build_default OFF)
endif()
# What this machine lacks for the cross build; the suite reports its tests
# skipped for that reason.
if(NOT OSTRELLE_MINGW_CXX)
    set(OSTRELLE_WINDOWS_CROSS_MISSING "the MinGW-w64 compiler x86_64-w64-mingw32-g++-posix")
elseif(NOT OSTRELLE_WINE)
    set(OSTRELLE_WINDOWS_CROSS_MISSING "Wine (package wine64)")
endif()
option(OSTRELLE_WINDOWS_CROSS
       "Cross-build the Qt-free part for Windows and run its tests under Wine"
       ${cross_build_default})
if(NOT OSTRELLE_WINDOWS_CROSS)
    return()
endif()

include(ExternalProject)
set(OSTRELLE_WINDOWS_BUILD_DIR ${PROJECT_SOURCE_DIR}/build-windows-cross)
ExternalProject_Add(windows_cross_build
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${OSTRELLE_WINDOWS_BUILD_DIR}
    CONFIGURE_COMMAND
        ${CMAKE_COMMAND} -S ${PROJECT_SOURCE_DIR} --preset windows-cross
        -DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER}
        -DCMAKE_C_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER}
        -DOSTRELLE_WINE=${OSTRELLE_WINE}
    BUILD_ALWAYS ON
    INSTALL_COMMAND "")

# The cross build's tests join this suite; a cross build that did not get as
# far as its test list fails the suite instead of leaving it out silently.
set(windows_tests_file ${CMAKE_BINARY_DIR}/windows_tests.cmake)
file(WRITE ${windows_tests_file}
    "if(EXISTS \"${OSTRELLE_WINDOWS_BUILD_DIR}/CTestTestfile.cmake\")\n"
    "    subdirs(\"${OSTRELLE_WINDOWS_BUILD_DIR}\")\n"
    "else()\n"
    "    add_test(windows_cross_build_missing \"${CMAKE_COMMAND}\" -E false)\n"
    "endif()\n")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${windows_tests_file})
