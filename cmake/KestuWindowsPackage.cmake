# The Windows program's deploy folder (target Kestu.Tarnwick.Deploy: ${deploy_dir}) and its
# per-user NSIS installer (`cpack -G NSIS`). Included by Kestu.Tarnwick/CMakeLists.txt.
set(deploy_dir ${PROJECT_BINARY_DIR}/deploy)
# What the program loads at run time besides the DLLs it imports: the Windows platform, the
# Schannel TLS back end, the ICO reader (window icons) and the QML modules its files import.
set(deploy_plugins platforms/qwindows.dll tls/qschannelbackend.dll imageformats/qico.dll)
set(deploy_qml_modules QtQml QtQml/Models QtQml/WorkerScript QtQuick QtQuick/Controls
    QtQuick/Controls/Basic QtQuick/Controls/Basic/impl QtQuick/Controls/impl QtQuick/Templates
    QtQuick/Layouts QtQuick/Shapes Qt/labs/platform)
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
