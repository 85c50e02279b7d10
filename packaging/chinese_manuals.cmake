# The Chinese (zh_CN) manual pages, of the same content as the English ones:
# configured with the version and release date, compressed as Debian ships
# them, installed where man finds them for a Chinese locale.
function(zantrel_chinese_manual page)
  set(_plain ${CMAKE_CURRENT_BINARY_DIR}/zh_CN/${page})
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/man/zh_CN/${page}.in ${_plain} @ONLY)
  add_custom_command(OUTPUT ${_plain}.gz
    COMMAND gzip -9nfk ${_plain}
    DEPENDS ${_plain}
    COMMENT "Compressing zh_CN/${page}"
    VERBATIM)
  add_custom_target(zantrel_doc_zh_CN_${page} ALL DEPENDS ${_plain}.gz)
  install(FILES ${_plain}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/zh_CN/man1 COMPONENT Runtime)
endfunction()
