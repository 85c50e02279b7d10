# Project files the desktop knows: the MIME type application/x-zantrel-project
# (*.zantrel) for shared-mime-info, and its icon, the program's own, in the
# hicolor theme's mimetypes folders (the PNGs are those rendered for the
# program's icon). The desktop entry names the type (MimeType=) and takes the
# file (%f), so that a double-click opens the window with the project.
set(ZANTREL_PROJECT_MIME_ICON application-x-zantrel-project)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/${ZANTREL_APP_ID}.mime.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${ZANTREL_APP_ID}.xml COMPONENT Runtime)
install(FILES ${ZANTREL_ICON_SOURCE}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes
  RENAME ${ZANTREL_PROJECT_MIME_ICON}.svg COMPONENT Runtime)
foreach(size IN LISTS ZANTREL_ICON_SIZES)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/${ZANTREL_APP_ID}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/mimetypes
    RENAME ${ZANTREL_PROJECT_MIME_ICON}.png COMPONENT Runtime)
endforeach()
