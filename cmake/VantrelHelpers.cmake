# vt_add_test_dir(<name> <dir> LIBS <libs...> [FIXTURE <fixture>] [WINDOWS])
# Builds every *.cpp of <dir> into one GoogleTest executable and registers
# each test with CTest under a name that is the same in every build. Tests
# run headless against the staged tree. With FIXTURE, each test needs that
# CTest fixture and holds it as a resource lock, so the tests sharing it run
# one at a time. WINDOWS marks the tests of windows: they run under a
# QApplication with the window seams installed; all others load no Qt
# Widgets.
function(vt_add_test_dir name dir)
  cmake_parse_arguments(ARG "WINDOWS" "FIXTURE" "LIBS" ${ARGN})
  if(NOT VT_BUILD_TESTS)
    return()
  endif()
  file(GLOB _srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(NOT _srcs)
    return()
  endif()
  add_executable(${name} ${_srcs})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  if(ARG_WINDOWS)
    set(_main vt_window_test_support)
  else()
    set(_main vt_test_main)
  endif()
  target_link_libraries(${name} PRIVATE ${_main} ${ARG_LIBS} GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    VT_SOURCE_DIR="${CMAKE_SOURCE_DIR}" VT_STAGE_DIR="${VT_STAGE_DIR}" VT_BINARY_DIR="${CMAKE_BINARY_DIR}")
  set(_props ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  if(ARG_FIXTURE)
    # A test that skips because its fixture cannot exist here shows as
    # skipped in CTest's summary, not as passed.
    list(APPEND _props FIXTURES_REQUIRED ${ARG_FIXTURE} RESOURCE_LOCK ${ARG_FIXTURE}
      SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
  endif()
  # NO_PRETTY_VALUES: a test is named by its case name (or index), never by
  # the printed parameter, whose bytes may hold addresses that differ from
  # build to build.
  gtest_discover_tests(${name}
    PROPERTIES ${_props}
    NO_PRETTY_VALUES
    DISCOVERY_TIMEOUT 60)
endfunction()

# vt_add_benchmark_dir(<name> <dir> LIBS <libs...>): one Google Benchmark
# executable from every *.cpp in <dir>; not part of CTest (speed is measured,
# never asserted).
function(vt_add_benchmark_dir name dir)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  if(NOT VT_BUILD_BENCHMARKS)
    return()
  endif()
  file(GLOB _srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(NOT _srcs)
    return()
  endif()
  add_executable(${name} ${_srcs})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bench")
  # vt_bench_support is defined later in the tree; a name is enough here.
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} vt_bench_support benchmark::benchmark)
  if(TARGET vt_test_support)
    target_link_libraries(${name} PRIVATE vt_test_support)
  endif()
  target_compile_definitions(${name} PRIVATE
    VT_SOURCE_DIR="${CMAKE_SOURCE_DIR}" VT_STAGE_DIR="${VT_STAGE_DIR}" VT_BINARY_DIR="${CMAKE_BINARY_DIR}")
endfunction()
