# The Qt for Windows of a cross build: the one CMAKE_PREFIX_PATH names
# (scripts/build-windows.sh names its static Qt so), else the static Qt that
# script has cached, if any. Its build runs the host's Qt tools. Unless told
# otherwise, the cross build makes the windowed program where it has a Qt and
# only the Qt-free part where it has none.
if(NOT CMAKE_PREFIX_PATH)
    execute_process(COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/build-windows.sh --qt-prefix
                    OUTPUT_VARIABLE CMAKE_PREFIX_PATH OUTPUT_STRIP_TRAILING_WHITESPACE
                    ERROR_QUIET)
    # The toolchain searches a Qt where it is: one found here joins its roots.
    list(APPEND CMAKE_FIND_ROOT_PATH ${CMAKE_PREFIX_PATH})
endif()
if(CMAKE_PREFIX_PATH AND NOT QT_HOST_PATH)
    execute_process(COMMAND qtpaths6 --query QT_HOST_PREFIX OUTPUT_VARIABLE qt_host_path
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(QT_HOST_PATH ${qt_host_path} CACHE PATH "The host's Qt, whose tools the build runs")
endif()
if(NOT DEFINED CACHE{OSTRELLE_GUI})
    if(CMAKE_PREFIX_PATH)
        set(OSTRELLE_GUI ON)
    else()
        set(OSTRELLE_GUI OFF)
    endif()
endif()
