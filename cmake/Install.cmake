# What `cmake --install` puts under the prefix, and the Debian package CPack makes of it
# (scripts/package):
#   bin/little-kitchen                                  the game
#   share/little-kitchen/                               the built assets (${LK_ASSETS_DIR}), as the game loads them
#   share/applications/little-kitchen.desktop           the desktop entry
#   share/icons/hicolor/<N>x<N>/apps/little-kitchen.png the icon, rasterized from packaging/little-kitchen.svg
#   share/icons/hicolor/scalable/apps/little-kitchen.svg
#   share/metainfo/${LK_APPSTREAM_ID}.metainfo.xml      the AppStream description
#   share/man/man6/little-kitchen.6.gz                  the manual page
#   share/doc/little-kitchen/copyright                  who holds the rights to what is installed, and the font's licence
# The game finds its assets at ../share/little-kitchen from its executable's real folder
# (src/app/AssetFolder.h), so bin/ and share/little-kitchen/ are fixed here, not taken from
# GNUInstallDirs, and the install stays relocatable: nothing installed names the prefix.

include(GNUInstallDirs)

set(LK_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(LK_APPSTREAM_ID org.example.LittleKitchen)
set(LK_ICON_SIZES 48 64 128 256 512)

install(TARGETS little-kitchen RUNTIME DESTINATION bin)

# Every built asset the game reads (pictures and their .sprite.json sidecars, sounds, configuration,
# locale texts, the font); left out are the notes beside the configuration (*.md, read by people) and
# the sample promotion server's document (promo/promo.json, served over HTTP, never loaded from here).
install(DIRECTORY ${LK_ASSETS_DIR}/ DESTINATION share/little-kitchen
  PATTERN "*.md" EXCLUDE
  REGEX "/promo/promo\\.json$" EXCLUDE)

# The icon at each size of the hicolor theme, and the manual page compressed as Debian wants it.
set(_lk_packaging_out ${CMAKE_BINARY_DIR}/packaging)
set(_lk_packaging_outputs)
foreach(size IN LISTS LK_ICON_SIZES)
  set(png ${_lk_packaging_out}/icons/${size}x${size}/little-kitchen.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_lk_packaging_out}/icons/${size}x${size}
    COMMAND ${LK_RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${LK_PACKAGING_DIR}/little-kitchen.svg
    DEPENDS ${LK_PACKAGING_DIR}/little-kitchen.svg
    COMMENT "Rasterizing the icon at ${size}x${size}" VERBATIM)
  list(APPEND _lk_packaging_outputs ${png})
  install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
set(_lk_man ${_lk_packaging_out}/little-kitchen.6.gz)
add_custom_command(OUTPUT ${_lk_man}
  COMMAND ${Python3_EXECUTABLE} -c
          "import gzip,shutil,sys; shutil.copyfileobj(open(sys.argv[1],'rb'), gzip.GzipFile(sys.argv[2],'wb',9,mtime=0))"
          ${LK_PACKAGING_DIR}/little-kitchen.6 ${_lk_man}
  DEPENDS ${LK_PACKAGING_DIR}/little-kitchen.6
  COMMENT "Compressing the manual page" VERBATIM)
list(APPEND _lk_packaging_outputs ${_lk_man})
add_custom_target(lk_packaging ALL DEPENDS ${_lk_packaging_outputs})
# Building the game is enough for `cmake --install`.
add_dependencies(little-kitchen lk_packaging)

install(FILES ${LK_PACKAGING_DIR}/little-kitchen.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${LK_PACKAGING_DIR}/little-kitchen.desktop DESTINATION share/applications)
install(FILES ${LK_PACKAGING_DIR}/${LK_APPSTREAM_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${_lk_man} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# The font's licence (SIL OFL 1.1) asks that its copyright notice and licence go wherever the font goes.
install(FILES ${LK_PACKAGING_DIR}/copyright DESTINATION share/doc/little-kitchen)

# The Debian package: `cpack -G DEB` in a build folder (scripts/package does it for the release preset).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME little-kitchen)
set(CPACK_PACKAGE_VENDOR "Little Kitchen Studio")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_HOMEPAGE_URL "https://little-kitchen.example.org/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "cooking game for young children")
set(CPACK_PACKAGE_DESCRIPTION
  "Little Kitchen is a cooking game for children who cannot read yet.
Customers come in one at a time and show their order in a speech bubble;
the player builds it by tapping big ingredient buttons before the
customer's patience runs out, and earns coins that unlock new cuisines,
upgrades and dress-up items for the chefs. Four restaurants (American,
Chinese, Japanese and Mexican) each have their own chef, dishes and music.
The game plays offline and shows advertisements for the maker's own games.")
set(CPACK_PACKAGE_CONTACT "Little Kitchen Studio <packages@little-kitchen.example.org>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # Depends: from the shared libraries the game links (dpkg-shlibdeps)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # little-kitchen_<version>_<arch>.deb
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/build/" "/\\\\.git/")
include(CPack)
