/*
 * Keeps a fixed list of the game enums that table cells may use and looks them up by type name.
 * ParseCellType calls FindEnum to reject a column list that names an enum outside this list.
 */
#include "EnumCatalog.h"

#include "game/core/types/AdSdk.h"
#include "game/core/types/AdType.h"
#include "game/core/types/DailyTaskType.h"
#include "game/core/types/ElementColor.h"
#include "game/core/types/ItemType.h"
#include "game/core/types/PopCondition.h"
#include "game/core/types/PopEvent.h"
#include "game/core/types/QElementGroup.h"
#include "game/core/types/QElementLayer.h"
#include "game/core/types/QElementName.h"
#include "game/core/types/QLvTarget.h"

#include <array>

namespace tablegen {
namespace {

// The type name comes from the enum's own name table, so only the header path is written by hand
// and has to follow the enum if it moves.
template <typename E>
EnumInfo Info(std::string_view header) {
    return {base::EnumTableOf<E>().TypeName(), TableEnumNames<E>(), header};
}

// The size must grow with the list: an extra entry does not compile, while a size too large leaves
// trailing entries with empty names.
const std::array<EnumInfo, 11> kEnums{{
    Info<AdSdk>("game/core/types/AdSdk.h"),
    Info<AdType>("game/core/types/AdType.h"),
    Info<DailyTaskType>("game/core/types/DailyTaskType.h"),
    Info<ElementColor>("game/core/types/ElementColor.h"),
    Info<ItemType>("game/core/types/ItemType.h"),
    Info<PopCondition>("game/core/types/PopCondition.h"),
    Info<PopEvent>("game/core/types/PopEvent.h"),
    Info<QElementGroup>("game/core/types/QElementGroup.h"),
    Info<QElementLayer>("game/core/types/QElementLayer.h"),
    Info<QElementName>("game/core/types/QElementName.h"),
    Info<QLvTarget>("game/core/types/QLvTarget.h"),
}};

}  // namespace

// The pointer refers into kEnums, so it stays valid for the rest of the run and must not be freed.
const EnumInfo* FindEnum(std::string_view typeName) {
    for (const auto& info : kEnums)
        if (info.typeName == typeName) return &info;
    return nullptr;
}

}  // namespace tablegen
