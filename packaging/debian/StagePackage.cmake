# Run by CPack on the files staged for the Debian package, for what only the package holds.
set(stage "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr")

# Debian keeps the programs of the section games in /usr/games; an installation with
# `cmake --install` keeps them in bin/ of its prefix.
file(GLOB programs "${stage}/bin/*")
if(NOT programs)
    message(FATAL_ERROR "no programs staged in ${stage}/bin")
endif()
file(MAKE_DIRECTORY "${stage}/games")
foreach(program IN LISTS programs)
    get_filename_component(name "${program}" NAME)
    file(RENAME "${program}" "${stage}/games/${name}")
endforeach()
file(REMOVE_RECURSE "${stage}/bin")
# /usr/games is not on every session's search path: the menu entry names the launcher there.
set(entry "${stage}/share/applications/org.quorvel.Quorvel.desktop")
file(READ "${entry}" text)
string(REPLACE "\nTryExec=quorvel-launcher\n" "\nTryExec=/usr/games/quorvel-launcher\n" text "${text}")
string(REPLACE "\nExec=quorvel-launcher " "\nExec=/usr/games/quorvel-launcher " text "${text}")
file(WRITE "${entry}" "${text}")

# The package is made by its developers for their users, not uploaded to Debian: there is
# no request for packaging in Debian's bug tracker for its first changelog entry to close.
file(WRITE "${stage}/share/lintian/overrides/quorvel"
     "quorvel: initial-upload-closes-no-bugs [usr/share/doc/quorvel/changelog.Debian.gz:1]\n")
