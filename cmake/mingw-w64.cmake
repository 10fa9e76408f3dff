# Cross-builds for 64-bit Windows with Debian's mingw-w64 (the POSIX-threads variant, for
# std::thread and std::mutex) and runs the results under Wine.
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
#       [-DKESTU_WINDOWS_KIT=<folder holding qt/ and deps/, made by tools/windows-deps.sh>]
# Without a kit only the Qt-free storage core and its tests are built.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triplet}-windres)

# try_compile() reads the toolchain again in a project of its own: hand the kit on.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KESTU_WINDOWS_KIT)
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triplet})
if(KESTU_WINDOWS_KIT)
    list(APPEND CMAKE_FIND_ROOT_PATH ${KESTU_WINDOWS_KIT}/qt ${KESTU_WINDOWS_KIT}/deps)
    # Qt's host tools (moc, rcc, qmlcachegen, …) are the build machine's own Qt of the same version.
    set(QT_HOST_PATH /usr)
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The compiler's run-time DLLs (libstdc++-6, libgcc_s_seh-1, libwinpthread-1), which Qt's DLLs
# load too: shipped beside the program and put on WINEPATH for the tests.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
    OUTPUT_VARIABLE KESTU_MINGW_LIBSTDCXX OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(KESTU_MINGW_RUNTIME_DIR "${KESTU_MINGW_LIBSTDCXX}" DIRECTORY)
set(KESTU_MINGW_THREADS_DIR /usr/${mingw_triplet}/lib)

# Debian's wine64 installs its loader outside PATH.
find_program(KESTU_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_DEFAULT_PATH)
find_program(KESTU_WINE NAMES wine64 wine)
if(KESTU_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${KESTU_WINE})
endif()
