pomvale_bench(ui
  SOURCES ui/DialogBench.cpp ui/BackgroundBench.cpp
  LIBS pomvale_game_whole)
foreach(layer engine sdk game)
  set_property(TARGET ui PROPERTY LINK_LIBRARY_OVERRIDE_pomvale_${layer} WHOLE_ARCHIVE)
endforeach()
