# The Debian package:  cd build && cpack -G DEB   (scripts/package.sh)
# gives trz_<version>_<arch>.deb, stripped, installing under /usr, with its run-time
# dependencies worked out by dpkg-shlibdeps (dpkg-dev).
set(CPACK_PACKAGE_NAME trz)
set(CPACK_PACKAGE_VENDOR "The TRZ developers")
set(CPACK_PACKAGE_CONTACT "${TRZ_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "composes the schedule of a round-robin competition")
# One string, lines of at most 72 columns: a list of strings would be joined with semicolons,
# and the text's own semicolon must stay.
set(CPACK_PACKAGE_DESCRIPTION "\
TRZ draws the teams of a round-robin competition and builds the tours by
the circle method, with a bye for an odd number of teams, in one or two
rounds. The desktop program edits the team list in a grid, takes names
pasted from a spreadsheet or dropped as text files, prints the schedule
and exports it as PDF, iCalendar, CSV and JSON. It saves the listing as
text and the schedule as an HTML page; trz-cli makes the same schedules
and exports from scripts.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TRZ_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The offscreen and X11 platform plugins and the fonts the window draws with.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core | fonts-liberation")
# Qt's own dialogs speak Russian with these; without them they fall back to English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

include(CPack)
