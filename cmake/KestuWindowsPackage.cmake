# The Windows program's deploy folder (target Kestu.Tarnwick.Deploy: ${deploy_dir}) and its
# per-user NSIS installer (`cpack -G NSIS`). Included by Kestu.Tarnwick/CMakeLists.txt.
set(deploy_dir ${PROJECT_BINARY_DIR}/deploy)
# What the program loads at run time besides the DLLs it imports (libcurl, which brings its own
# TLS through Schannel, among them): the Windows platform, the ICO reader (window icons), the QML
# modules its files import (their qmldir files; the windows are built on the templates, so no
# Qt Quick Controls style is loaded) and the plugins of those whose DLL the program does not link
# itself. Checked by
# tests/windows/tst_windows_endtoend.py, which sees each of these DLLs loaded.
set(deploy_plugins plugins/platforms/qwindows.dll plugins/imageformats/qico.dll
    qml/QtQml/WorkerScript/workerscriptplugin.dll
    qml/QtQuick/Layouts/qquicklayoutsplugin.dll qml/QtQuick/Shapes/qmlshapesplugin.dll
    qml/QtQuick/Templates/qtquicktemplates2plugin.dll)
set(deploy_qml_modules QtQml QtQml/Models QtQml/WorkerScript QtQuick QtQuick/Templates
    QtQuick/Layouts QtQuick/Shapes)
find_program(KESTU_OBJDUMP x86_64-w64-mingw32-objdump REQUIRED)
find_program(KESTU_STRIP x86_64-w64-mingw32-strip REQUIRED)
add_custom_command(OUTPUT ${deploy_dir}/Kestu.Tarnwick.exe
    COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:Kestu.Tarnwick> -DOUT=${deploy_dir}
        -DQT_ROOT=${KESTU_WINDOWS_KIT}/qt
        "-DSEARCH=${KESTU_WINDOWS_KIT}/qt/bin;${KESTU_WINDOWS_KIT}/deps/bin;${KESTU_MINGW_RUNTIME_DIR};${KESTU_MINGW_THREADS_DIR}"
        "-DPLUGINS=${deploy_plugins}" "-DQML_MODULES=${deploy_qml_modules}"
        -DOBJDUMP=${KESTU_OBJDUMP} -DSTRIP=${KESTU_STRIP} -P ${PROJECT_SOURCE_DIR}/cmake/KestuWindowsDeploy.cmake
    DEPENDS Kestu.Tarnwick ${PROJECT_SOURCE_DIR}/cmake/KestuWindowsDeploy.cmake
    COMMENT "Deploying Kestu.Tarnwick.exe with what it loads" VERBATIM)
add_custom_target(Kestu.Tarnwick.Deploy DEPENDS ${deploy_dir}/Kestu.Tarnwick.exe)

install(DIRECTORY ${deploy_dir}/ DESTINATION .)
