# Test support of the Windows cross build: GoogleTest built from Debian's
# sources with the cross compiler, and test programs run under Wine.
set(OSTRELLE_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources (Debian's googletest)")
set(BUILD_GMOCK OFF)
set(INSTALL_GTEST OFF)
add_subdirectory(${OSTRELLE_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# One Wine prefix per build folder, made by the first test run that needs it:
# making one takes half a minute, starting a program in it a second or two.
set(wine_prefix ${CMAKE_BINARY_DIR}/wine-prefix)
set(wine_environment WINEPREFIX=${wine_prefix} WINEDEBUG=-all)
add_test(NAME windows_wine_prefix
    COMMAND ${CMAKE_COMMAND} -E env ${wine_environment}
            sh ${CMAKE_CURRENT_LIST_DIR}/make_wine_prefix.sh ${CMAKE_CROSSCOMPILING_EMULATOR})
set_tests_properties(windows_wine_prefix PROPERTIES FIXTURES_SETUP wine_prefix LABELS windows
                     TIMEOUT 300)

# Runs a GoogleTest program whole under Wine, named as the .exe to keep it
# apart from the same tests run natively.
function(ostrelle_add_wine_test target label)
    add_test(NAME ${target}.exe COMMAND ${target})
    set_tests_properties(${target}.exe PROPERTIES
        ENVIRONMENT "${wine_environment}" FIXTURES_REQUIRED wine_prefix
        LABELS "${label};windows" TIMEOUT 300)
endfunction()
