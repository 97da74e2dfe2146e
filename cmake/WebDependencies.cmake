# The web build's libraries: the SDL2 family and its codecs compiled to WebAssembly from Debian's
# source packages by scripts/web-sysroot, whose folder LK_WEB_SYSROOT names, and the header-only
# nlohmann-json and CLI11 copied into it. There is no libcurl: HTTP goes through the browser's fetch.
set(LK_WEB_SYSROOT "" CACHE PATH "The WebAssembly sysroot scripts/web-sysroot built")
if(NOT LK_WEB_SYSROOT OR NOT EXISTS ${LK_WEB_SYSROOT}/.complete)
  message(FATAL_ERROR "LK_WEB_SYSROOT='${LK_WEB_SYSROOT}' is not a finished web sysroot: build with scripts/web, "
                      "or run scripts/web-sysroot and pass the folder it prints")
endif()
if(LK_BUILD_TESTS OR LK_BUILD_BENCH)
  message(FATAL_ERROR "The web build makes the game only: configure it with LK_BUILD_TESTS=OFF and LK_BUILD_BENCH=OFF")
endif()
list(PREPEND CMAKE_FIND_ROOT_PATH ${LK_WEB_SYSROOT})
list(PREPEND CMAKE_PREFIX_PATH ${LK_WEB_SYSROOT})

find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
# The static libraries under the names the desktop's shared ones carry.
foreach(lib SDL2::SDL2 SDL2_image::SDL2_image SDL2_mixer::SDL2_mixer SDL2_ttf::SDL2_ttf)
  if(NOT TARGET ${lib})
    set_target_properties(${lib}-static PROPERTIES IMPORTED_GLOBAL TRUE)
    add_library(${lib} ALIAS ${lib}-static)
  endif()
endforeach()

# The static SDL2_mixer names vorbisfile but not what vorbisfile itself needs.
set_property(TARGET SDL2_mixer::SDL2_mixer-static APPEND PROPERTY INTERFACE_LINK_LIBRARIES
  ${LK_WEB_SYSROOT}/lib/libvorbisfile.a ${LK_WEB_SYSROOT}/lib/libvorbis.a ${LK_WEB_SYSROOT}/lib/libogg.a)

# The music streams through vorbisfile directly, as on the desktop.
add_library(Vorbis::vorbisfile INTERFACE IMPORTED GLOBAL)
target_include_directories(Vorbis::vorbisfile SYSTEM INTERFACE ${LK_WEB_SYSROOT}/include)
target_link_libraries(Vorbis::vorbisfile INTERFACE
  ${LK_WEB_SYSROOT}/lib/libvorbisfile.a ${LK_WEB_SYSROOT}/lib/libvorbis.a ${LK_WEB_SYSROOT}/lib/libogg.a)

foreach(header nlohmann_json CLI11)
  add_library(${header}::${header} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${header}::${header} SYSTEM INTERFACE ${LK_WEB_SYSROOT}/include)
endforeach()
# fmt in its header-only form, under the name of the desktop's compiled library.
add_library(fmt::fmt INTERFACE IMPORTED GLOBAL)
target_include_directories(fmt::fmt SYSTEM INTERFACE ${LK_WEB_SYSROOT}/include)
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY=1)

# C++ exceptions are caught (the command line's parser and the JSON reader throw), so every object is
# compiled with them, in the form Debian's prebuilt system libraries have.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
