pomvale_bench(match3_rules SOURCES match3_rules/RulesBench.cpp LIBS pomvale_game)
target_include_directories(match3_rules PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(match3_rules PRIVATE POMVALE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
  POMVALE_BINARY_DIR="${PROJECT_BINARY_DIR}")
