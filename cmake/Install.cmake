# SPDX-License-Identifier: GPL-3.0-or-later
# Velmora as an installed desktop program, and its Debian package (cpack -G DEB).
include(GNUInstallDirs)

set(desktop ${PROJECT_SOURCE_DIR}/data/desktop)
set(VELMORA_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/velmora)

install(TARGETS Velmora velmora-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# velmora-cli runs it for `chart`; nobody else does.
install(TARGETS velmora-chart RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/velmora)
# The compiler's identification in .comment is of no use in an installed program (dh_strip drops it too).
if(CMAKE_OBJCOPY)
    foreach(program IN ITEMS ${CMAKE_INSTALL_BINDIR}/Velmora ${CMAKE_INSTALL_BINDIR}/velmora-cli
                             ${CMAKE_INSTALL_LIBEXECDIR}/velmora/velmora-chart)
        install(CODE "execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${program}\" COMMAND_ERROR_IS_FATAL ANY)")
    endforeach()
endif()
# The menu entry starts Velmora in the user's data folder, seeded with the sample lists.
install(PROGRAMS ${desktop}/velmora-launcher DESTINATION ${CMAKE_INSTALL_BINDIR})
# The menu entry and the metainfo are named by the application id (cmake/Identity.cmake).
configure_file(${desktop}/velmora.desktop.in ${PROJECT_BINARY_DIR}/${VELMORA_APP_ID}.desktop @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${VELMORA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${desktop}/velmora.metainfo.xml.in ${PROJECT_BINARY_DIR}/${VELMORA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${VELMORA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS VELMORA_ICON_SIZES)
    install(FILES ${PROJECT_SOURCE_DIR}/src/ui/pictures/velmora-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${VELMORA_APP_ID}.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/src/ui/pictures/velmora.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${VELMORA_APP_ID}.svg)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/samples/ DESTINATION ${CMAKE_INSTALL_DATADIR}/velmora
        FILES_MATCHING PATTERN "*.txt")

# Shell completion for velmora-cli, where bash-completion and zsh look.
install(FILES ${PROJECT_SOURCE_DIR}/completions/velmora-cli.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME velmora-cli)
install(FILES ${PROJECT_SOURCE_DIR}/completions/_velmora-cli DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)

# Manual pages and the Debian changelog, compressed the way Debian wants: gzip -9n, no name or
# time stamp inside, so the package builds the same twice.
find_program(GZIP gzip REQUIRED)
set(compressed)
function(velmora_gzip source output)
    add_custom_command(OUTPUT ${output}.gz
                       COMMAND ${CMAKE_COMMAND} -E copy ${source} ${output}
                       COMMAND ${GZIP} -9nf ${output}
                       DEPENDS ${source} VERBATIM)
    set(compressed ${compressed} ${output}.gz PARENT_SCOPE)
endfunction()
foreach(page IN ITEMS Velmora velmora-cli velmora-launcher)
    configure_file(${PROJECT_SOURCE_DIR}/man/${page}.1.in ${PROJECT_BINARY_DIR}/man/${page}.1.in-version @ONLY)
    velmora_gzip(${PROJECT_BINARY_DIR}/man/${page}.1.in-version ${PROJECT_BINARY_DIR}/man/${page}.1)
    install(FILES ${PROJECT_BINARY_DIR}/man/${page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
# The package is built from this tree by the project itself, a native package in Debian's terms:
# its version has no Debian revision and its Debian changelog is changelog.gz.
velmora_gzip(${PROJECT_SOURCE_DIR}/packaging/debian/changelog ${PROJECT_BINARY_DIR}/debian/changelog)
add_custom_target(velmora_compressed_docs ALL DEPENDS ${compressed})

# The handbook as web pages, the same the window shows: the pages in handbook/, the pictures
# they link beside that folder, as in the source tree's docs/.
file(GLOB handbook_pages CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/handbook/*.html)
file(GLOB handbook_pictures CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/*.png)
install(FILES ${handbook_pages} DESTINATION ${VELMORA_DOCDIR}/handbook)
install(FILES ${handbook_pictures} DESTINATION ${VELMORA_DOCDIR})

configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/copyright.in ${PROJECT_BINARY_DIR}/debian/copyright @ONLY)
# Debian's layout: the copyright and changelog beside each other, and lintian's overrides.
install(FILES ${PROJECT_BINARY_DIR}/debian/copyright ${PROJECT_BINARY_DIR}/debian/changelog.gz
        DESTINATION ${VELMORA_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian/velmora DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides)

set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "Velmora")
set(CPACK_PACKAGE_CONTACT "Velmora <${VELMORA_AUTHOR_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "see which artists lived at the same time")
# Debian wraps the long description itself only when shown: lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION "Velmora shows which authors, poets, playwrights, musicians, painters
and photographers lived at the same time as a chosen artist, or were alive in
a chosen year. It keeps the artists in plain text files and comes with a few
hundred well-known ones.

The package holds the Velmora window, the velmora-cli command for terminals
and scripts, and the menu launcher, which starts Velmora in the user's data
folder.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://velmora.example.org/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON) # the Qt libraries the binaries link, as dpkg-shlibdeps finds them
# Qt loads its platform plugins at run time, where dpkg-shlibdeps cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Qt's own buttons and file dialogs speak German and French only with qt6-translations-l10n.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, fonts-urw-base35, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
include(CPack)
