# The Windows installer (`cpack -G NSIS`, Debian's nsis): a per-user installation without
# administrator rights into %LOCALAPPDATA%\Programs\Kestu.Tarnwick, a Start-menu shortcut and an
# entry in the user's installed-programs list; /S installs and uninstalls silently. Uninstalling
# removes what was installed, so the preference file in the data folder stays.
set(CPACK_GENERATOR NSIS)
set(CPACK_PACKAGE_FILE_NAME Kestu.Tarnwick-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Kestu.Tarnwick)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Kestu.Tarnwick)
set(CPACK_PACKAGE_EXECUTABLES Kestu.Tarnwick Kestu.Tarnwick)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_PACKAGE_NAME Kestu.Tarnwick)
set(CPACK_NSIS_DISPLAY_NAME Kestu.Tarnwick)
set(CPACK_NSIS_INSTALL_ROOT "$LOCALAPPDATA\\\\Programs")
set(CPACK_NSIS_INSTALLED_ICON_NAME Kestu.Tarnwick.exe)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/Kestu.Tarnwick/Assets/Icons/kestu.tarnwick.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/Kestu.Tarnwick/Assets/Icons/kestu.tarnwick.ico)
set(CPACK_NSIS_URL_INFO_ABOUT "${DOCUMENTATION_SITE_BASE_ADDRESS}/kestu-tarnwick")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)

# CMake's installer script is a 32-bit program that asks for administrator rights and, given them,
# installs for all users: the same script as a 64-bit program, asking for none and always
# installing for the current user.
file(READ ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in nsis_template)
string(REPLACE "RequestExecutionLevel admin" "RequestExecutionLevel user\n  Target amd64-unicode"
    nsis_template "${nsis_template}")
string(REPLACE "SetShellVarContext all" "SetShellVarContext current" nsis_template
    "${nsis_template}")
file(WRITE ${PROJECT_BINARY_DIR}/cpack-nsis/NSIS.template.in "${nsis_template}")
set(CPACK_MODULE_PATH ${PROJECT_BINARY_DIR}/cpack-nsis)
