# Whole-process frame time of the cut scene on one pinned core: scripts/bench bench_cut_frame.
add_executable(bench_cut_frame ${CMAKE_CURRENT_LIST_DIR}/cut_frame_bench.cpp)
target_compile_definitions(bench_cut_frame PRIVATE SALON_GAME_EXE="$<TARGET_FILE:hair_salon>")
salon_setup_target(bench_cut_frame)
add_dependencies(bench_cut_frame hair_salon)
add_dependencies(bench bench_cut_frame)
