#pragma once

#include <functional>

#include "engine/scene/ComponentClass.h"
#include "game/ui/dialogs/QGameDialogBase.h"

// The guide for a player who denied advertising tracking: it explains what allowing it does and
// leads to the app's page of the system settings (yes), or closes (no).
class QMainIdfaGuidDialog : public QGameDialogBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Method("OnYes", &QMainIdfaGuidDialog::OnYes);
        c.Method("OnNo", &QMainIdfaGuidDialog::OnNo);
    }

    void Init(std::function<void(bool)> callback) { this->callback = std::move(callback); }
    void OnYes();
    void OnNo();
    void OnClose() override { OnNo(); }

    std::function<void(bool)> callback;
};
