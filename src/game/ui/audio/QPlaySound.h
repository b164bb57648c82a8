#pragma once

#include "game/core/base/QComponentBase.h"
#include "game/core/types/ButtonSound.h"

#include "base/Connection.h"

namespace engine {
template <typename T>
class ClassBuilder;
}

// Makes the button of its object play a sound of the audio table when clicked.
class QPlaySound : public QComponentBase {
public:
    static void Describe(engine::ClassBuilder<QPlaySound>& c);

    ButtonSound type = ButtonSound::Button;

protected:
    void Awake() override;

private:
    base::Connection _click;
};
