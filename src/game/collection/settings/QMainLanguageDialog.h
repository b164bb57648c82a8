#pragma once

#include <deque>
#include <string>
#include <vector>

#include "base/Connection.h"
#include "engine/gui/Button.h"
#include "engine/scene/Ref.h"
#include "game/ui/dialogs/QGameDialogBase.h"

namespace engine {
class GameObject;
}

// The language list: one button per language the game offers, each named in its own language,
// the current one lit. Choosing another switches the game's texts at once and closes the list.
class QMainLanguageDialog : public QGameDialogBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("languageGrid", &QMainLanguageDialog::languageGrid);
        c.Field("languageBtn", &QMainLanguageDialog::languageBtn);
    }

    void UpdateUI();
    engine::Button* GetLanguageButton();
    void InitLanguageBtn(engine::Button& btn, const std::string& languageName,
                         const std::string& languageCode, bool isSelected);
    void SelectLanguage(const std::string& languageCode);

    engine::Ref<engine::GameObject> languageGrid;
    engine::Ref<engine::Button> languageBtn;  // the hidden button the list is copied from

protected:
    void Start() override;

private:
    std::deque<engine::Ref<engine::Button>> _pools;
    // Each button's one click listener, replaced whenever the button is set up again.
    std::vector<std::pair<engine::Ref<engine::Button>, base::Connection>> _clicks;
};
