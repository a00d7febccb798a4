# One Debian package for the suite, both programs with their desktop files, and its debug
# symbols beside it (opticslab-dbgsym). The library dependencies come from the binaries
# (dpkg-shlibdeps); what the programs load or use at run time without linking it is named by
# hand: the Qt plugins (SVG icons, the X11 platform), Qt's French texts (its file dialog is
# English without them), and the metric-compatible face the drawings are made with (Arial
# resolves to Liberation Sans).
set(LAB_PACKAGE_MAINTAINER "Vexlab <vexlab@vexlab.fr>" CACHE STRING
    "Maintainer of the Debian package, with an address that reaches someone")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME opticslab)
set(CPACK_PACKAGE_VENDOR Vexlab)
set(CPACK_PACKAGE_CONTACT "${LAB_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "laser diode test bench and radiation pattern programs")
# CPack puts the summary first and indents every line; an empty line becomes Debian's " .".
# Lines stay under 80 columns.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Two programs of an optics teaching laboratory, in French or English.

vex measures, plots and fits the characteristics of a laser diode
(.ban documents) from an A/D card and a Labmaster power meter.

goniax records, plots and fits the radiation pattern of a light source
(.dia documents) with a rotation stage, the A/D card or the power meter.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Only the Runtime component: the desktop caches are the system's triggers' business.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};Runtime;/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6svg6, qt6-qpa-plugins, qt6-translations-l10n, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hicolor-icon-theme, shared-mime-info, desktop-file-utils")
# The symbols are split off into the -dbgsym package, which strips the main one.
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
include(CPack)
