#pragma once

#include "game/core/base/QComponentBase.h"
#include "game/ui/localization/QLocalizationManager.h"

#include <string>

// Shows the one child made for the current language: children are named after their language
// code in upper case ("DE_title"); "CH" never takes a child made for "CHS".
class QLocalizationImageRoot : public QComponentBase {
public:
    // Activates the first child for the code and deactivates the others; nothing without one.
    void Apply(const std::string& code);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    QLocalizationManager::CallbackId _callback = 0;
};
