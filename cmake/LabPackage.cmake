# One Debian package for the suite: both programs with their desktop files. The library
# dependencies come from the binaries (dpkg-shlibdeps); the Qt plugins they load at run time
# (SVG icons, the X11 platform) are named by hand since no binary links them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME opticslab)
set(CPACK_PACKAGE_VENDOR Vexlab)
set(CPACK_PACKAGE_CONTACT "Vexlab <vexlab@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Optics laboratory programs: laser-diode test bench and radiation pattern")
set(CPACK_PACKAGE_DESCRIPTION
    "vex measures, plots and fits the characteristics of a laser diode (.ban documents);\n\
goniax records, plots and fits the radiation pattern of a light source (.dia documents).")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Only the Runtime component: the desktop caches are the system's triggers' business.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};Runtime;/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hicolor-icon-theme, shared-mime-info, desktop-file-utils")
include(CPack)
