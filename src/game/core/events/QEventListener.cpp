/*
 * Logs the failed event class by name, then the exception itself.
 */
#include "game/core/events/QEventListener.h"

#include "base/Log.h"
#include "game/core/events/QEventTypes.h"

#include <exception>

void QEventListener::LogFailure(int eventType) {
    base::Log::Error(fmt::format("Exception in listener: {0}", QEventTypes::NameOf(eventType)));
    try {
        // Rethrows the exception being handled to learn its type, so LogFailure must be called
        // from inside a catch block; elsewhere this would end the process.
        throw;
    } catch (const std::exception& error) {
        base::Log::Exception("listener", error);
    } catch (...) {
        base::Log::Exception("listener");
    }
}
