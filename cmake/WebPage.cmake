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

# The baseline of the browser benchmarks (tests/web/bench.mjs): a bare SDL2 program from bench/web,
# built the same way, in ${CMAKE_BINARY_DIR}/bench.
add_executable(lk_web_baseline ${PROJECT_SOURCE_DIR}/bench/web/BareSdl.cpp)
target_link_libraries(lk_web_baseline PRIVATE SDL2::SDL2 lk_warnings)
set_target_properties(lk_web_baseline PROPERTIES OUTPUT_NAME bare-sdl SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
target_link_options(lk_web_baseline PRIVATE -sENVIRONMENT=web
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_BINARY_DIR}/runtime-helpers.json")
add_custom_command(TARGET lk_web_baseline POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/bench/web/bare-sdl.html ${CMAKE_BINARY_DIR}/bench/index.html
  VERBATIM)
add_dependencies(lk_web_site lk_web_baseline)
