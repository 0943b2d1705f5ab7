# Shared helpers for the per-folder build files.

set(LORVANE_WARNINGS -Wall -Wextra -Wpedantic -Werror)
# GCC 12 at -O3 reports string concatenation inside libstdc++ as overlapping
# copies (a known false positive of -Wrestrict); keep the optimised build going.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND LORVANE_WARNINGS -Wno-restrict)
endif()

# lorvane_library(NAME DEPS dep...) — a static library from every source in
# the calling folder (recursively), named lorvane_NAME.
function(lorvane_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;SYSTEM" ${ARGN})
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  if(NOT _srcs)
    set(_srcs "${CMAKE_SOURCE_DIR}/cmake/empty.cpp")
  endif()
  add_library(lorvane_${name} STATIC ${_srcs})
  target_include_directories(lorvane_${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_compile_options(lorvane_${name} PRIVATE ${LORVANE_WARNINGS})
  target_link_libraries(lorvane_${name} PUBLIC ${ARG_DEPS} ${ARG_SYSTEM})
endfunction()

# lorvane_test(NAME LABEL label DEPS dep...) — one GoogleTest executable from
# every *.cpp in the calling folder, registered with ctest.
function(lorvane_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "DEPS;LABEL" ${ARGN})
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT _srcs)
    return()
  endif()
  if(NOT ARG_LABEL)
    set(ARG_LABEL unit)
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  add_executable(test_${name} ${_srcs})
  target_compile_options(test_${name} PRIVATE ${LORVANE_WARNINGS})
  target_include_directories(test_${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
  target_link_libraries(test_${name} PRIVATE ${ARG_DEPS} GTest::gtest_main GTest::gmock)
  target_compile_definitions(test_${name} PRIVATE
    LORVANE_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    LORVANE_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures"
    LORVANE_ASSETS_DIR="${LORVANE_ASSETS_OUT}"
    LORVANE_BINARY_DIR="${CMAKE_BINARY_DIR}")
  add_test(NAME ${name} COMMAND test_${name})
  # set_property keeps a list of labels intact (set_tests_properties would split it).
  set_property(TEST ${name} PROPERTY LABELS ${ARG_LABEL})
  set_property(TEST ${name} PROPERTY TIMEOUT ${ARG_TIMEOUT})
  set_property(TEST ${name} PROPERTY ENVIRONMENT "SDL_VIDEODRIVER=dummy" "SDL_AUDIODRIVER=dummy")
endfunction()
