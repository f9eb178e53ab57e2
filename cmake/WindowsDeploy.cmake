# Installing on Windows puts the Qt libraries and plugins that ostrelle.exe
# needs beside it, so the installed folder runs on a machine without Qt.
get_target_property(qmake_executable Qt6::qmake IMPORTED_LOCATION)
get_filename_component(qt_bin_dir "${qmake_executable}" DIRECTORY)
find_program(WINDEPLOYQT_EXECUTABLE windeployqt HINTS "${qt_bin_dir}" REQUIRED)
install(CODE "execute_process(
    COMMAND \"${WINDEPLOYQT_EXECUTABLE}\" \"\${CMAKE_INSTALL_PREFIX}/bin/ostrelle.exe\"
    COMMAND_ERROR_IS_FATAL ANY)")
