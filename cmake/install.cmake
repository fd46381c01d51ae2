# Where `cmake --install` puts the game on a Linux desktop: the program in bin/, its content in
# share/hair-salon/ (found from the program's own folder at run time), the desktop entry, the
# icon theme's pictures and the AppStream metainfo.
include(GNUInstallDirs)

set(SALON_APP_ID "org.hairsalon.HairSalon")

install(TARGETS hair_salon RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The generator's manifest and its half-written temporaries are build bookkeeping; the icon
# pictures go to the icon theme instead.
install(DIRECTORY "${SALON_CONTENT_DIR}/"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/hair-salon
        PATTERN "_*" EXCLUDE
        PATTERN "*.tmp" EXCLUDE
        PATTERN "*.part" EXCLUDE
        PATTERN "AppIcon" EXCLUDE)

install(FILES "${PROJECT_SOURCE_DIR}/packaging/linux/${SALON_APP_ID}.desktop"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${PROJECT_SOURCE_DIR}/packaging/linux/${SALON_APP_ID}.metainfo.xml"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

install(FILES "${SALON_CONTENT_DIR}/AppIcon/hair-salon.svg"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${SALON_APP_ID}.svg)
foreach(size 16 24 32 48 64 128 256 512)
  install(FILES "${SALON_CONTENT_DIR}/AppIcon/${size}.png"
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${SALON_APP_ID}.png)
endforeach()
