#include "game/match3/view/QEraseBaseView.h"

namespace QMatch3 {

void QEraseBaseView::SetAlpha(float) {}

}  // namespace QMatch3

POMVALE_COMPONENT(QMatch3::QEraseBaseView, "QMatch3.QEraseBaseView", QComponentBase)
