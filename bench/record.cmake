pomvale_bench(record SOURCES record/RecordBench.cpp LIBS pomvale_game)
