# Tests of the Windows cross build run their programs under Wine (every
# target's emulator, set below) in one prefix per build folder: making a
# prefix takes half a minute, starting a program in it a second or two. The
# prefix is made by the test windows_wine_prefix (tests/windows/CrossTests.cmake).
# Every program there runs as a Russian user: Wine rewrites the prefix's
# regional settings for the locale of each program it starts, so programs of
# two locales running side by side would change them under each other.
include(${CMAKE_CURRENT_LIST_DIR}/Wine.cmake)
if(OSTRELLE_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${OSTRELLE_WINE})
endif()
set(OSTRELLE_WINE_ENVIRONMENT WINEPREFIX=${CMAKE_BINARY_DIR}/wine-prefix WINEDEBUG=-all
    LC_ALL=ru_RU.UTF-8)

# A test whose command is a Windows program runs it in this build's prefix.
function(ostrelle_run_under_wine test)
    set_tests_properties(${test} PROPERTIES
        ENVIRONMENT "${OSTRELLE_WINE_ENVIRONMENT}" FIXTURES_REQUIRED wine_prefix TIMEOUT 300)
    set_property(TEST ${test} APPEND PROPERTY LABELS windows)
endfunction()

# Runs a GoogleTest program whole under Wine, named as the .exe to keep it
# apart from the same tests run natively.
function(ostrelle_add_wine_test target label)
    add_test(NAME ${target}.exe COMMAND ${target})
    set_tests_properties(${target}.exe PROPERTIES LABELS ${label})
    ostrelle_run_under_wine(${target}.exe)
endfunction()
