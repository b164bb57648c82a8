pomvale_bench(assets
  SOURCES assets/OpenBundleBench.cpp
  LIBS pomvale_engine_whole)
