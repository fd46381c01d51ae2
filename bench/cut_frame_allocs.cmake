# Heap allocations per frame of the real cut scene through the desktop host (offscreen).
salon_bench(bench_cut_frame_allocs SOURCES ${CMAKE_CURRENT_LIST_DIR}/cut_frame_allocs_bench.cpp
            ${CMAKE_CURRENT_LIST_DIR}/allocation_counter.cpp ${PROJECT_SOURCE_DIR}/src/app/game_scenes.cpp
            DEPS game platform platform_host)
# Names in the traced call stacks.
target_link_options(bench_cut_frame_allocs PRIVATE -rdynamic)
