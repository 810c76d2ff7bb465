# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's hardening flags: stack protector, PIE, relro and bindnow for every build, fortify for
# the optimised build types (release and package builds), since it needs optimisation. The
# sanitized test builds keep working: their checks go beside these.
option(VELMORA_HARDENING "Build with Debian's hardening flags" ON)
if(NOT VELMORA_HARDENING)
    return()
endif()

include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# dpkg-buildflags knows the flags for this Debian release and architecture; without it, the
# same set written out. Optimisation and debug information stay the build type's.
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(DPKG_BUILDFLAGS)
    foreach(kind IN ITEMS CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                                ${DPKG_BUILDFLAGS} --get ${kind}
                        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(flags UNIX_COMMAND "${flags}")
        list(FILTER flags EXCLUDE REGEX "^-(g|O.*|ffile-prefix-map=.*)$")
        set(hardening_${kind} ${flags})
    endforeach()
else()
    set(hardening_CPPFLAGS -D_FORTIFY_SOURCE=2)
    set(hardening_CXXFLAGS -fstack-protector-strong -Wformat -Werror=format-security)
    set(hardening_LDFLAGS -Wl,-z,relro -Wl,-z,now)
endif()
# Newer dpkg adds stack-clash protection; Debian 12's does not yet. (Control-flow protection,
# which it also adds, cannot take effect here: Debian 12's C start files lack the CET marking,
# so the linker leaves every program unmarked.)
include(CheckCXXCompilerFlag)
check_cxx_compiler_flag(-fstack-clash-protection velmora_has_stack_clash_protection)
if(velmora_has_stack_clash_protection AND NOT -fstack-clash-protection IN_LIST hardening_CXXFLAGS)
    list(APPEND hardening_CXXFLAGS -fstack-clash-protection)
endif()
message(STATUS "Hardening flags: ${hardening_CXXFLAGS} ${hardening_LDFLAGS}; optimised builds also ${hardening_CPPFLAGS}")

add_compile_options("$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:${hardening_CPPFLAGS}>" ${hardening_CXXFLAGS})
add_link_options(${hardening_LDFLAGS})
