pomvale_bench(board_frame
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/board_frame/BoardFrameBench.cpp ${PROJECT_SOURCE_DIR}/src/app/BundleLookups.cpp
  LIBS pomvale_game_whole)
target_include_directories(board_frame PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(board_frame PRIVATE POMVALE_BINARY_DIR="${PROJECT_BINARY_DIR}")
foreach(layer engine sdk game)
  set_property(TARGET board_frame PROPERTY LINK_LIBRARY_OVERRIDE_pomvale_${layer} WHOLE_ARCHIVE)
endforeach()
