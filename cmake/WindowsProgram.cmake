# The windowed program on Windows: a GUI-subsystem executable with its
# manifest (per-monitor DPI awareness, UTF-8 as its code page) and icon.
#
# Against a static Qt (scripts/build-windows.sh) it is one self-contained
# ostrelle.exe with Qt's own Russian texts built in, and `cpack` packs the
# portable ostrelle-<version>-windows-x64.zip with the licence texts the
# static Qt requires. Against a shared Qt kit, installing puts the Qt
# libraries and plugins beside it with windeployqt.
function(ostrelle_windows_program target)
    set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/resources/windows/ostrelle.rc)

    get_target_property(qt_core_type Qt6::Core TYPE)
    if(NOT qt_core_type STREQUAL "STATIC_LIBRARY")
        install(TARGETS ${target} RUNTIME DESTINATION bin)
        get_target_property(qmake_executable Qt6::qmake IMPORTED_LOCATION)
        get_filename_component(qt_bin_dir "${qmake_executable}" DIRECTORY)
        find_program(WINDEPLOYQT_EXECUTABLE windeployqt HINTS "${qt_bin_dir}" REQUIRED)
        install(CODE "execute_process(
            COMMAND \"${WINDEPLOYQT_EXECUTABLE}\" \"\${CMAKE_INSTALL_PREFIX}/bin/ostrelle.exe\"
            COMMAND_ERROR_IS_FATAL ANY)")
        return()
    endif()

    # No translations folder travels with a static program: the catalogue
    # goes into its resources, where the application object looks second.
    set(qt_translations ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS})
    qt_add_resources(${target} qt_translations PREFIX /i18n BASE ${qt_translations}
                     FILES ${qt_translations}/qtbase_ru.qm)

    install(TARGETS ${target} RUNTIME DESTINATION .)
    install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/windows/README.txt DESTINATION .)
    install(DIRECTORY ${QT6_INSTALL_PREFIX}/licenses/ DESTINATION licenses/Qt)
    set(CPACK_GENERATOR ZIP)
    set(CPACK_PACKAGE_NAME ostrelle)
    set(CPACK_PACKAGE_FILE_NAME ostrelle-${PROJECT_VERSION}-windows-x64)
    set(CPACK_STRIP_FILES ON)
    include(CPack)
endfunction()
