# Whole-process start-up and memory of the game against a minimal SDL2 program measured in the
# same run: scripts/bench bench_startup. The minimal program is not a suite of its own (its name
# does not start with bench_).
add_executable(startup_minimal_sdl ${CMAKE_CURRENT_LIST_DIR}/minimal_sdl_program.cpp)
target_link_libraries(startup_minimal_sdl PRIVATE PkgConfig::SDL2)
salon_setup_target(startup_minimal_sdl)

add_executable(bench_startup ${CMAKE_CURRENT_LIST_DIR}/startup_bench.cpp)
target_compile_definitions(bench_startup PRIVATE
  SALON_GAME_EXE="$<TARGET_FILE:hair_salon>"
  SALON_MINIMAL_EXE="$<TARGET_FILE:startup_minimal_sdl>"
  SALON_CONTENT_DIR="${SALON_CONTENT_DIR}")
salon_setup_target(bench_startup)
add_dependencies(bench_startup hair_salon startup_minimal_sdl)
add_dependencies(bench bench_startup)
