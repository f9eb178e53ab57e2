# The Debian package: `cpack -G DEB` in the build folder writes
# ostrelle_<version>_amd64.deb with what `cmake --install` puts in place (both
# programs, the desktop entry, the icon, the manual page). dpkg-shlibdeps
# (package dpkg-dev) works out the libraries it depends on from the programs
# themselves, so the list follows the build rather than a hand-kept copy.
set(CPACK_PACKAGE_NAME ostrelle)
set(CPACK_PACKAGE_VENDOR Ostrelle)
set(CPACK_PACKAGE_CONTACT "Ostrelle developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Calculator for the CNC manufacturing technologist")
set(CPACK_PACKAGE_DESCRIPTION
    "Direction vector and spherical angles, a desk calculator and milling cutting \
conditions, with a Russian interface; ostrelle-calc gives the same rules to the shell.")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

# GIO is opened at run time (dlopen), out of dpkg-shlibdeps' sight: the package
# holding the library this build compiled against is looked up instead.
find_library(OSTRELLE_GIO_LIBRARY gio-2.0)
if(OSTRELLE_GIO_LIBRARY)
    file(REAL_PATH ${OSTRELLE_GIO_LIBRARY} gio_file)
    execute_process(COMMAND dpkg-query --search ${gio_file}
                    OUTPUT_VARIABLE gio_owner RESULT_VARIABLE gio_status ERROR_QUIET)
    if(gio_status EQUAL 0)
        string(REGEX REPLACE ":.*" "" CPACK_DEBIAN_PACKAGE_DEPENDS "${gio_owner}")
    endif()
endif()
# Qt's own Russian texts (context menus, standard buttons) are loaded at start-up.
string(JOIN ", " CPACK_DEBIAN_PACKAGE_DEPENDS ${CPACK_DEBIAN_PACKAGE_DEPENDS} qt6-translations-l10n)
include(CPack)
