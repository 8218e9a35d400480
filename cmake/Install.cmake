# What `cmake --install` puts where, and the Debian package made from it.

install(TARGETS zorek zorek-admin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Run by the programs to read older installations' Jet files, never by a person.
install(TARGETS zorek-jet-reader RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/zorek)

set(ZOREK_APP_ID org.zorek.Zorek)
install(FILES data/linux/${ZOREK_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(data/linux/${ZOREK_APP_ID}.metainfo.xml
  ${CMAKE_BINARY_DIR}/data/${ZOREK_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/data/${ZOREK_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES data/linux/${ZOREK_APP_ID}.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The PNG icons are drawn by the program's own picture code.
add_executable(zorek-icons tools/icons/main.cpp)
target_link_libraries(zorek-icons PRIVATE zorek_shell zorek_warnings)
set(ZOREK_ICON_DIR ${CMAKE_BINARY_DIR}/data/icons)
add_custom_command(OUTPUT ${ZOREK_ICON_DIR}/256x256/apps/${ZOREK_APP_ID}.png
  COMMAND zorek-icons ${ZOREK_ICON_DIR}
  DEPENDS zorek-icons
  COMMENT "Drawing the program's icons")
add_custom_target(zorek-icon-files ALL DEPENDS ${ZOREK_ICON_DIR}/256x256/apps/${ZOREK_APP_ID}.png)
install(DIRECTORY ${ZOREK_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# Manual pages and the package's changelog go in compressed as Debian's policy
# asks: gzip -9n, no name or time stamp inside, so the package builds alike.
find_program(ZOREK_GZIP gzip REQUIRED)
function(zorek_compressed source compressed)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${ZOREK_GZIP} -9n -c ${source} > ${compressed}
    DEPENDS ${source}
    VERBATIM)
endfunction()
set(ZOREK_COMPRESSED_FILES)
foreach(page zorek zorek-admin)
  configure_file(data/man/${page}.1 ${CMAKE_BINARY_DIR}/data/man/${page}.1 @ONLY)
  zorek_compressed(${CMAKE_BINARY_DIR}/data/man/${page}.1 ${CMAKE_BINARY_DIR}/data/man/${page}.1.gz)
  list(APPEND ZOREK_COMPRESSED_FILES ${CMAKE_BINARY_DIR}/data/man/${page}.1.gz)
  install(FILES ${CMAKE_BINARY_DIR}/data/man/${page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
configure_file(data/debian/changelog ${CMAKE_BINARY_DIR}/data/changelog.Debian @ONLY)
zorek_compressed(${CMAKE_BINARY_DIR}/data/changelog.Debian ${CMAKE_BINARY_DIR}/data/changelog.Debian.gz)
list(APPEND ZOREK_COMPRESSED_FILES ${CMAKE_BINARY_DIR}/data/changelog.Debian.gz)
add_custom_target(zorek-compressed-files ALL DEPENDS ${ZOREK_COMPRESSED_FILES})
install(FILES ${CMAKE_BINARY_DIR}/data/changelog.Debian.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The machine-readable copyright file Debian asks of every package.
install(FILES data/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The license is in the copyright file, as Debian keeps it.
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The guides the README links, beside it as its links expect.
install(FILES docs/administration.md docs/development.md DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)
# "&Info Upto" is the menu's own caption, spelt as the operator knows it.
install(FILES data/debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
  RENAME zorek)
install(FILES data/demo/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME CREDITS-cricsheet.md)

set(CPACK_PACKAGE_NAME zorek)
set(CPACK_PACKAGE_VENDOR "The ZOREK developers")
set(CPACK_PACKAGE_CONTACT "The ZOREK developers <zorek@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Record of One Day International cricket matches and players")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://zorek.example.org")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The package's own revision of the program's version, as in its changelog.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
# Installed programs carry no debugging symbols, stripped as Debian strips them.
set(CPACK_STRIP_FILES ON)
set(CMAKE_STRIP ${CMAKE_SOURCE_DIR}/cmake/debian-strip CACHE FILEPATH
  "strips as Debian's dh_strip does" FORCE)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The libraries the programs link, found by dpkg-shlibdeps; the window system
# plugins of Qt, and xdg-utils, which opens the pages.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "xdg-utils, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "ZOREK keeps the record of One Day International cricket matches and their\nplayers in one password-protected database file, with searches that end in\npages to save or print, and an import of Cricsheet's ball-by-ball data.")
include(CPack)
