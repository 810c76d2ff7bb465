# Velmora as an installed desktop program, and its Debian package (cpack -G DEB).
include(GNUInstallDirs)

set(VELMORA_APP_ID io.github.velmora.Velmora)
set(desktop ${PROJECT_SOURCE_DIR}/data/desktop)

install(TARGETS Velmora velmora-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The menu entry starts Velmora in the user's data folder, seeded with the sample lists.
install(PROGRAMS ${desktop}/velmora-launcher DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${desktop}/${VELMORA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${desktop}/${VELMORA_APP_ID}.metainfo.xml ${PROJECT_BINARY_DIR}/${VELMORA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${VELMORA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN ITEMS 16 22 24 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/src/ui/pictures/velmora-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${VELMORA_APP_ID}.png)
endforeach()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/samples/ DESTINATION ${CMAKE_INSTALL_DATADIR}/velmora
        FILES_MATCHING PATTERN "*.txt")

set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "Velmora")
set(CPACK_PACKAGE_CONTACT "Velmora <${VELMORA_AUTHOR_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "See which artists lived at the same time")
set(CPACK_PACKAGE_DESCRIPTION "Velmora shows which authors, poets, playwrights, musicians, painters and \
photographers lived at the same time as a chosen artist, or were alive in a chosen year. It keeps the \
artists in plain text files and comes with a few hundred well-known ones.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON) # the Qt libraries the binaries link, as dpkg-shlibdeps finds them
# Qt loads its platform plugins at run time, where dpkg-shlibdeps cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, fonts-urw-base35")
set(CPACK_STRIP_FILES ON)
include(CPack)
