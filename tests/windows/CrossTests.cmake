# Test support of the Windows cross build: GoogleTest built from Debian's
# sources with the cross compiler, and test programs run under Wine.
set(OSTRELLE_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources (Debian's googletest)")
set(BUILD_GMOCK OFF)
set(INSTALL_GTEST OFF)
add_subdirectory(${OSTRELLE_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# The Wine prefix of ostrelle_run_under_wine (cmake/WineTests.cmake), made by
# the first test run that needs it.
add_test(NAME windows_wine_prefix
    COMMAND ${CMAKE_COMMAND} -E env ${OSTRELLE_WINE_ENVIRONMENT}
            sh ${CMAKE_CURRENT_LIST_DIR}/make_wine_prefix.sh ${CMAKE_CROSSCOMPILING_EMULATOR})
set_tests_properties(windows_wine_prefix PROPERTIES FIXTURES_SETUP wine_prefix LABELS windows
                     TIMEOUT 300)
