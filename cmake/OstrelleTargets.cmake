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

# The programs are hardened. On Windows: a stack protector, address-space
# layout randomisation with 64-bit addresses, a non-executable stack and heap.
# On Linux, in the optimised builds (the checked functions need optimisation):
# the distribution's flags, a stack protector, the checked variants of the
# string and memory functions, relocations read-only and bound at start. The
# optimisation and debug levels stay the build type's. The sanitizer builds go
# without: their checks cover more, and checked functions would bypass their
# interceptors.
if(NOT OSTRELLE_SANITIZE AND NOT OSTRELLE_FUZZ)
    if(MINGW)
        target_compile_options(ostrelle_build_flags INTERFACE -fstack-protector-strong)
        target_link_options(ostrelle_build_flags INTERFACE -fstack-protector-strong
                            LINKER:--dynamicbase,--nxcompat,--high-entropy-va)
    elseif(NOT WIN32)
        set(release_only "$<NOT:$<CONFIG:Debug>>")
        # The distribution's flags, where it has a tool that tells them (Debian's
        # dpkg-dev). Left out: its path-mapping flags, which would name the
        # folder cmake ran in, and any that would undo the floating-point rule
        # above (dpkg-buildflags adds what DEB_CXXFLAGS_APPEND says).
        find_program(OSTRELLE_DPKG_BUILDFLAGS dpkg-buildflags)
        if(OSTRELLE_DPKG_BUILDFLAGS)
            foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
                execute_process(COMMAND ${CMAKE_COMMAND} -E env
                    "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-fixfilepath,-fixdebugpath"
                    ${OSTRELLE_DPKG_BUILDFLAGS} --get ${kind}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
                separate_arguments(flags UNIX_COMMAND "${flags}")
                list(FILTER flags EXCLUDE REGEX "^-(O.*|g.*|ffast-math|funsafe-math-optimizations)$")
                set(hardening_${kind} ${flags})
            endforeach()
            target_compile_options(ostrelle_build_flags INTERFACE
                "$<${release_only}:${hardening_CPPFLAGS};${hardening_CXXFLAGS}>")
            target_link_options(ostrelle_build_flags INTERFACE
                                "$<${release_only}:${hardening_LDFLAGS}>")
        else()
            message(STATUS "No dpkg-buildflags: the programs go without the distribution's hardening")
        endif()
    endif()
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
