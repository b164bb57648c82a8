#pragma once

#include <memory>

class QEraseRuntimeData;
namespace engine {
class GameObject;
}
namespace QMatch3 {
class QM3Target;
}

// The targets of a play with what is collected and what is asked, as the continue offer and the
// give-up confirmation list them.
void ShowPlayTargets(const QEraseRuntimeData& runtime, QMatch3::QM3Target* widgetTemplate,
                     engine::GameObject* grid);
