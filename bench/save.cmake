pomvale_bench(save SOURCES save/SaveBench.cpp LIBS pomvale_game_whole PkgConfig::LIBZIP)
foreach(layer engine sdk game)
  set_property(TARGET save PROPERTY LINK_LIBRARY_OVERRIDE_pomvale_${layer} WHOLE_ARCHIVE)
endforeach()
