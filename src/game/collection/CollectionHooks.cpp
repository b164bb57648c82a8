// The collection's answers to what the player record asks of it: the home buttons that light when
// a jigsaw piece is won.
#include "game/home/buttons/QMenuButtonManager.h"
#include "game/playerdata/records/QUserCollectionData.h"

namespace {

[[maybe_unused]] const bool kFillsRecordHooks = [] {
    playerdata::SetCollectionDotSource([](playerdata::CollectionDot dot) {
        QMenuButtonManager::Instance().SetNotify(
            dot == playerdata::CollectionDot::Theme ? MenuButtonId::Theme : MenuButtonId::Avatar_Page, true);
    });
    return true;
}();

}  // namespace
