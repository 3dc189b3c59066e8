# The programs look for their data at ../share/cinderfront, so an installed game can be moved as a whole.
install(TARGETS cinderfront cinderfront-server DESTINATION bin)
install(DIRECTORY content DESTINATION share/cinderfront PATTERN sounds EXCLUDE)
install(DIRECTORY ${CINDERFRONT_DATA_DIR}/sounds DESTINATION share/cinderfront FILES_MATCHING PATTERN *.wav)
install(FILES packaging/cinderfront.desktop DESTINATION share/applications)
install(FILES packaging/cinderfront.svg DESTINATION share/icons/hicolor/scalable/apps)
