# SPDX-License-Identifier: MIT
# Warnings, library assertions and sanitizers for every target of the project.
add_compile_options(-Wall -Wextra -Wnon-virtual-dtor $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>)
# g++ 12 at -O2/-O3 reports false -Wrestrict overlaps inside std::string's own
# concatenation (a known compiler fault), so that warning is off for g++.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
if(VARNO_WERROR)
  add_compile_options(-Werror)
endif()
add_compile_definitions(_GLIBCXX_ASSERTIONS)

if(VARNO_FUZZ)
  # The libraries under test carry the fuzzer's coverage and the sanitizers.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
elseif(VARNO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# varno_folder_library(NAME [LINKS ...] [TEST_LINKS ...] [SCREEN_TESTS ...]): one static
# library from the .cpp/.h files of the current folder (not its sub-folders), plus test
# programs from tests/. A test named in SCREEN_TESTS (e.g. window_fit_test) runs once on
# each headless screen described by a tests/screen_*.json file instead of the default one.
function(varno_folder_library name)
  cmake_parse_arguments(ARG "" "" "LINKS;TEST_LINKS;SCREEN_TESTS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  # A folder becomes a library with its first code: an empty target would only be linked
  # by libraries that do not need it yet.
  if(NOT sources)
    message(FATAL_ERROR "${name}: ${CMAKE_CURRENT_SOURCE_DIR} has no sources yet")
  endif()
  add_library(${name} STATIC ${sources})
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  # One test program per tests/*_test.cpp, so suites build, link and run independently;
  # other tests/*.cpp files are shared helpers linked into each of them.
  file(GLOB test_mains CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*_test.cpp)
  file(GLOB test_helpers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.h)
  list(REMOVE_ITEM test_helpers ${test_mains} "")
  if(VARNO_TESTS AND NOT VARNO_FUZZ)
    foreach(test_main ${test_mains})
      get_filename_component(test_name ${test_main} NAME_WE)
      set(test_target ${name}_${test_name})
      add_executable(${test_target} ${test_main} ${test_helpers})
      target_link_libraries(${test_target} PRIVATE ${name} ${ARG_TEST_LINKS})
      # Test names carry their program, so a folder's tests can be picked with -R and
      # equal suite names in two folders stay apart.
      # A screen test runs once on each of the small screens the windows must fit
      # (testing/qt/screen_*.json): 1024 x 768 at scale 1.5 (the screen reports 144 dots
      # per inch, as a desktop scaled by 1.5 does) and 800 x 600 at scale 1.
      if(test_name IN_LIST ARG_SCREEN_TESTS)
        file(GLOB screens ${PROJECT_SOURCE_DIR}/testing/qt/screen_*.json)
        if(NOT screens)
          message(FATAL_ERROR "${test_target}: no testing/qt/screen_*.json to run it on")
        endif()
        foreach(screen_file ${screens})
          get_filename_component(screen ${screen_file} NAME_WE)
          string(REPLACE "screen_" "" screen ${screen})
          gtest_discover_tests(${test_target} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
                               TEST_PREFIX "${test_target}@${screen}:"
                               PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${screen_file}"
                               WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
        endforeach()
        continue()
      endif()
      gtest_discover_tests(${test_target} DISCOVERY_MODE PRE_TEST TEST_PREFIX "${test_target}:" NO_PRETTY_VALUES
                           PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                           WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    endforeach()
  endif()
  # bench/: Google Benchmark programs, their own targets, never run as tests.
  if(VARNO_BENCHMARKS AND NOT VARNO_FUZZ AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/bench/CMakeLists.txt)
    add_subdirectory(bench)
  endif()
endfunction()

# Release programs are hardened as Debian's dpkg-buildflags would build them: fortified
# C library calls, stack protection, read-only relocations bound at start, and
# position-independent executables. (The sanitizers and the fuzzers bring their own.)
if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo)$" AND NOT VARNO_SANITIZE AND NOT VARNO_FUZZ)
  add_compile_options(-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2 -fstack-protector-strong
                      -Wformat -Werror=format-security)
  add_link_options(-Wl,-z,relro,-z,now)
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endif()
