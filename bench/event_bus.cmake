pomvale_bench(event_bus
  SOURCES event_bus/EventBusBench.cpp
  LIBS pomvale_game_whole)
foreach(layer engine sdk game)
  set_property(TARGET event_bus PROPERTY LINK_LIBRARY_OVERRIDE_pomvale_${layer} WHOLE_ARCHIVE)
endforeach()
