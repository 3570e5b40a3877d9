include(GNUInstallDirs)

install(TARGETS ringcraft ringcraft-server)
# The programs look for their data in ../share/ringcraft.
file(REAL_PATH ${RINGCRAFT_DATA_DIR}/baked baked)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content DESTINATION share/ringcraft)
install(DIRECTORY ${baked}/ DESTINATION share/ringcraft/baked)
install(FILES packaging/ringcraft.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/ringcraft.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES README.md CREDITS.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/ringcraft)
