cmake_minimum_required(VERSION 3.25)
# Fills a deploy folder with a Windows executable and exactly what it loads: the Qt plugins and
# QML modules named, and every DLL that these or the executable import, found in the search
# folders (the DLLs Windows itself provides are not there, so they are left out). Qt finds the
# plugins and QML modules beside its own DLL (plugins/, qml/). Debugging sections are stripped.
# PLUGINS are paths under QT_ROOT; a QML module whose backing DLL the program links needs only its
# qmldir (its plugin is optional and never loaded).
#   cmake -DEXE=… -DOUT=… -DQT_ROOT=… -DSEARCH="dir;…" -DPLUGINS="plugins/platforms/qwindows.dll;…"
#         -DQML_MODULES="QtQuick;QtQuick/Controls;…" -DOBJDUMP=… -DSTRIP=… -P KestuWindowsDeploy.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})

set(binaries)
file(COPY ${EXE} DESTINATION ${OUT})
get_filename_component(exe_name ${EXE} NAME)
list(APPEND binaries ${OUT}/${exe_name})

foreach(plugin IN LISTS PLUGINS)
    get_filename_component(plugin_dir ${plugin} DIRECTORY)
    file(COPY ${QT_ROOT}/${plugin} DESTINATION ${OUT}/${plugin_dir})
    list(APPEND binaries ${OUT}/${plugin})
endforeach()

# The modules' QML files are compiled into their DLLs: the qmldir is all that lies beside them.
foreach(module IN LISTS QML_MODULES)
    file(COPY ${QT_ROOT}/qml/${module}/qmldir DESTINATION ${OUT}/qml/${module})
endforeach()

# Follows the imports of every binary, breadth first.
set(deployed)
while(binaries)
    list(POP_FRONT binaries binary)
    execute_process(COMMAND ${STRIP} --strip-debug ${binary} COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${OBJDUMP} -p ${binary} OUTPUT_VARIABLE dump COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${dump}")
    foreach(import IN LISTS imports)
        string(REPLACE "DLL Name: " "" dll "${import}")
        string(TOLOWER "${dll}" key)
        if(key IN_LIST deployed)
            continue()
        endif()
        list(APPEND deployed ${key})
        foreach(dir IN LISTS SEARCH)
            if(EXISTS ${dir}/${dll})
                file(COPY ${dir}/${dll} DESTINATION ${OUT})
                list(APPEND binaries ${OUT}/${dll})
                break()
            endif()
        endforeach()
    endforeach()
endwhile()
