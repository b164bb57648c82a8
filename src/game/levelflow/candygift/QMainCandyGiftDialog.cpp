/*
 * Shows the box of the current win streak and a line of text that depends on whether the candy
 * gift is open. While it is open the text takes the level at which it closes, otherwise the level
 * at which it opens again.
 */
#include "game/levelflow/candygift/QMainCandyGiftDialog.h"

#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "game/gametools/QGameTools.h"
#include "game/levelflow/candygift/QCandyGiftWidgets.h"
#include "game/ui/localization/QLocalizeLabel.h"

void QMainCandyGiftDialog::Start() {
    QGameDialogBase::Start();
    const int streak = GameEvents::ui::CandyGift::CappedStreak(false);
    // Box 0 stands for no streak and box 3 for three wins or more, since CappedStreak stops at 3.
    // A streak without a box leaves all of them hidden.
    for (std::size_t i = 0; i < boxArray.size(); ++i)
        if (engine::GameObject* box = boxArray[i].Get()) box->SetActive(static_cast<int>(i) == streak);
    if (engine::UiText* label = tipLabel.Get()) {
        if (QGameTools::IsCandyGiftOpen())
            QLocalizeLabel::SetText(*label, "TID_CODE_CANDY_GIFT_DESC2",
                                    QGameTools::GetCandyGiftCloseLevel());
        else
            QLocalizeLabel::SetText(*label, "TID_CODE_CANDY_GIFT_OPEN_AGAIN",
                                    QGameTools::GetCandyGiftOpenLevel());
    }
}

POMVALE_COMPONENT(QMainCandyGiftDialog, "QMainCandyGiftDialog", QGameDialogBase)
