pomvale_bench(match3_levels SOURCES match3_levels/LevelsBench.cpp LIBS pomvale_game)
target_include_directories(match3_levels PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(match3_levels PRIVATE POMVALE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
