# The Debian package: `cpack -G DEB` in the build folder writes
# ostrelle_<version>_<architecture>.deb with what `cmake --install` puts in
# place (both programs, the desktop entry, the icon, the AppStream metadata,
# the manual pages) and the package's own copyright file and changelog.
# dpkg-shlibdeps (package dpkg-dev) works out the libraries it depends on from
# the programs themselves, so the list follows the build rather than a
# hand-kept copy.
# tests/cli/check_package.sh builds it and fails on any error or warning of
# lintian and on any hardening tag of its pedantic run.
#
# The maintainer is named by whoever makes the package: this setting, or else
# DEBFULLNAME and DEBEMAIL in cpack's environment, as Debian's own tools take
# them. With neither, cpack stops and says so (cmake/PackageMaintainer.cmake).
set(OSTRELLE_PACKAGE_MAINTAINER "" CACHE STRING
    "Maintainer of the Debian package, as: name <address>; unset, DEBFULLNAME and DEBEMAIL")
set(CPACK_PACKAGE_NAME ostrelle)
set(CPACK_PACKAGE_VENDOR Ostrelle)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Calculator for the CNC manufacturing technologist")
# Lines of at most 80 characters, as the package's description shows them.
set(CPACK_PACKAGE_DESCRIPTION
    "Converts direction vectors to spherical angles and back, computes like a desk
calculator with a keypad, and estimates milling cutting conditions: spindle
speed, feed, removal rate, chip thickness, cutting force, power and torque.
The interface is in Russian. ostrelle-calc gives the same rules to the shell.")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
if(OSTRELLE_HOMEPAGE_URL)
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${OSTRELLE_HOMEPAGE_URL})
endif()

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
# Qt's own Russian texts (context menus, standard buttons) are loaded at
# start-up. The windows are laid out in pixels for Liberation Sans (Arial's
# metrics); without it a clean system has only the wider DejaVu Sans, and
# numbers are cut in their fields.
set(OSTRELLE_LAYOUT_FONT_PACKAGE fonts-liberation2)
string(JOIN ", " CPACK_DEBIAN_PACKAGE_DEPENDS ${CPACK_DEBIAN_PACKAGE_DEPENDS} qt6-translations-l10n
       ${OSTRELLE_LAYOUT_FONT_PACKAGE})

# The package's own documents, where Debian's policy puts them. The changelog
# names the maintainer, so it is written when cpack makes the package.
set(package_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
execute_process(COMMAND date --utc --rfc-email --date ${OSTRELLE_RELEASE_DATE}
                OUTPUT_VARIABLE OSTRELLE_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
# The copyright file's header names the upstream contact and source where
# they are set.
set(OSTRELLE_COPYRIGHT_UPSTREAM "")
if(OSTRELLE_BUG_TRACKER_URL)
    string(APPEND OSTRELLE_COPYRIGHT_UPSTREAM "Upstream-Contact: ${OSTRELLE_BUG_TRACKER_URL}\n")
endif()
if(OSTRELLE_HOMEPAGE_URL)
    string(APPEND OSTRELLE_COPYRIGHT_UPSTREAM "Source: ${OSTRELLE_HOMEPAGE_URL}\n")
endif()
configure_file(${PROJECT_SOURCE_DIR}/resources/copyright.in package/copyright @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/package/copyright DESTINATION ${package_doc_dir})
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/PackageMaintainer.cmake)
set(CPACK_OSTRELLE_MAINTAINER "${OSTRELLE_PACKAGE_MAINTAINER}")
set(CPACK_OSTRELLE_CHANGELOG_TEMPLATE ${PROJECT_SOURCE_DIR}/resources/changelog.in)
set(CPACK_OSTRELLE_CHANGELOG ${PROJECT_BINARY_DIR}/package/changelog)
set(CPACK_OSTRELLE_RELEASE_DATE_RFC2822 "${OSTRELLE_RELEASE_DATE_RFC2822}")
# cpack writes it; a plain install takes it only where cpack has written it.
install(FILES ${CPACK_OSTRELLE_CHANGELOG}.gz DESTINATION ${package_doc_dir} OPTIONAL)
include(CPack)
