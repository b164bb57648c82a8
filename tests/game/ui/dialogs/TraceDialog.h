#pragma once

#include <string>
#include <vector>

#include "game/ui/dialogs/QGameDialogBase.h"

namespace uitest {

// A dialog that writes the stack's calls on it into the shared trace.
class TraceDialog : public QGameDialogBase {
public:
    inline static std::vector<std::string> trace;

    void OnLoseTop() override { trace.push_back("OnLoseTop " + dialogName()); }
    void OnBecomeTop(bool fromPush) override {
        trace.push_back("OnBecomeTop " + dialogName() + (fromPush ? " push" : " back"));
    }
    void OnDisappearFinished() override {
        trace.push_back("Disappeared " + dialogName());
        QGameDialogBase::OnDisappearFinished();
    }
};

}  // namespace uitest
