# windows_resources: the manifest, icon and version for an executable. The tests link it too, for the manifest's sake.
enable_language(RC)
find_program(ICOTOOL icotool REQUIRED)

set(pictures ${PROJECT_SOURCE_DIR}/editor/art/pictures)
set(icon ${PROJECT_BINARY_DIR}/program.ico)
add_custom_command(
    OUTPUT ${icon}
    COMMAND ${RSVG_CONVERT} --output icon16.png ${pictures}/app-small.svg
    COMMAND ${RSVG_CONVERT} --output icon32.png ${pictures}/app.svg
    COMMAND ${RSVG_CONVERT} --output icon48.png --width 48 ${pictures}/app.svg
    COMMAND ${RSVG_CONVERT} --output icon256.png --width 256 ${pictures}/app.svg
    COMMAND ${ICOTOOL} --create --output ${icon} icon16.png icon32.png icon48.png --raw icon256.png
    DEPENDS ${pictures}/app.svg ${pictures}/app-small.svg
    VERBATIM)

configure_file(${CMAKE_CURRENT_LIST_DIR}/program.rc.in program.rc @ONLY)
set_source_files_properties(${PROJECT_BINARY_DIR}/program.rc PROPERTIES
    OBJECT_DEPENDS "${icon};${CMAKE_CURRENT_LIST_DIR}/program.manifest")
add_library(windows_resources OBJECT ${PROJECT_BINARY_DIR}/program.rc)
target_link_libraries(ORQ2KDT PRIVATE windows_resources)
