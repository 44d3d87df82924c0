# One shared library per source folder; sources are picked up by glob so that a new
# file needs no edit here.
function(mewsly_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local
    -Wnon-virtual-dtor -Wno-unused-parameter)
  if(MEWSLY_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(MEWSLY_TSAN)
    target_compile_options(${target} PRIVATE -fsanitize=thread)
    target_link_options(${target} PRIVATE -fsanitize=thread)
  endif()
endfunction()

# The .cpp files below ROOT/DIR for each DIR, into OUT.
function(mewsly_collect_sources OUT ROOT)
  set(sources)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${ROOT}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  set(${OUT} ${sources} PARENT_SCOPE)
endfunction()

# mewsly_library(NAME name DIRS dir... DEPS target...)
function(mewsly_library)
  cmake_parse_arguments(ARG "" "NAME" "DIRS;DEPS" ${ARGN})
  mewsly_collect_sources(sources src ${ARG_DIRS})
  if(sources)
    add_library(${ARG_NAME} SHARED ${sources})
    target_include_directories(${ARG_NAME} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${ARG_NAME} PUBLIC ${ARG_DEPS})
    mewsly_warnings(${ARG_NAME})
  else()
    add_library(${ARG_NAME} INTERFACE)
    target_include_directories(${ARG_NAME} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${ARG_NAME} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# mewsly_tests(NAME name DIRS dir... DEPS target...): one GoogleTest binary per layer.
function(mewsly_tests)
  cmake_parse_arguments(ARG "" "NAME" "DIRS;DEPS" ${ARGN})
  mewsly_collect_sources(sources tests ${ARG_DIRS})
  if(NOT sources)
    return()
  endif()
  add_executable(${ARG_NAME} ${sources})
  target_include_directories(${ARG_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPS} mewsly_test_support GTest::gtest GTest::gmock)
  target_compile_definitions(${ARG_NAME} PRIVATE
    MEWSLY_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data"
    MEWSLY_DEFAULT_CONTENT_DIR="${CMAKE_SOURCE_DIR}/content")
  mewsly_warnings(${ARG_NAME})
  gtest_discover_tests(${ARG_NAME} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "MEWSLY_CONTENT_DIR=${CMAKE_SOURCE_DIR}/content")
endfunction()
