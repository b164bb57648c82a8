# The home shell: the start-up to the home screen, and the home screen's own costs.
pomvale_bench(home
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/home/StartupBench.cpp
  LIBS pomvale_base)
target_compile_definitions(home PRIVATE POMVALE_BINARY_DIR="${PROJECT_BINARY_DIR}")
add_dependencies(home pomvale)
