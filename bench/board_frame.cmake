# The app's sources without its entry point: the Cascade case starts the whole game as `run` does.
get_target_property(board_frame_app_sources pomvale SOURCES)
list(REMOVE_ITEM board_frame_app_sources Main.cpp)
list(TRANSFORM board_frame_app_sources PREPEND ${PROJECT_SOURCE_DIR}/src/app/)
pomvale_bench(board_frame
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/board_frame/BoardFrameBench.cpp ${CMAKE_CURRENT_LIST_DIR}/board_frame/CascadeBench.cpp
          ${board_frame_app_sources}
  LIBS pomvale_game_whole pomvale_base CLI11::CLI11 nlohmann_json::nlohmann_json)
target_include_directories(board_frame PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(board_frame PRIVATE POMVALE_BINARY_DIR="${PROJECT_BINARY_DIR}"
                           POMVALE_SOURCE_DIR="${PROJECT_SOURCE_DIR}" POMVALE_VERSION="${PROJECT_VERSION}")
foreach(layer engine sdk game)
  set_property(TARGET board_frame PROPERTY LINK_LIBRARY_OVERRIDE_pomvale_${layer} WHOLE_ARCHIVE)
endforeach()
