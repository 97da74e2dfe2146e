# lk_warnings: the warning set for our own code. Third-party headers come in as SYSTEM includes
# through their imported targets, so their warnings never fail our build. -Wnull-dereference is left
# out: GCC 12 raises it only when optimising, and then from inside CLI11 and the standard streams.
# -Wrestrict stays a warning, not an error: at -O3 GCC 12 reports overlaps inside std::string copies
# that cannot happen (the presets build at -O2, where it is silent).
add_library(lk_warnings INTERFACE)
target_compile_options(lk_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
  -Woverloaded-virtual -Wimplicit-fallthrough -Werror
  $<$<CXX_COMPILER_ID:GNU>:-Wno-error=restrict>)

# lk_library(NAME SOURCES... [LINK libs...]) makes one static library per source folder, with the
# src/ root on its include path so that headers are included as "platform/scene/SceneObject.h".
function(lk_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  # Sources of one folder compile in batches of a few files (a unity build): they share most of
  # their headers, and the test command builds everything twice, on CI machines of two cores. Every
  # library takes part, so a file's private names (its anonymous namespace) must not clash with a
  # neighbour's: shared pieces belong in the folder's headers or the widget kit.
  if(LK_UNITY_BUILD)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 6)
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LINK} PRIVATE lk_warnings)
endfunction()

# lk_test(NAME SOURCES... LINK libs...) makes one GoogleTest executable registered with ctest, with
# tests/support/TestMain.cpp as its main (SDL's dummy drivers). Tests
# run with the working directory set to the build tree and the data folder pointed at a temporary
# place, so no test writes into the user's saves.
if(LK_BUILD_TESTS)
  add_library(lk_test_main STATIC ${PROJECT_SOURCE_DIR}/tests/support/TestMain.cpp)
  target_link_libraries(lk_test_main PUBLIC GTest::gtest PRIVATE lk_warnings)
  # Replaces the global operator new to count allocations; link it only into tests that count.
  add_library(lk_test_alloc_counter OBJECT ${PROJECT_SOURCE_DIR}/tests/support/CountingNew.cpp)
  target_include_directories(lk_test_alloc_counter PUBLIC ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(lk_test_alloc_counter PRIVATE lk_warnings)
endif()
function(lk_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(LK_UNITY_BUILD)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 6)
  endif()
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LINK} lk_test_main GTest::gtest GTest::gmock lk_warnings)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "LITTLE_KITCHEN_DATA=${CMAKE_BINARY_DIR}/test-data")
endfunction()

# lk_forbid_links(TARGET lib...) stops the configure step when TARGET links any of the libraries,
# directly or through the libraries it links: it keeps a floor from pulling in what it must not need.
function(lk_forbid_links target)
  set(queue ${target})
  set(seen)
  while(queue)
    list(POP_FRONT queue current)
    if(current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    if(NOT TARGET ${current})
      continue()
    endif()
    get_target_property(links ${current} INTERFACE_LINK_LIBRARIES)
    if(NOT links)
      continue()
    endif()
    foreach(link IN LISTS links)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      if(link IN_LIST ARGN)
        message(FATAL_ERROR "${target} must not link ${link}, but ${current} brings it in")
      endif()
      list(APPEND queue ${link})
    endforeach()
  endwhile()
endfunction()
