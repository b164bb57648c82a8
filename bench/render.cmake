pomvale_bench(render
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/render/Frame500SpritesBench.cpp
  LIBS pomvale_engine_whole)
