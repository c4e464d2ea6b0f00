# Settings shared by every target of the suite: warnings, Qt safety defines and,
# for the test build, the sanitizers.
add_library(zorbit_options INTERFACE)
target_compile_options(zorbit_options INTERFACE -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual)
if(ZORBIT_WERROR)
    target_compile_options(zorbit_options INTERFACE -Werror)
endif()
target_compile_definitions(zorbit_options INTERFACE
    QT_NO_KEYWORDS
    QT_NO_CAST_FROM_ASCII
    QT_NO_CONTEXTLESS_CONNECT)

if(ZORBIT_SANITIZE)
    set(_zorbit_san -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_options(zorbit_options INTERFACE ${_zorbit_san})
    target_link_options(zorbit_options INTERFACE ${_zorbit_san})
endif()

# The model libraries carry libFuzzer's coverage hooks when the fuzz targets are
# built, so that the targets in fuzz/ link the same libraries the tests use.
add_library(zorbit_fuzz_coverage INTERFACE)
if(ZORBIT_FUZZ)
    target_compile_options(zorbit_fuzz_coverage INTERFACE -fsanitize=fuzzer-no-link)
endif()

# The tests' temporary folders: on a memory file system when the machine has one.
# Every save of the suite syncs the file to the disk, and on a busy disk that sync is
# most of a test's time; in memory it costs nothing. The tests that need a disk that
# fails mount their own. ZORBIT_TEST_TMPDIR chooses another folder.
set(ZORBIT_TEST_TMPDIR "" CACHE PATH "Folder of the tests' temporary files (empty: /dev/shm when writable, else the system's)")
set(_zorbit_test_tmpdir "${ZORBIT_TEST_TMPDIR}")
if("${_zorbit_test_tmpdir}" STREQUAL "")
    execute_process(COMMAND sh -c "test -d /dev/shm && test -w /dev/shm" RESULT_VARIABLE _zorbit_shm_status)
    if(_zorbit_shm_status EQUAL 0)
        set(_zorbit_test_tmpdir /dev/shm)
    endif()
endif()

# zorbit_add_test(<name> SOURCES <files...> LIBS <targets...>)
# One QtTest executable per test class; every test runs on the offscreen platform.
function(zorbit_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE zorbit_options Qt6::Test ${ARG_LIBS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
    target_compile_definitions(${name} PRIVATE
        ZORBIT_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data"
        ZORBIT_DEMO_DIR="${PROJECT_SOURCE_DIR}/demo")
    add_test(NAME ${name} COMMAND ${name})
    set(env
        "QT_QPA_PLATFORM=offscreen"
        "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1:strict_string_checks=1"
        "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
        "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
        # The tools a test starts, and the test's own windows, answer only each other
        # on their single-instance channels: a tool the user runs, or another build's
        # test run, never answers a test, nor a test it.
        "ZORBIT_INSTANCE_GROUP=${name}@${PROJECT_BINARY_DIR}")
    if(NOT "${_zorbit_test_tmpdir}" STREQUAL "")
        list(APPEND env "TMPDIR=${_zorbit_test_tmpdir}")
    endif()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300)
endfunction()

# A test that runs zorbitctl as a program: ZORBITCTL names the built executable.
function(zorbit_test_runs_zorbitctl name)
    target_compile_definitions(${name} PRIVATE ZORBITCTL="$<TARGET_FILE:zorbitctl>")
    add_dependencies(${name} zorbitctl)
endfunction()
