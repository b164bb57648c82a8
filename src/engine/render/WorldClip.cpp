#include "engine/render/WorldClip.h"

POMVALE_COMPONENT(engine::WorldClip, "WorldClip", engine::Component)
