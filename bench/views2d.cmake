# The front and top views' full repaint at 100, 250 and 500 pieces, and one drag step.
add_executable(kurvast_views2d_bench views2d_bench.cpp)
target_link_libraries(kurvast_views2d_bench PRIVATE kurvast_views2d benchmark::benchmark)
