salon_bench(bench_hair_tools SOURCES ${CMAKE_CURRENT_LIST_DIR}/hair_tools_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/allocation_counter.cpp DEPS game_hair)
