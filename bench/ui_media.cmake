pomvale_bench(ui_media
  SOURCES ui_media/LanguageSwitchBench.cpp
  LIBS pomvale_game_whole)
foreach(layer engine sdk game)
  set_property(TARGET ui_media PROPERTY LINK_LIBRARY_OVERRIDE_pomvale_${layer} WHOLE_ARCHIVE)
endforeach()
