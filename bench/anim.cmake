salon_bench(bench_anim SOURCES ${CMAKE_CURRENT_LIST_DIR}/anim_bench.cpp
            DEPS platform_tween platform_skeleton)
