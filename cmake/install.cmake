# `cmake --install build/release` gives a game that runs from any directory: it finds its assets from its own path.
# They go where games keep their data, apart from the player's folder (share/pumo), which one may delete to start over.

install(TARGETS pumo DESTINATION bin)
install(DIRECTORY "${PROJECT_BINARY_DIR}/assets" DESTINATION share/games/pumo PATTERN ".*" EXCLUDE)
install(FILES "${PROJECT_SOURCE_DIR}/cmake/pumo.desktop" DESTINATION share/applications)
install(FILES "${PROJECT_BINARY_DIR}/assets/app_icon.png" DESTINATION share/icons/hicolor/256x256/apps RENAME pumo.png)
