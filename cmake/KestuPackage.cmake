# `make package`: the Debian package kestu-tarnwick_<version>_<arch>.deb of what `cmake --install`
# puts in place. Its shared-library dependencies are computed from the binary by dpkg-shlibdeps;
# the QML modules the program imports at run time on Linux are not linked libraries, so they are
# listed here (not the macOS-only native menu's Qt.labs.platform, which would bring Qt Widgets).
# Recommended: Qt's own translations (the stock controls' texts) and the desktop's opener of web
# addresses, without which opening the documentation reports that nothing can open it.
set(CPACK_PACKAGE_NAME kestu-tarnwick)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Kestu)
set(CPACK_PACKAGE_CONTACT "Kestu <support@kestu.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "overview of Kestu's desktop applications")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Kestu.Tarnwick lists three of Kestu's desktop applications, each with its"
    "name, a one-sentence description and an icon. It switches between a light"
    "and a dark appearance, remembers the choice per user, checks once per start"
    "whether a newer version is available and opens the online documentation.")
if(WIN32)
    include(KestuNsis)
    include(CPack)
    return()
endif()
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${DOCUMENTATION_SITE_BASE_ADDRESS}/kestu-tarnwick")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qml6-module-qtqml, qml6-module-qtqml-models, qml6-module-qtqml-workerscript, \
qml6-module-qtquick, qml6-module-qtquick-controls, qml6-module-qtquick-templates, \
qml6-module-qtquick-layouts, qml6-module-qtquick-window, qml6-module-qtquick-shapes")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Directories the package shares with the system keep the system's permissions.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
