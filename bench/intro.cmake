# The tutorial: loading its templates, and the overlay's dark mask with its holes.
pomvale_bench(intro
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/intro/IntroBench.cpp ${PROJECT_SOURCE_DIR}/src/app/BundleLookups.cpp
  LIBS pomvale_game_whole)
target_include_directories(intro PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(intro PRIVATE POMVALE_BINARY_DIR="${PROJECT_BINARY_DIR}")
foreach(layer engine sdk game)
  set_property(TARGET intro PROPERTY LINK_LIBRARY_OVERRIDE_pomvale_${layer} WHOLE_ARCHIVE)
endforeach()
