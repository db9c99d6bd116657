# The Debian package (cpack -G DEB in the build folder): the program and a read-only copy of the
# delivered data under /usr/lib/quorix, the quorix and quorix-setup commands, the menu entry,
# the icon, the manual pages and the package documents.
set(quorix_lib lib/quorix)
set(packaging ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS Quorix RUNTIME DESTINATION ${quorix_lib}/DataFile)
install(FILES ${CMAKE_BINARY_DIR}/DataFile/fref.db ${CMAKE_BINARY_DIR}/DataFile/quorix.png
        DESTINATION ${quorix_lib}/DataFile)
install(DIRECTORY ${CMAKE_BINARY_DIR}/DataFile/modele DESTINATION ${quorix_lib}/DataFile)
install(TARGETS QuorixSetup RUNTIME DESTINATION ${quorix_lib})
install(PROGRAMS ${packaging}/quorix ${packaging}/quorix-setup DESTINATION bin)
install(FILES ${packaging}/quorix.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/pictures/icon.png
        DESTINATION share/icons/hicolor/64x64/apps RENAME quorix.png)

# Debian wants the manual pages and the changelog compressed, reproducibly (gzip -n).
configure_file(${packaging}/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
set(compressed)
foreach(source ${packaging}/quorix.1 ${packaging}/quorix-setup.1
               ${CMAKE_BINARY_DIR}/packaging/changelog)
  get_filename_component(name ${source} NAME)
  set(target ${CMAKE_BINARY_DIR}/packaging/${name}.gz)
  add_custom_command(OUTPUT ${target}
    COMMAND gzip -9nc ${source} > ${target}
    DEPENDS ${source})
  list(APPEND compressed ${target})
endforeach()
add_custom_target(package-documents ALL DEPENDS ${compressed})
install(FILES ${CMAKE_BINARY_DIR}/packaging/quorix.1.gz ${CMAKE_BINARY_DIR}/packaging/quorix-setup.1.gz
        DESTINATION share/man/man1)
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz ${packaging}/copyright
        DESTINATION share/doc/quorix)

set(CPACK_PACKAGE_NAME quorix)
set(CPACK_PACKAGE_VENDOR "Quorix developers")
set(CPACK_PACKAGE_CONTACT "Quorix developers <quorix@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "payroll for small and medium employers (Algerian rules)")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Quorix is a single-user desktop payroll program with a French user interface\n"
    "and the rules of the Algerian payroll: pay rubrics, social security, the IRG\n"
    "scale, payslips, monthly statements and the annual salary declaration (DAS).\n"
    "The quorix command starts it in the user's data folder, made from the\n"
    "delivered data on first start; quorix-setup installs it into a chosen folder.")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The X11 platform plugin is a package of its own; the fonts stand in for the report fonts;
# Qt's own buttons (Oui/Non) and dialogs speak French with its translations.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, fonts-dejavu-core, fonts-texgyre, qt6-translations-l10n")
include(CPack)
