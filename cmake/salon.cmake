# One place for warnings, sanitizers and the shape of every library, test and benchmark.

function(salon_setup_target target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wnon-virtual-dtor
                                           -Woverloaded-virtual)
  # The engine layer also refuses silent narrowing: its numbers cross into SDL, GL and files.
  if(target MATCHES "^platform")
    target_compile_options(${target} PRIVATE -Wconversion)
  endif()
  if(SALON_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(SALON_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# salon_library(name SOURCES a.cpp ... DEPS lib ...)
function(salon_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  salon_setup_target(${name})
  if(SALON_SANITIZE)
    # Users of a sanitized library must link the runtimes too.
    target_link_options(${name} INTERFACE -fsanitize=address,undefined)
  endif()
  set_property(GLOBAL APPEND PROPERTY SALON_LIBRARIES ${name})
endfunction()

# salon_test(name SOURCES a_test.cpp ... DEPS lib ...): a GoogleTest executable registered with
# CTest, each test case on its own so ctest can run them in parallel. LABEL puts every case
# under a CTest label (`ctest -L crash`).
function(salon_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT;LABEL" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  set(label_property "")
  if(ARG_LABEL)
    set(label_property LABELS ${ARG_LABEL})
  endif()
  # Crash tests time their kills against the writes they interrupt: they run alone, so a busy
  # machine does not move the writes out of the window the kills aim at.
  if(ARG_LABEL STREQUAL "crash")
    list(APPEND label_property RUN_SERIAL TRUE)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} test_support GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE SALON_CONTENT_DIR="${SALON_CONTENT_DIR}"
                                             SALON_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  salon_setup_target(${name})
  # One value per property: a list here would be split into separate property arguments.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT ${ARG_TIMEOUT}
                       ENVIRONMENT "SDL_VIDEODRIVER=offscreen"
                       ENVIRONMENT_MODIFICATION "SDL_AUDIODRIVER=set:dummy" ${label_property})
  add_dependencies(tests ${name})
endfunction()

# salon_bench(name SOURCES a.cpp ... DEPS lib ...): a Google Benchmark executable.
function(salon_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  target_compile_definitions(${name} PRIVATE SALON_CONTENT_DIR="${SALON_CONTENT_DIR}")
  salon_setup_target(${name})
  add_dependencies(bench ${name})
endfunction()

# Adds a folder when it has a CMakeLists.txt (modules are added one at a time).
macro(salon_optional_subdirectory dir)
  if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt")
    add_subdirectory(${dir})
  endif()
endmacro()
