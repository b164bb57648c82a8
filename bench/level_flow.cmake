pomvale_bench(level_flow
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/level_flow/LevelFlowBench.cpp ${PROJECT_SOURCE_DIR}/src/app/BundleLookups.cpp
  LIBS pomvale_game_whole)
target_include_directories(level_flow PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(level_flow PRIVATE POMVALE_BINARY_DIR="${PROJECT_BINARY_DIR}")
foreach(layer engine sdk game)
  set_property(TARGET level_flow PROPERTY LINK_LIBRARY_OVERRIDE_pomvale_${layer} WHOLE_ARCHIVE)
endforeach()
