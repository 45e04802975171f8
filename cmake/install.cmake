# `cmake --install build/release` gives a game that runs from any directory: it finds its assets from its own path.

install(TARGETS pumo DESTINATION bin)
install(DIRECTORY "${PROJECT_BINARY_DIR}/assets" DESTINATION share/pumo PATTERN ".*" EXCLUDE)
install(FILES "${PROJECT_SOURCE_DIR}/cmake/pumo.desktop" DESTINATION share/applications)
install(FILES "${PROJECT_BINARY_DIR}/assets/app_icon.png" DESTINATION share/icons/hicolor/256x256/apps RENAME pumo.png)
