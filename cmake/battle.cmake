include(GoogleTest)

# One test executable per subsystem folder: every *.cpp below DIR (recursively).
# battle_test_dir(NAME DIR [EXCLUDE regex] LIBS libs...)
function(battle_test_dir name dir)
  cmake_parse_arguments(T "" "EXCLUDE" "LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  if(T_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${T_EXCLUDE}")
  endif()
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  # Tests may use the header-only data builders under tools/.
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gmock GTest::gtest_main Threads::Threads)
  # From the build root: ccache (CCACHE_BASEDIR) makes __FILE__ relative to it, and tests find
  # their sample data through __FILE__.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES ENVIRONMENT "ASAN_OPTIONS=alloc_dealloc_mismatch=0:detect_leaks=1")
  # The whole binary once, shuffled (gtest prints the seed): a test that leans on what an earlier one
  # left behind fails here. BATTLE_SHUFFLE_SEED is 1 unless set, so a CI run is repeatable; 0 takes a
  # new order each run, and a red one replays with the seed it printed. Costly, so ctest starts it early instead of leaving it to
  # the end.
  add_test(NAME ${name}.shuffled COMMAND ${name} --gtest_shuffle --gtest_random_seed=${BATTLE_SHUFFLE_SEED}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(${name}.shuffled PROPERTIES COST 1000 TIMEOUT 900
    ENVIRONMENT "ASAN_OPTIONS=alloc_dealloc_mismatch=0:detect_leaks=1")
endfunction()

# A fuzz target: SOURCE defines LLVMFuzzerTestOneInput. With BATTLE_FUZZ it links libFuzzer;
# otherwise a small driver replays files. Either way ctest replays the seed corpus CORPUS.
function(battle_fuzz_target name source corpus)
  cmake_parse_arguments(F "" "" "LIBS" ${ARGN})
  if(BATTLE_FUZZ)
    add_executable(${name} ${source})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    add_test(NAME ${name}.corpus COMMAND ${name} -runs=0 ${corpus})
  else()
    add_executable(${name} ${source} ${PROJECT_SOURCE_DIR}/tests/support/fuzz_replay_main.cpp)
    add_test(NAME ${name}.corpus COMMAND ${name} ${corpus})
  endif()
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  set_tests_properties(${name}.corpus PROPERTIES ENVIRONMENT "ASAN_OPTIONS=alloc_dealloc_mismatch=0")
endfunction()
