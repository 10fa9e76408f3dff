# The product version stamped into the program: the project version followed by "+" and the git
# revision of the source tree, taken at configure time. Outside a git checkout the text is the
# project version alone. Sets, in the including scope:
#   KESTU_SOURCE_REVISION    40 hex digits, or empty
#   KESTU_PRODUCT_VERSION    e.g. 1.0.9+<revision>
#   KESTU_NUMERIC_VERSION_*  MAJOR, MINOR, PATCH, TWEAK (numbers; TWEAK is 0 unless set)

set(KESTU_SOURCE_REVISION "")
find_package(Git QUIET)
if(GIT_FOUND)
    execute_process(
        COMMAND ${GIT_EXECUTABLE} rev-parse --verify --quiet HEAD
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE _kestu_revision OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE _kestu_result ERROR_QUIET)
    if(_kestu_result EQUAL 0 AND _kestu_revision MATCHES "^[0-9a-f]+$")
        set(KESTU_SOURCE_REVISION ${_kestu_revision})
        # Configure again when HEAD moves, so that the stamped revision follows new commits.
        execute_process(
            COMMAND ${GIT_EXECUTABLE} rev-parse --symbolic-full-name HEAD
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE _kestu_ref OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        set(_kestu_watched HEAD packed-refs)
        if(_kestu_ref MATCHES "^refs/")
            list(APPEND _kestu_watched ${_kestu_ref})
        endif()
        foreach(_kestu_path IN LISTS _kestu_watched)
            execute_process(
                COMMAND ${GIT_EXECUTABLE} rev-parse --path-format=absolute --git-path ${_kestu_path}
                WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                OUTPUT_VARIABLE _kestu_file OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
            if(_kestu_file AND EXISTS ${_kestu_file})
                set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY
                    CMAKE_CONFIGURE_DEPENDS ${_kestu_file})
            endif()
        endforeach()
    endif()
endif()

set(KESTU_NUMERIC_VERSION_MAJOR ${PROJECT_VERSION_MAJOR})
set(KESTU_NUMERIC_VERSION_MINOR ${PROJECT_VERSION_MINOR})
set(KESTU_NUMERIC_VERSION_PATCH ${PROJECT_VERSION_PATCH})
set(KESTU_NUMERIC_VERSION_TWEAK 0)
if(NOT "${PROJECT_VERSION_TWEAK}" STREQUAL "")
    set(KESTU_NUMERIC_VERSION_TWEAK ${PROJECT_VERSION_TWEAK})
endif()

set(KESTU_PRODUCT_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH})
if(KESTU_SOURCE_REVISION)
    string(APPEND KESTU_PRODUCT_VERSION "+${KESTU_SOURCE_REVISION}")
endif()
message(STATUS "Product version: ${KESTU_PRODUCT_VERSION}")

# Gives a Windows executable its resources: the version resource (file and product version,
# product name, company, description), the icon and the application manifest
# (cmake/Application.manifest).
#   kestu_add_version_resource(target ICON file.ico DESCRIPTION "text")
function(kestu_add_version_resource target)
    cmake_parse_arguments(R "" "ICON;DESCRIPTION" "" ${ARGN})
    if(WIN32)
        set(KESTU_COMPANY_NAME Kestu)
        set(KESTU_FILE_DESCRIPTION "${R_DESCRIPTION}")
        cmake_path(ABSOLUTE_PATH R_ICON OUTPUT_VARIABLE KESTU_RC_ICON)
        set(KESTU_RC_MANIFEST ${PROJECT_SOURCE_DIR}/cmake/Application.manifest)
        set(_rc ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc)
        configure_file(${PROJECT_SOURCE_DIR}/cmake/VersionResource.rc.in ${_rc} @ONLY)
        target_sources(${target} PRIVATE ${_rc})
        set_property(SOURCE ${_rc} APPEND PROPERTY OBJECT_DEPENDS ${KESTU_RC_ICON} ${KESTU_RC_MANIFEST})
    endif()
endfunction()
