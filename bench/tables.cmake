pomvale_bench(tables SOURCES tables/TablesBench.cpp LIBS pomvale_game)
target_compile_definitions(tables PRIVATE POMVALE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
