# `cmake --install` and the Debian package: the executable, its asset tree,
# and what a desktop needs to offer it (entry, icons, AppStream metainfo).
set(CB_APP_ID org.chalkboard.Chalkboard)
# Installing and packaging take what is built; they do not build the tests first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

install(TARGETS chalkboard RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The icons are drawn into the asset tree but belong where desktops look for them.
install(DIRECTORY ${CB_ASSET_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/chalkboard/assets
  PATTERN icons EXCLUDE)
install(DIRECTORY ${CB_ASSET_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${CB_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${CB_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME chalkboard)
set(CPACK_PACKAGE_VENDOR "Chalkboard")
set(CPACK_PACKAGE_CONTACT "Chalkboard developers <developers@chalkboard.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Learning app for young children: letters, numbers and play in a drawn classroom")
set(CPACK_PACKAGE_DESCRIPTION "Young children move through a drawn classroom: 26 letter and 10 number scenes that show, speak and trace their glyphs, each with a small game; a tracing notebook, a name screen, a colouring book, a music room and farm-animal puzzles.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# Runtime libraries from what the executable links (never the build tools).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
