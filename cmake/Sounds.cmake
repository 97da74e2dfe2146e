# Every sound of the game, made from the recipes in assets/audio/ by tools/make_sounds.py (sox for the
# effects and the music, espeak-ng for the spoken phrases) into ${LK_ASSETS_DIR}/audio/:
#   assets/audio/sfx/<name>.json -> audio/sfx/<name>.wav   (effects and phrases: 16-bit 44.1 kHz mono)
#   assets/audio/bgm/<name>.json -> audio/bgm/<name>.ogg   (music, looping)
#   assets/audio/voices.json        the espeak-ng voices the phrase recipes name
# One command makes them all (in parallel; about 20 s of CPU, 10-20 s on 2 cores, most of it the
# music), and runs again only when a recipe, the voices or the script change. lk_assets builds it before it checks assets/required/sounds.txt.

find_program(LK_SOX sox REQUIRED)
find_program(LK_ESPEAK_NG espeak-ng REQUIRED)

if(NOT LK_ASSETS_BUILT)
  return()  # the sounds are in the asset folder used as it is
endif()
file(GLOB_RECURSE _lk_sound_recipes CONFIGURE_DEPENDS ${LK_ASSETS_SOURCE_DIR}/audio/*.json)
set(_lk_sounds_stamp ${CMAKE_BINARY_DIR}/sounds.made)
add_custom_command(OUTPUT ${_lk_sounds_stamp}
  COMMAND ${Python3_EXECUTABLE} ${LK_TOOLS_DIR}/make_sounds.py --recipes ${LK_ASSETS_SOURCE_DIR}/audio
          --out ${LK_ASSETS_DIR} --jobs 4 --stamp ${_lk_sounds_stamp} --sox ${LK_SOX} --espeak-ng ${LK_ESPEAK_NG}
  DEPENDS ${_lk_sound_recipes} ${LK_TOOLS_DIR}/make_sounds.py
  COMMENT "Making the sounds from assets/audio" VERBATIM)
add_custom_target(lk_sounds DEPENDS ${_lk_sounds_stamp})
lk_asset_maker(lk_sounds)
