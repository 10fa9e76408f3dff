# Shared build settings of every target of the project.

function(kestu_set_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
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

# A QtTest executable run by CTest on the offscreen platform.
#   kestu_add_test(NAME tst_x SOURCES a.cpp LIBRARIES lib... [TIMEOUT seconds])
function(kestu_add_test)
    cmake_parse_arguments(T "" "NAME;TIMEOUT" "SOURCES;LIBRARIES" ${ARGN})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 60)
    endif()
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE Qt6::Test ${T_LIBRARIES})
    kestu_set_warnings(${T_NAME})
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    set_tests_properties(${T_NAME} PROPERTIES
        TIMEOUT ${T_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;SSL_CERT_FILE=;SSL_CERT_DIR=")
endfunction()
