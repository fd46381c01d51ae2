find_package(box2d REQUIRED)
salon_bench(bench_hair SOURCES ${CMAKE_CURRENT_LIST_DIR}/hair_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/allocation_counter.cpp DEPS game_hair box2d::box2d)
