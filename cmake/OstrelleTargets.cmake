# The two kinds of library the tree is made of. Every source folder builds one
# of them, so the folder says on which side of the Qt line its code lies.

# The compile and link flags of every target of the project, and of nothing
# else: code built in-tree from elsewhere (GoogleTest in the cross build) keeps
# its own. Executables link it themselves; the libraries below link it.
add_library(ostrelle_build_flags INTERFACE)
# Floating-point faults are read from the status flags, so the compiler must
# neither assume the default environment nor drop the operations that raise them.
if(MSVC)
    # /fp:strict for the reason above; /utf-8: the sources hold Russian texts.
    target_compile_options(ostrelle_build_flags INTERFACE /W4 /utf-8 /fp:strict
                           $<$<BOOL:${OSTRELLE_WERROR}>:/WX>)
else()
    target_compile_options(ostrelle_build_flags INTERFACE -Wall -Wextra -frounding-math
                           $<$<BOOL:${OSTRELLE_WERROR}>:-Werror>)
endif()
if(OSTRELLE_SANITIZE)
    target_compile_options(ostrelle_build_flags INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(ostrelle_build_flags INTERFACE -fsanitize=address,undefined)
endif()

# Behaviour that links the C++ standard library only. The suite checks every
# target registered here for Qt includes and Qt libraries.
function(ostrelle_qt_free_library name)
    add_library(${name} STATIC ${ARGN})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ostrelle_build_flags)
    set_property(GLOBAL APPEND PROPERTY OSTRELLE_QT_FREE_TARGETS ${name})
endfunction()

# Widgets and whatever else needs Qt. A window built from a description holds
# its generated Ui:: class as a member, so its ui_*.h stays its own.
function(ostrelle_qt_library name)
    add_library(${name} STATIC ${ARGN})
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTOUIC ON)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_definitions(${name} PUBLIC QT_NO_KEYWORDS QT_NO_CAST_FROM_BYTEARRAY)
    target_link_libraries(${name} PUBLIC Qt6::Widgets PRIVATE ostrelle_build_flags)
endfunction()
