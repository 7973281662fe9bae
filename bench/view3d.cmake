# One full editing action at 100 and 500 pieces: the undo snapshot, the repaint of both
# 2D views, the 3D rebuild and the render. Needs an X display with OpenGL (Xvfb).
add_executable(kurvast_view3d_bench view3d_bench.cpp)
target_link_libraries(kurvast_view3d_bench PRIVATE kurvast_view3d kurvast_views2d benchmark::benchmark)
