pomvale_bench(match3_search SOURCES match3_search/SearchBench.cpp LIBS pomvale_game)
