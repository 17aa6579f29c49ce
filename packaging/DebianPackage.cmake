# The Debian package: `cpack -G DEB` in a release build folder makes
# quorvel_<version>_<architecture>.deb of everything `cmake --install` installs, with the
# files Debian asks of every package under /usr/share/doc/quorvel.

set(QUORVEL_PACKAGE_MAINTAINER "The Quorvel developers <developers@quorvel.invalid>"
    CACHE STRING "The Maintainer field of the Debian package: a name and a mail address")
# The first package of this version; a package of the same sources built again with a
# change of its own counts up.
set(QUORVEL_PACKAGE_RELEASE 1 CACHE STRING "The Debian revision of the package")
set(QUORVEL_DEBIAN_VERSION ${PROJECT_VERSION}-${QUORVEL_PACKAGE_RELEASE})

set(QUORVEL_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/quorvel)
install(FILES debian/copyright DESTINATION ${QUORVEL_DOCDIR})
configure_file(debian/changelog.in debian/changelog @ONLY)
quorvel_gzip(${CMAKE_CURRENT_BINARY_DIR}/debian/changelog
             ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.Debian.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.Debian.gz
        DESTINATION ${QUORVEL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quorvel developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "five in a row against the computer or a friend")
# One element a line, as the lines of the control file's description are kept short.
set(CPACK_PACKAGE_DESCRIPTION
    "Quorvel is the classic game of five in a row for the desktop. Two sides take"
    "turns placing X and O on the free cells of a table of up to 99 by 99 cells."
    "The first side with five of its symbols in an unbroken horizontal, vertical"
    "or diagonal row wins."
    ""
    "Play against the computer, in one of six behaviours, or against a friend at"
    "the same table. Choose the size of the table, its colours and the players'"
    "symbols, save a game and go on with it later. Statistics of the games against"
    "the computer are kept."
    ""
    "The computer player also plays in Gomocup managers as the brain quorvel-engine.")
list(JOIN CPACK_PACKAGE_DESCRIPTION "\n" CPACK_PACKAGE_DESCRIPTION)
set(CPACK_PACKAGE_CONTACT ${QUORVEL_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QUORVEL_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${QUORVEL_PACKAGE_RELEASE})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Depends from the libraries the programs link, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/debian/StagePackage.cmake)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
