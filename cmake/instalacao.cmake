# What `cmake --install` puts on a player's machine, and the Debian package (`cpack -G DEB`, scripts/pacote).
include(GNUInstallDirs)
set(kembra_id br.com.kembra.Kembra)
set(kembra_pacote ${PROJECT_SOURCE_DIR}/pacote)

# Windows: icon and version resource of each program (pacote/kembra.rc.in).
function(kembra_recurso_windows alvo descricao)
  if(WIN32)
    set(KEMBRA_RC_ARQUIVO ${alvo}.exe)
    set(KEMBRA_RC_DESCRICAO "${descricao}")
    set(KEMBRA_RC_ICONE ${kembra_pacote}/icones/kembra.ico)
    configure_file(${kembra_pacote}/kembra.rc.in ${CMAKE_BINARY_DIR}/${alvo}.rc @ONLY)
    target_sources(${alvo} PRIVATE ${CMAKE_BINARY_DIR}/${alvo}.rc)
  endif()
endfunction()
kembra_recurso_windows(kembra "KEMBRA - Gerador de fechamentos para loterias")
kembra_recurso_windows(kembra-cli "KEMBRA - linha de comando")

install(TARGETS kembra kembra-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The data the program ships, found at run time beside the program as ../share/kembra.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/kembra)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})

if(NOT WIN32)
  install(FILES ${kembra_pacote}/${kembra_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  configure_file(${kembra_pacote}/${kembra_id}.metainfo.xml.in ${CMAKE_BINARY_DIR}/${kembra_id}.metainfo.xml @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/${kembra_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${kembra_pacote}/icones/kembra.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          RENAME ${kembra_id}.svg)
  foreach(tamanho 16 24 32 48 64 128 256)
    install(FILES ${kembra_pacote}/icones/kembra-${tamanho}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${tamanho}x${tamanho}/apps RENAME ${kembra_id}.png)
  endforeach()
  # The manual page is the program's own help (not when cross-compiling: the program cannot run here).
  if(NOT CMAKE_CROSSCOMPILING)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/kembra-cli.1
                       COMMAND ${CMAKE_COMMAND} -DCLI=$<TARGET_FILE:kembra-cli> -DSAIDA=${CMAKE_BINARY_DIR}/kembra-cli.1
                               -DVERSAO=${PROJECT_VERSION} -P ${PROJECT_SOURCE_DIR}/cmake/manual.cmake
                       DEPENDS kembra-cli ${PROJECT_SOURCE_DIR}/cmake/manual.cmake VERBATIM)
    add_custom_target(kembra_manual ALL DEPENDS ${CMAKE_BINARY_DIR}/kembra-cli.1)
    install(FILES ${CMAKE_BINARY_DIR}/kembra-cli.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
  install(FILES ${kembra_pacote}/kembra-cli.bash-completion DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
          RENAME kembra-cli)
endif()

set(CPACK_PACKAGE_NAME kembra)
set(CPACK_PACKAGE_VENDOR "KEMBRA")
set(CPACK_PACKAGE_CONTACT "KEMBRA <contato@kembra.com.br>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Gerador de fechamentos para loterias brasileiras")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "KEMBRA builds lottery closures (wheels) with a stated guarantee for the Brazilian games, with a matrix\n"
       "library, a filter language, conference against downloaded results, statistics and slip printing.\n"
       "Includes the command-line tool kembra-cli. License: GPL-3.0-or-later.")
set(CPACK_PACKAGE_HOMEPAGE_URL "http://www.kembra.com.br")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_INSTALL_DIRECTORY KEMBRA)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the programs link (Qt 6, libarchive, the C++ runtime) as dpkg-shlibdeps finds them; the
# Qt platform plugin and the fonts the slips are drawn with are not linked, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-crosextra-carlito, qt6-svg-plugins")
# Windows: a per-user installer (docs/windows.md).
set(CPACK_NSIS_PACKAGE_NAME KEMBRA)
set(CPACK_NSIS_DISPLAY_NAME "KEMBRA ${PROJECT_VERSION}")
set(CPACK_NSIS_MUI_ICON ${kembra_pacote}/icones/kembra.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME bin/kembra.exe)
set(CPACK_NSIS_CREATE_ICONS_EXTRA "CreateShortCut '$SMPROGRAMS\\\\$STARTMENU_FOLDER\\\\KEMBRA.lnk' '$INSTDIR\\\\bin\\\\kembra.exe'")
set(CPACK_NSIS_DELETE_ICONS_EXTRA "Delete '$SMPROGRAMS\\\\$START_MENU\\\\KEMBRA.lnk'")
include(CPack)
