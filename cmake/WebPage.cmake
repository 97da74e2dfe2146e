# The web game's site folder, ${CMAKE_BINARY_DIR}/site: the game (little-kitchen.js, .wasm, .data),
# the page's files from web/, the icons drawn from packaging/little-kitchen.svg, and the service
# worker, whose version is a hash of every other file so a new build replaces the offline copy.
set(LK_WEB_SITE_DIR ${CMAKE_BINARY_DIR}/site)
set_target_properties(little-kitchen PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${LK_WEB_SITE_DIR})
file(GLOB _lk_web_page_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/*)
add_custom_target(lk_web_site ALL
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}/web -DSITE=${LK_WEB_SITE_DIR}
          -DICON=${PROJECT_SOURCE_DIR}/packaging/little-kitchen.svg -DRSVG=${LK_RSVG_CONVERT}
          -P ${PROJECT_SOURCE_DIR}/cmake/WebSite.cmake
  DEPENDS ${_lk_web_page_files} ${PROJECT_SOURCE_DIR}/cmake/WebSite.cmake ${PROJECT_SOURCE_DIR}/packaging/little-kitchen.svg
  COMMENT "Making the web game's site folder" VERBATIM)
add_dependencies(lk_web_site little-kitchen)
