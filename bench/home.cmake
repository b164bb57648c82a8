# The home shell: the start-up to the home screen, and the home screen's own costs.
pomvale_bench(home
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/home/HomeBench.cpp ${CMAKE_CURRENT_LIST_DIR}/home/StartupBench.cpp
          ${PROJECT_SOURCE_DIR}/src/app/BundleLookups.cpp
  LIBS pomvale_game_whole)
target_include_directories(home PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(home PRIVATE POMVALE_BINARY_DIR="${PROJECT_BINARY_DIR}")
foreach(layer engine sdk game)
  set_property(TARGET home PROPERTY LINK_LIBRARY_OVERRIDE_pomvale_${layer} WHOLE_ARCHIVE)
endforeach()
# The start-up case runs the game itself.
add_dependencies(home pomvale)
