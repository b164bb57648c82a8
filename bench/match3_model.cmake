pomvale_bench(match3_model SOURCES match3_model/BoardBench.cpp LIBS pomvale_game)
