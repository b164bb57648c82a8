pomvale_bench(bot SOURCES bot/BotBench.cpp LIBS pomvale_game)
target_include_directories(bot PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(bot PRIVATE POMVALE_BINARY_DIR="${PROJECT_BINARY_DIR}")
