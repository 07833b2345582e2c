# Where `cmake --install` puts the game, and the .deb that CPack makes of it. The binary finds its assets
# relative to its own folder (share/tavirelle beside bin/), so the installed tree can live under any prefix.
install(TARGETS tavirelle RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tavirelle
  PATTERN "README.md" EXCLUDE)
install(FILES packaging/tavirelle.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(packaging/tavirelle.metainfo.xml.in ${CMAKE_CURRENT_BINARY_DIR}/generated/tavirelle.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/generated/tavirelle.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY packaging/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
configure_file(packaging/tavirelle.6.in ${CMAKE_CURRENT_BINARY_DIR}/generated/tavirelle.6 @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/generated/tavirelle.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "tavirelle")
set(CPACK_PACKAGE_VENDOR "The Tavirelle developers")
set(CPACK_PACKAGE_CONTACT "The Tavirelle developers <tavirelle@example.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "makeover and dress-up game")
set(CPACK_PACKAGE_DESCRIPTION "Paint makeup on five dolls with a brush, dress each one from a wardrobe, photograph her, and save the show page of all five as a picture.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "tavirelle")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# The libraries the binary links come from dpkg-shlibdeps; SDL_mixer, which it opens when sound starts, and
# the font that its text is drawn in are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-mixer-2.0-0, fonts-dejavu-core")
# Links open through xdg-open; saving asks zenity or kdialog for a file name.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, zenity | kdialog")
include(CPack)
