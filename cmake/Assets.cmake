# The built asset folder, ${LK_ASSETS_DIR} (= ${CMAKE_BINARY_DIR}/assets), which the game loads resources
# from by path (see tools/README.md for the rules):
#   assets/art/<path>.svg          -> <path>.png, rasterized by rsvg-convert at the SVG's own width and height
#   assets/art/<path>.sprite.json  -> <path>.sprite.json, the sprite's pixels-per-unit, pivot and border
#   assets/config/**, assets/locale/**, and every .json or .txt elsewhere under assets/ -> copied as they are
#   Comic Neue Bold (Debian's fonts-comic-neue) -> fonts/ComicNeue-Bold.otf
# assets/audio/ (sound recipes) and assets/required/ (the lists below) are inputs of tools, not resources.
# One rule per file, so a changed SVG rebuilds only its PNG. Target lk_assets builds them all and then
# checks that every resource named by a required list exists, failing the build when one is missing,
# and that every locale text exists in every language (tools/check_locale.py).
#
# lk_required_list(<file> [DEPENDS <targets>...]) adds a list made at build time (by a generator that
# reads the configuration or the content) to the check; DEPENDS names the targets that make it.
# lk_asset_maker(<targets>...) names targets that write further files into ${LK_ASSETS_DIR} (sounds made
# from recipes): lk_assets builds them, and checks only after them.
#
# LK_ASSETS_FROM names an asset folder that another build folder of this checkout has built. It is then
# used as it is: nothing is rasterized, copied or made here, and lk_assets only checks it. scripts/test
# hands the release build's folder to the sanitizer build this way, so the art is drawn once a run.

find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(LK_RSVG_CONVERT rsvg-convert REQUIRED)
set(LK_COMIC_NEUE_BOLD /usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf
    CACHE FILEPATH "Comic Neue Bold, the game's font (from Debian's fonts-comic-neue)")
if(NOT EXISTS ${LK_COMIC_NEUE_BOLD})
  message(FATAL_ERROR "The game's font is missing: ${LK_COMIC_NEUE_BOLD} (install fonts-comic-neue)")
endif()

set(LK_ASSETS_SOURCE_DIR ${PROJECT_SOURCE_DIR}/assets)
set(LK_TOOLS_DIR ${PROJECT_SOURCE_DIR}/tools)
set(_lk_asset_outputs)
set(LK_ASSETS_FROM "" CACHE PATH
    "An asset folder another build folder of this checkout built, used instead of building one here (empty: build one)")
if(LK_ASSETS_FROM)
  get_filename_component(LK_ASSETS_DIR ${LK_ASSETS_FROM} ABSOLUTE)
  if(NOT EXISTS ${LK_ASSETS_DIR}/config/game.json)
    message(FATAL_ERROR "LK_ASSETS_FROM=${LK_ASSETS_FROM} is not a built asset folder (no config/game.json in it); "
                        "build that folder's lk_assets first, or leave LK_ASSETS_FROM empty to build the assets here")
  endif()
  set(LK_ASSETS_BUILT OFF)
  message(STATUS "Assets: using ${LK_ASSETS_DIR} as it is")
else()
  set(LK_ASSETS_DIR ${CMAKE_BINARY_DIR}/assets)
  set(LK_ASSETS_BUILT ON)
endif()

if(LK_ASSETS_BUILT)
  file(GLOB_RECURSE _lk_svgs CONFIGURE_DEPENDS ${LK_ASSETS_SOURCE_DIR}/art/*.svg)
  foreach(svg IN LISTS _lk_svgs)
    file(RELATIVE_PATH rel ${LK_ASSETS_SOURCE_DIR}/art ${svg})
    string(REGEX REPLACE "\\.svg$" ".png" png ${LK_ASSETS_DIR}/${rel})
    # An SVG that draws another one (<image href="other.svg">, such as a small copy of a picture) is
    # rebuilt when that one changes.
    file(STRINGS ${svg} _lk_refs REGEX "href=\"[^\"#:]+\\.svg\"")
    set(_lk_deps)
    get_filename_component(_lk_dir ${svg} DIRECTORY)
    foreach(line IN LISTS _lk_refs)
      string(REGEX MATCH "href=\"([^\"#:]+\\.svg)\"" _lk_match "${line}")
      list(APPEND _lk_deps ${_lk_dir}/${CMAKE_MATCH_1})
    endforeach()
    add_custom_command(OUTPUT ${png}
      COMMAND ${Python3_EXECUTABLE} ${LK_TOOLS_DIR}/svg_to_png.py --rsvg ${LK_RSVG_CONVERT} ${svg} ${png}
      DEPENDS ${svg} ${_lk_deps} ${LK_TOOLS_DIR}/svg_to_png.py
      COMMENT "Rasterizing art/${rel}" VERBATIM)
    list(APPEND _lk_asset_outputs ${png})
  endforeach()

  # Copies: sprite sidecars from art/ (to the PNG's path), and the text assets outside art/.
  file(GLOB_RECURSE _lk_sidecars CONFIGURE_DEPENDS RELATIVE ${LK_ASSETS_SOURCE_DIR}
    ${LK_ASSETS_SOURCE_DIR}/art/*.sprite.json)
  file(GLOB_RECURSE _lk_texts CONFIGURE_DEPENDS RELATIVE ${LK_ASSETS_SOURCE_DIR}
    ${LK_ASSETS_SOURCE_DIR}/*.json ${LK_ASSETS_SOURCE_DIR}/*.txt
    ${LK_ASSETS_SOURCE_DIR}/config/* ${LK_ASSETS_SOURCE_DIR}/locale/*)
  list(FILTER _lk_texts EXCLUDE REGEX "^(art|audio|required)/")
  list(REMOVE_DUPLICATES _lk_texts)
  foreach(rel IN LISTS _lk_sidecars _lk_texts)
    string(REGEX REPLACE "^art/" "" built ${rel})
    add_custom_command(OUTPUT ${LK_ASSETS_DIR}/${built}
      COMMAND ${CMAKE_COMMAND} -E copy ${LK_ASSETS_SOURCE_DIR}/${rel} ${LK_ASSETS_DIR}/${built}
      DEPENDS ${LK_ASSETS_SOURCE_DIR}/${rel} COMMENT "Copying assets/${rel}" VERBATIM)
    list(APPEND _lk_asset_outputs ${LK_ASSETS_DIR}/${built})
  endforeach()

  set(_lk_font ${LK_ASSETS_DIR}/fonts/ComicNeue-Bold.otf)
  add_custom_command(OUTPUT ${_lk_font}
    COMMAND ${CMAKE_COMMAND} -E copy ${LK_COMIC_NEUE_BOLD} ${_lk_font}
    DEPENDS ${LK_COMIC_NEUE_BOLD} COMMENT "Copying the font Comic Neue Bold" VERBATIM)
  list(APPEND _lk_asset_outputs ${_lk_font})
endif()

file(GLOB_RECURSE _lk_required_lists CONFIGURE_DEPENDS
  ${LK_ASSETS_SOURCE_DIR}/required/*.txt ${LK_ASSETS_SOURCE_DIR}/required/*.json)
set_property(GLOBAL APPEND PROPERTY LK_REQUIRED_LISTS ${_lk_required_lists})

function(lk_required_list file)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY LK_REQUIRED_LISTS ${file})
  lk_asset_maker(${ARG_DEPENDS})
endfunction()

function(lk_asset_maker)
  if(LK_ASSETS_BUILT)  # a folder used as it is gets nothing written into it
    set_property(GLOBAL APPEND PROPERTY LK_ASSET_MAKERS ${ARGN})
  endif()
endfunction()

add_custom_target(lk_assets ALL)

# Every text in every language: the build fails when a locale document lacks a key another one has.
file(GLOB _lk_locale_docs CONFIGURE_DEPENDS ${LK_ASSETS_SOURCE_DIR}/locale/*.json)
set(_lk_locale_stamp ${CMAKE_BINARY_DIR}/locale.checked)
add_custom_command(OUTPUT ${_lk_locale_stamp}
  COMMAND ${Python3_EXECUTABLE} ${LK_TOOLS_DIR}/check_locale.py --default en --stamp ${_lk_locale_stamp}
          ${LK_ASSETS_SOURCE_DIR}/locale
  DEPENDS ${_lk_locale_docs} ${LK_TOOLS_DIR}/check_locale.py
  COMMENT "Checking that every locale text exists in every language" VERBATIM)
target_sources(lk_assets PRIVATE ${_lk_locale_stamp})

# The check is set up once the whole tree is read, so lists and makers added by later folders take part.
function(_lk_assets_check)
  get_property(lists GLOBAL PROPERTY LK_REQUIRED_LISTS)
  get_property(makers GLOBAL PROPERTY LK_ASSET_MAKERS)
  set(stamp ${CMAKE_BINARY_DIR}/assets.checked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${Python3_EXECUTABLE} ${LK_TOOLS_DIR}/check_resources.py --root ${LK_ASSETS_DIR} --stamp ${stamp} ${lists}
    DEPENDS ${_lk_asset_outputs} ${lists} ${makers} ${LK_TOOLS_DIR}/check_resources.py
    COMMENT "Checking that every named resource exists" VERBATIM)
  target_sources(lk_assets PRIVATE ${stamp})
endfunction()
cmake_language(DEFER CALL _lk_assets_check)

# The contact sheet of all built sprites, made on demand: build/<preset>/contact-sheet.png.
add_custom_target(contact_sheet
  COMMAND ${Python3_EXECUTABLE} ${LK_TOOLS_DIR}/contact_sheet.py --rsvg ${LK_RSVG_CONVERT}
          --root ${LK_ASSETS_DIR} --output ${CMAKE_BINARY_DIR}/contact-sheet.png
  COMMENT "Drawing the contact sheet of all sprites" VERBATIM)
add_dependencies(contact_sheet lk_assets)
