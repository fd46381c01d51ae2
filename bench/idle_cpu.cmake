# Whole-process processor use of the game left idle, paused and minimised: scripts/bench
# bench_idle_cpu.
salon_bench(bench_idle_cpu SOURCES ${CMAKE_CURRENT_LIST_DIR}/idle_cpu_bench.cpp
            ${PROJECT_SOURCE_DIR}/src/app/game_scenes.cpp DEPS game platform platform_host)
if(TARGET content)
  add_dependencies(bench_idle_cpu content)
endif()
