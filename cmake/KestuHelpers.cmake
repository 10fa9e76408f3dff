# Shared build settings of every target of the project.

# Warnings are errors only with KESTU_WERROR (the Makefile's builds and CI); a consumer building
# with other compilers or flags gets the warnings without a failed build.
function(kestu_set_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(KESTU_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# A C++ library of one module; include paths are rooted at the repository so that headers read
# as "Kestu.Module/Folder/Type.h".
function(kestu_add_library target)
    add_library(${target} STATIC ${ARGN})
    set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX)
    # QML type registration includes headers by file name alone.
    foreach(source ${ARGN})
        if(source MATCHES "\\.h$")
            get_filename_component(dir ${CMAKE_CURRENT_SOURCE_DIR}/${source} DIRECTORY)
            list(APPEND header_dirs ${dir})
        endif()
    endforeach()
    if(header_dirs)
        list(REMOVE_DUPLICATES header_dirs)
        target_include_directories(${target} PRIVATE ${header_dirs})
    endif()
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
    kestu_set_warnings(${target})
endfunction()

# The Windows cross build runs its tests under Wine (CMAKE_CROSSCOMPILING_EMULATOR): in one prefix
# under the build folder, made by the test fixture "wine" (tests/windows), with no display, no
# debug channels, no downloads of Wine's .NET and HTML engines, and the DLLs of Qt, the compiler's
# run time and the kit's libraries found through WINEPATH.
if(WIN32 AND CMAKE_CROSSCOMPILING)
    set(wine_path)
    foreach(dir ${KESTU_WINDOWS_KIT}/qt/bin ${KESTU_WINDOWS_KIT}/deps/bin ${KESTU_MINGW_RUNTIME_DIR}
            ${KESTU_MINGW_THREADS_DIR})
        string(REPLACE "/" "\\" dir "Z:${dir}")
        list(APPEND wine_path "${dir}")
    endforeach()
    list(JOIN wine_path "\\;" wine_path)
    set(KESTU_WINE_ENVIRONMENT
        "WINEPREFIX=${CMAKE_BINARY_DIR}/wine-prefix"
        "WINEDEBUG=-all"
        "WINEDLLOVERRIDES=mscoree,mshtml="
        "DISPLAY="
        "WAYLAND_DISPLAY="
        "WINEPATH=${wine_path}"
    )
endif()

# A QtTest executable run by CTest on the offscreen platform. PORTABLE ones are also built and run
# under Wine by the Windows build; the others test what only Linux has.
#   kestu_add_test(NAME tst_x SOURCES a.cpp LIBRARIES lib... [TIMEOUT seconds] [PORTABLE])
function(kestu_add_test)
    cmake_parse_arguments(T "PORTABLE" "NAME;TIMEOUT" "SOURCES;LIBRARIES" ${ARGN})
    if(WIN32 AND NOT T_PORTABLE)
        return()
    endif()
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 60)
    endif()
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE Qt6::Test ${T_LIBRARIES})
    kestu_set_warnings(${T_NAME})
    if(WIN32)
        # Without a console (Wine's, here) QtTest writes its log to the debugger: to a file instead.
        add_test(NAME ${T_NAME} COMMAND ${T_NAME} -o ${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}.txt,txt)
    else()
        add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    endif()
    # No certificate store and no proxy of the machine's environment: tests talk to local
    # servers they trust by their own configuration.
    set(environment QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software SSL_CERT_FILE= SSL_CERT_DIR=
        https_proxy= HTTPS_PROXY= all_proxy= ALL_PROXY=)
    if(KESTU_SANITIZE)
        # Instrumented code runs a few times slower.
        math(EXPR T_TIMEOUT "${T_TIMEOUT} * 3")
        list(APPEND environment ${KESTU_SANITIZER_ENVIRONMENT})
    endif()
    if(WIN32)
        # Joined as text: a list operation would split WINEPATH at its escaped separators.
        string(APPEND environment ";${KESTU_WINE_ENVIRONMENT}")
        set_tests_properties(${T_NAME} PROPERTIES FIXTURES_REQUIRED wine)
    endif()
    set_tests_properties(${T_NAME} PROPERTIES TIMEOUT ${T_TIMEOUT} ENVIRONMENT "${environment}")
endfunction()

# With KESTU_SANITIZE: every target of the tree is built with AddressSanitizer (LeakSanitizer
# included) and UndefinedBehaviorSanitizer, any finding ends the process, and the tests run with
# the options below. With KESTU_BUILD_FUZZERS (clang): every target also carries libFuzzer's
# coverage instrumentation, so the fuzzers see the paths taken through the libraries they link.
macro(kestu_enable_sanitizers)
    if(KESTU_SANITIZE OR KESTU_BUILD_FUZZERS)
        set(KESTU_SANITIZER_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer
            -fno-sanitize-recover=undefined)
        add_compile_options(${KESTU_SANITIZER_FLAGS})
        add_link_options(-fsanitize=address,undefined)
        if(KESTU_BUILD_FUZZERS)
            # clang 14 cannot emit the function-type check's data for the split parts of a
            # coroutine built with coverage instrumentation ("cannot represent a difference
            # across sections"); that one check is left out of the fuzz build.
            add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize=function)
        endif()
    endif()
    # Options of the sanitizer runtimes for the tests; leaks inside Qt and system libraries are
    # suppressed by tools/lsan.supp, whose every entry says why.
    set(KESTU_SANITIZER_ENVIRONMENT
        "ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
        "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
        "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tools/lsan.supp:print_suppressions=0")
endmacro()
