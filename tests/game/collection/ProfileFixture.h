#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/ui/dialogs/UiFixture.h"

class QGameDialogBase;
class QUserData;
class QCommonMessageDialog;

namespace collectiontest {

// The build's packed screens on the dialog stack, a runtime with a fresh player record (level 17,
// named "Dahlia"), the shipped avatar, name, level and game-config tables, the English texts and
// the device settings. Gem payments are answered by the test (`pay`), and the events the screens
// send are written to `sent`.
class ProfileFixture : public uitest::UiFixture {
protected:
    ProfileFixture();
    ~ProfileFixture() override;

    QUserData& Record() { return *record_; }
    // Pushes a packed dialog and lets its open clip end.
    template <typename T>
    T* Push(const std::string& bundle, const std::string& name) {
        auto* dialog = dynamic_cast<T*>(PushPacked(bundle, name));
        RunFrames(40);
        return dialog;
    }
    QGameDialogBase* PushPacked(const std::string& bundle, const std::string& name);
    QGameDialogBase* Top();
    bool IsOpen(const std::string& name);
    // The message box on top, when it is.
    QCommonMessageDialog* MessageBox();
    int Count(const std::string& line) const;

    bool pay = true;
    std::vector<std::string> sent;

private:
    std::shared_ptr<QUserData> record_;
};

}  // namespace collectiontest
