# Installing on this system: `cmake --install BUILD --prefix DIR` puts the
# three programs and the launcher `zanbora` in DIR/bin, the desktop entry in
# DIR/share/applications and the icon in DIR/share/icons.
include(GNUInstallDirs)

# The icon is drawn by the program's own renderer at build time.
add_executable(zbr-icon ${CMAKE_SOURCE_DIR}/packaging/icon_main.cpp)
target_link_libraries(zbr-icon PRIVATE zbr_host_script zbr_program)
set(ZBR_ICON_FILE ${CMAKE_BINARY_DIR}/packaging/zanbora.png)
add_custom_command(OUTPUT ${ZBR_ICON_FILE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
  COMMAND zbr-icon 128 ${ZBR_ICON_FILE}
  DEPENDS zbr-icon
  COMMENT "Drawing the icon"
  VERBATIM)
add_custom_target(zbr_icon ALL DEPENDS ${ZBR_ICON_FILE})

install(TARGETS tzbr2 tzbr2-install tzbr2-play RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# tzbr2 keeps its files in the folder it starts in; the launcher starts it in
# the user's data folder, as run.sh does.
install(PROGRAMS ${CMAKE_SOURCE_DIR}/packaging/zanbora.sh
  DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME zanbora)
install(FILES ${ZBR_ICON_FILE}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps)

# The desktop entry names the launcher by its absolute path, which is only
# known once the prefix is: it is written when installing.
set(ZBR_DESKTOP_FILE ${CMAKE_BINARY_DIR}/packaging/zanbora.desktop)
install(CODE "
  set(zbr_bindir \"${CMAKE_INSTALL_BINDIR}\")
  if(NOT IS_ABSOLUTE \"\${zbr_bindir}\")
    set(zbr_bindir \"\${CMAKE_INSTALL_PREFIX}/\${zbr_bindir}\")
  endif()
  include(\"${CMAKE_SOURCE_DIR}/packaging/DesktopEntry.cmake\")
  zbr_write_desktop_entry(\"${CMAKE_SOURCE_DIR}/packaging/zanbora.desktop.in\"
    \"\${zbr_bindir}/zanbora\" \"${ZBR_DESKTOP_FILE}\")
")
install(FILES ${ZBR_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
