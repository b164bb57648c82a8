pomvale_bench(min_heap
  SOURCES min_heap/MinHeapBench.cpp
  LIBS pomvale_game_whole pomvale_engine_whole)
