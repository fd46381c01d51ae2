salon_bench(bench_stored_data SOURCES ${CMAKE_CURRENT_LIST_DIR}/stored_data_bench.cpp DEPS game_character platform_render)
