# SPDX-License-Identifier: GPL-3.0-or-later
# -DVELMORA_SANITIZE=ON builds everything under AddressSanitizer and UndefinedBehaviorSanitizer:
# `./dev test` runs every suite a second time in such a tree. An undefined behaviour stops the
# program as a memory error does, so no report can scroll past in a passing test.
option(VELMORA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(VELMORA_SANITIZE)
    set(velmora_sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_compile_options(velmora_common INTERFACE ${velmora_sanitize_flags})
    target_link_options(velmora_common INTERFACE ${velmora_sanitize_flags})
endif()

# The sanitizers' settings for every test of the calling folder, and so for the programs those
# tests start: abort on the first error, so that a child's failure shows as a crash rather than as
# one of its own exit statuses; leaks found, but for the libraries' own in tests/lsan.supp.
#   velmora_sanitizer_environment([FULL_STACKS test...])
# Qt is built without frame pointers, where the fast unwinder stops: the allocations of the
# FULL_STACKS tests are traced through Qt's frames (four times slower), so that a suppression can
# tell Qt's leaks from ours.
function(velmora_sanitizer_environment)
    if(NOT VELMORA_SANITIZE)
        return()
    endif()
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "" FULL_STACKS)
    get_property(tests DIRECTORY PROPERTY TESTS)
    foreach(test IN LISTS tests)
        set(asan abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1)
        if(test IN_LIST arg_FULL_STACKS)
            string(APPEND asan :fast_unwind_on_malloc=0)
        endif()
        set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
            "ASAN_OPTIONS=${asan}"
            "UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1"
            "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")
    endforeach()
endfunction()
