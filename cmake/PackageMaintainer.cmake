# Read by cpack before it makes a package (CPACK_PROJECT_CONFIG_FILE): the
# Debian package's maintainer, from OSTRELLE_PACKAGE_MAINTAINER as configured,
# or else from DEBFULLNAME and DEBEMAIL as Debian's own tools take them
# (DEBEMAIL may hold "name <address>" alone). Nobody is made up: with none of
# them the package is not made. The changelog, which names the maintainer in
# its entry, is written here for the install step that follows.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()

set(maintainer "${CPACK_OSTRELLE_MAINTAINER}")
if(NOT maintainer)
    if("$ENV{DEBEMAIL}" MATCHES "<.+>")
        set(maintainer "$ENV{DEBEMAIL}")
    elseif(NOT "$ENV{DEBFULLNAME}" STREQUAL "" AND NOT "$ENV{DEBEMAIL}" STREQUAL "")
        set(maintainer "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
    endif()
endif()
if(NOT maintainer)
    message(FATAL_ERROR "The Debian package needs a maintainer: configure with "
        "-DOSTRELLE_PACKAGE_MAINTAINER=\"Name <address>\", or set DEBFULLNAME and DEBEMAIL.")
endif()
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${maintainer}")

set(PROJECT_VERSION "${CPACK_PACKAGE_VERSION}")
set(OSTRELLE_PACKAGE_MAINTAINER "${maintainer}")
set(OSTRELLE_RELEASE_DATE_RFC2822 "${CPACK_OSTRELLE_RELEASE_DATE_RFC2822}")
configure_file("${CPACK_OSTRELLE_CHANGELOG_TEMPLATE}" "${CPACK_OSTRELLE_CHANGELOG}" @ONLY)
execute_process(COMMAND gzip -9nf "${CPACK_OSTRELLE_CHANGELOG}" COMMAND_ERROR_IS_FATAL ANY)
