pomvale_bench(engine_core
  SOURCES
    engine_core/UpdateBench.cpp
    engine_core/InstantiateBench.cpp
    engine_core/TweenBench.cpp
  LIBS pomvale_engine_whole nlohmann_json::nlohmann_json)
