# The Debian package, made by CPack from the install rules: `cpack -G DEB` in a
# release build (scripts/package does it all).
set(ZORBIT_PACKAGE_NAME zorbit-tools CACHE STRING "Name of the Debian package")
set(ZORBIT_PACKAGE_MAINTAINER "Zorbit tool suite developers <zorbit-tools@zorbitfe.org>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${ZORBIT_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zorbit tool suite developers")
set(CPACK_PACKAGE_CONTACT ${ZORBIT_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tools that prepare the files of the Zorbit arcade-cabinet front end")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "The configuration manager, layout editor, LED manager, menu tree wizard and
plug'n play module manager of the Zorbit arcade-cabinet front end, with
zorbitctl for batch work and a demo cabinet. The udev rule lets the user at
the seat drive LED-Wiz boards without root.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Not "games": the suite sets a front end up and holds no game itself.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "")
# The libraries the programs link, as Debian names them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The platform plugins: the tools need a display server's, zorbitctl's layout
# drawing Qt's offscreen one; both are in this package.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_LIST_DIR}/debian/postinst ${CMAKE_CURRENT_LIST_DIR}/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
