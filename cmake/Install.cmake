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
# The files debhelper installs from debian/ when the source package is built
# (dpkg-buildpackage passes -DZOREK_DEBIAN_FILES=OFF); a package made here by
# CPack gets the same ones from the same files. The package is native: its
# changelog is debian/changelog, as changelog.gz.
option(ZOREK_DEBIAN_FILES "Install the changelog, copyright and lintian overrides of debian/" ON)
if(ZOREK_DEBIAN_FILES)
  zorek_compressed(${CMAKE_SOURCE_DIR}/debian/changelog ${CMAKE_BINARY_DIR}/data/changelog.gz)
  list(APPEND ZOREK_COMPRESSED_FILES ${CMAKE_BINARY_DIR}/data/changelog.gz)
  install(FILES ${CMAKE_BINARY_DIR}/data/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
  # The machine-readable copyright file Debian asks of every package.
  install(FILES debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
  # "&Info Upto" is the menu's own caption, spelt as the operator knows it.
  install(FILES debian/zorek.lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME zorek)
endif()
add_custom_target(zorek-compressed-files ALL DEPENDS ${ZOREK_COMPRESSED_FILES})

# The user's documentation: the operator's guide, the administrator's commands
# it links (beside it as its links expect) and what each version brought. The
# developers' notes stay in the source. The licenses are in the copyright file,
# as Debian keeps them.
install(FILES README.md NEWS.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES docs/administration.md DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)
install(FILES data/demo/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME CREDITS-cricsheet.md)

set(CPACK_PACKAGE_NAME zorek)
set(CPACK_PACKAGE_VENDOR "The ZOREK developers")
set(CPACK_PACKAGE_CONTACT "The ZOREK developers <zorek@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Record of One Day International cricket matches and players")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A native package: the program's version is the package's, as in debian/changelog.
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
