#include "game/online/QSocialLogic.h"

#include "engine/scene/ComponentClass.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/LoginEvents.h"
#include "game/core/timers/BehaviourExt.h"

void QSocialLogic::registerEvents() {
    engine::Ref<QSocialLogic> self(this);
    GetEventComp().Listen<GameEvents::SocialRetriveLogin>([self](GameEvents::SocialRetriveLogin* event) {
        if (!self || !event || !event->callback) return;
        // No platform keeps a login on this device: the answer is None, as after a failed restore.
        BehaviourExt::Delay(self.Get(), kRetrieveDelay,
                            [callback = event->callback] { callback(SocialPlatformType::None); });
    });
}

POMVALE_COMPONENT(QSocialLogic, "QSocialLogic", QLogicBase)
