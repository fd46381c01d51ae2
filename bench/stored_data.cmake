salon_bench(bench_stored_data SOURCES ${CMAKE_CURRENT_LIST_DIR}/stored_data_bench.cpp DEPS game_character platform_render)
# Shares the forged-picture helper with the picture tests.
target_include_directories(bench_stored_data PRIVATE ${PROJECT_SOURCE_DIR}/tests)
