#pragma once

#include "game/core/events/QGameEvent.h"

#include <string_view>

// One registration on the bus. A listener removed while its class is being dispatched is only
// marked and stays in the list until the outermost dispatch of that class ends.
class QEventListener {
public:
    virtual ~QEventListener() = default;
    QEventListener(const QEventListener&) = delete;
    QEventListener& operator=(const QEventListener&) = delete;

    // The class listened to: the event class, or for a provider the listen notice of its class.
    virtual int eventType() const = 0;
    void MarkDeleted() { _isDeleted = true; }
    bool IsDeleted() const { return _isDeleted; }
    // Delivers one event (or none); a handler's failure is caught and logged here.
    virtual void CallDelegate(QGameEvent* event) {}
    // A provider's current value; none for plain listeners.
    virtual EventPtr<QGameEvent> GetEvent() { return nullptr; }

protected:
    QEventListener() = default;
    // Logs a caught failure of a handler or provider listening to `eventType`, as the bus reports it.
    static void LogFailure(int eventType);

private:
    bool _isDeleted = false;
};
