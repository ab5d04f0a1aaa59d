# brisko_module(<name> [DEPS targets...] [TEST_DEPS targets...] [EXCLUDE subfolders...])
# One static library from the folder's sources, and one GoogleTest program from its *_test.cpp files.
# Sources are globbed so that adding a file needs no edit here. EXCLUDE leaves out subfolders that
# are libraries of their own.
# Headers nearly every source parses: a target with several sources parses them once, precompiled.
option(BRISKO_PCH "Precompile the common headers of each library and test program" ON)
set(BRISKO_PCH_HEADERS <algorithm> <cmath> <functional> <map> <memory> <optional> <string> <string_view>
  <unordered_map> <vector>)
set(BRISKO_PCH_MIN_SOURCES 4)

# brisko_precompile(<target> <sources> [headers...]): the common headers, and any extra ones.
function(brisko_precompile target sources)
  list(LENGTH sources count)
  if(BRISKO_PCH AND count GREATER_EQUAL BRISKO_PCH_MIN_SOURCES)
    target_precompile_headers(${target} PRIVATE ${BRISKO_PCH_HEADERS} ${ARGN})
  endif()
endfunction()

function(brisko_module name)
  cmake_parse_arguments(ARG "" "" "DEPS;TEST_DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(sub ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${sub}/")
  endforeach()
  set(tests ${sources})
  list(FILTER sources EXCLUDE REGEX "_test\\.cpp$")
  list(FILTER tests INCLUDE REGEX "_test\\.cpp$")

  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    brisko_precompile(${name} "${sources}")
  else()
    # Headers only (or a folder just started).
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()

  # The game and the benches link every mini-game library that was built.
  if(name MATCHES "^minigame_")
    set_property(GLOBAL APPEND PROPERTY BRISKO_MINIGAME_LIBRARIES ${name})
  endif()

  if(tests)
    add_executable(${name}_tests ${tests})
    target_link_libraries(${name}_tests PRIVATE ${name} ${ARG_TEST_DEPS} GTest::gtest GTest::gtest_main)
    brisko_precompile(${name}_tests "${tests}" <gtest/gtest.h>)
    # Tests that need a video or audio driver choose the offscreen and dummy ones themselves.
    gtest_discover_tests(${name}_tests TEST_PREFIX "${name}." DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endif()
endfunction()
