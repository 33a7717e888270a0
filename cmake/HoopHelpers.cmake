# Helpers shared by every folder's CMakeLists.txt.

# Our own code builds with all warnings; with HOOP_WERROR (the dev and fuzz presets, CI) they
# are errors. Off by default: a packager's newer compiler may warn where ours does not, and that
# must not stop the build. Third-party code is left alone.
function(hoop_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    if(HOOP_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    # GCC 12 reports -Wrestrict on libstdc++'s own string concatenation at -O2 and above
    # (GCC bug 105329): a false positive in the library, not in our code.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(${target} PRIVATE -Wno-restrict)
    endif()
endfunction()

# hoop_add_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2 [GUI] [FULL_DISK] [ENV VAR=value...])
# A GoogleTest binary discovered by ctest. GUI tests run under Xvfb (the test command wraps
# ctest in xvfb-run); discovery happens at test time so building needs no display.
# FULL_DISK runs the tests with the full-disk fault shim preloaded (tests/support/FullDisk.h).
# ENV sets environment variables for every test of the binary.
function(hoop_add_test name)
    cmake_parse_arguments(T "GUI;FULL_DISK" "" "SOURCES;LIBS;ENV" ${ARGN})
    # TestLocale.cpp: every test runs in the same locale, whatever the developer's.
    add_executable(${name} ${T_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/TestLocale.cpp)
    hoop_warnings(${name})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
    if(NOT T_GUI)
        target_link_libraries(${name} PRIVATE GTest::gtest_main)
    endif()
    target_compile_definitions(${name} PRIVATE HOOP_TEST_DATA="${HOOP_TEST_DATA}"
                                               HOOP_DATA_DIR="${HOOP_DATA_DIR}")
    if(T_GUI)
        target_link_libraries(${name} PRIVATE hoop_test_display)
    endif()
    if(HOOP_SANITIZE)
        if(T_GUI)
            hoop_sanitizer_defaults(${name} GUI)
        else()
            hoop_sanitizer_defaults(${name})
        endif()
    endif()
    set(variables ${T_ENV})
    if(T_FULL_DISK)
        add_dependencies(${name} hoop_fulldisk_shim)
        target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
        target_link_libraries(${name} PRIVATE ${CMAKE_DL_LIBS})
        # The sanitizer runtime must come first among the loaded libraries, so it is preloaded
        # before the shim (programs the tests start are sanitized too).
        list(APPEND variables "LD_PRELOAD=${HOOP_FULL_DISK_PRELOAD}")
    endif()
    set(environment "")
    if(variables)
        set(environment ENVIRONMENT "${variables}")
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES TIMEOUT 300 ${environment})
endfunction()

# hoop_add_fuzzer(NAME SOURCES f.cpp LIBS lib1)
# A libFuzzer target; fuzz/run-all.sh runs each for a bounded time on the seeds in fuzz/seeds/NAME.
function(hoop_add_fuzzer name)
    cmake_parse_arguments(F "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${F_SOURCES})
    hoop_warnings(${name})
    target_link_libraries(${name} PRIVATE ${F_LIBS})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    set_property(GLOBAL APPEND PROPERTY HOOP_FUZZERS ${name})
endfunction()

# hoop_add_bench(NAME SOURCES b.cpp LIBS lib1)
function(hoop_add_bench name)
    cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${B_SOURCES})
    hoop_warnings(${name})
    target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark)
    target_compile_definitions(${name} PRIVATE HOOP_TEST_DATA="${HOOP_TEST_DATA}"
                                               HOOP_DATA_DIR="${HOOP_DATA_DIR}")
endfunction()

# hoop_sanitizer_defaults(TARGET [GUI])
# Builds the sanitizer options of tests/support/SanitizerDefaults.cpp into an executable of the
# sanitizer build, so it behaves the same under ctest, started by hand, or started by a test.
# GUI: the program starts Qt's X11 platform (no strict string checks, see the file).
function(hoop_sanitizer_defaults target)
    cmake_parse_arguments(S "GUI" "" "" ${ARGN})
    get_target_property(done ${target} HOOP_SANITIZER_DEFAULTS)
    if(done)
        return()
    endif()
    set_target_properties(${target} PROPERTIES HOOP_SANITIZER_DEFAULTS ON)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/SanitizerDefaults.cpp)
    target_compile_definitions(${target} PRIVATE
        HOOP_LSAN_SUPPRESSIONS="${PROJECT_SOURCE_DIR}/tests/sanitizers/lsan.supp"
        $<$<BOOL:${S_GUI}>:HOOP_GUI_TEST>)
endfunction()

# hoop_sanitize_programs(DIR)
# Gives every executable defined in DIR and below that has no sanitizer defaults yet the GUI
# ones: the programs the tests start (hoopscope, hoopfind, hoop) and the benchmarks. Call it
# once every folder has been added.
function(hoop_sanitize_programs dir)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE")
            hoop_sanitizer_defaults(${target} GUI)
        endif()
    endforeach()
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(sub IN LISTS subdirs)
        hoop_sanitize_programs(${sub})
    endforeach()
endfunction()
