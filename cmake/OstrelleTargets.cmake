# The two kinds of library the tree is made of. Every source folder builds one
# of them, so the folder says on which side of the Qt line its code lies.

# Behaviour that links the C++ standard library only. The suite checks every
# target registered here for Qt includes and Qt libraries.
function(ostrelle_qt_free_library name)
    add_library(${name} STATIC ${ARGN})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    set_property(GLOBAL APPEND PROPERTY OSTRELLE_QT_FREE_TARGETS ${name})
endfunction()

# Widgets and whatever else needs Qt. Windows built from a description expose
# their generated ui_*.h to their users.
function(ostrelle_qt_library name)
    add_library(${name} STATIC ${ARGN})
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTOUIC ON)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}
                               ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/include)
    target_compile_definitions(${name} PUBLIC QT_NO_KEYWORDS QT_NO_CAST_FROM_BYTEARRAY)
    target_link_libraries(${name} PUBLIC Qt6::Widgets)
endfunction()
