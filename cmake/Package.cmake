# `make package`: one Debian package of the whole solution. The wizards start and find the host
# beside themselves, dvnctl launches the add-ons beside itself, and all of them share the help
# books, samples, icons and MIME types, so the programs are only useful together.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME drawvane)
set(CPACK_PACKAGE_VENDOR "The Drawvane developers")
set(CPACK_PACKAGE_CONTACT "Drawvane developers <dev@drawvane.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Diagramming host with chart-shape and property wizards")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Drawvane is a diagramming host whose shape formulas compute, with a desktop window, an\n\
automation service on the D-Bus session bus and the dvnctl command line. Stackwell turns\n\
selected shapes into stackable and extendable chart shapes; Rowkeeper edits the custom\n\
properties of master shapes.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded as plugins, which the binaries do not name: the wizards' SVG pictures.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
# The host's bus service needs a session bus; the wizards open help pages in a browser; the
# example script calls gdbus; Wayland sessions want Qt's Wayland plugin.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "dbus-user-session | dbus-x11, xdg-utils, libglib2.0-bin, qt6-wayland")
set(CPACK_STRIP_FILES ON)
include(CPack)
