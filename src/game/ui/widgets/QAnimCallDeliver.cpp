/*
 * Turns the index a clip passes into a method name from the template's list and calls it from its
 * own object upwards; an index outside the list or an empty name does nothing.
 */
#include "game/ui/widgets/QAnimCallDeliver.h"

#include "game/ui/widgets/TemplateHook.h"

void QAnimCallDeliver::CallByIndex(int index) {
    if (index < 0 || index >= static_cast<int>(_events.size())) return;
    const std::string& method = _events[static_cast<std::size_t>(index)];
    if (!method.empty()) TemplateHook::Call(Owner(), method);
}

POMVALE_COMPONENT(QAnimCallDeliver, "QAnimCallDeliver", engine::Component)
