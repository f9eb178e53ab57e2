# Documentation installed compressed, as Debian's policy and lintian want it:
# gzip at its best compression, without a file name or time stamp, so that
# equal sources give equal packages.
include(GNUInstallDirs)

# Installs FILE (built or from the source) as DESTINATION/<name of FILE>.gz.
function(ostrelle_install_compressed file destination)
    get_filename_component(name ${file} NAME)
    set(copy ${CMAKE_CURRENT_BINARY_DIR}/compressed/${destination}/${name})
    add_custom_command(OUTPUT ${copy}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${file} ${copy}
        COMMAND gzip -9nf ${copy}
        DEPENDS ${file}
        VERBATIM)
    string(MAKE_C_IDENTIFIER "compress_${destination}_${name}" target)
    add_custom_target(${target} ALL DEPENDS ${copy}.gz)
    install(FILES ${copy}.gz DESTINATION ${destination})
endfunction()

# Installs the manual page resources/NAME.in (NAME such as "ostrelle.1") with
# the version and release date filled in, and its translation
# resources/ru/NAME.in as the Russian page. Windows has no manual pages.
function(ostrelle_install_manual_page name)
    if(WIN32)
        return()
    endif()
    string(REGEX REPLACE ".*\\." "" section ${name})
    foreach(language "" ru)
        configure_file(${PROJECT_SOURCE_DIR}/resources/${language}/${name}.in
                       ${CMAKE_CURRENT_BINARY_DIR}/${language}/${name} @ONLY)
        cmake_path(APPEND CMAKE_INSTALL_MANDIR ${language} man${section}
                   OUTPUT_VARIABLE destination)
        ostrelle_install_compressed(${CMAKE_CURRENT_BINARY_DIR}/${language}/${name} ${destination})
    endforeach()
endfunction()
