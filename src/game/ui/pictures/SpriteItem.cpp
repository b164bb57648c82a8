/*
 * Formats the two counters, for example "refCount2, countDown5".
 */
#include "game/ui/pictures/SpriteItem.h"

#include "base/Format.h"

std::string SpriteItem::ToString() const { return base::Format("refCount{0}, countDown{1}", refCount, countDown); }
