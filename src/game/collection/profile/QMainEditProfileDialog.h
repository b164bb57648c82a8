#pragma once

#include <string>
#include <vector>

#include "engine/gui/UiImage.h"
#include "engine/gui/UiText.h"
#include "engine/scene/Ref.h"
#include "game/ui/dialogs/QGameDialogBase.h"

class QAvatarListItem;

namespace engine {
class GameObject;
}

// The profile: the player's avatar, name and level over a grid of avatars to choose from. Free and
// owned avatars are applied at once; a priced one is bought with gems, or, when its pieces leave
// nothing to pay, completed as a jigsaw. The social account's picture is avatar 9999.
class QMainEditProfileDialog : public QGameDialogBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("levelLabel", &QMainEditProfileDialog::levelLabel);
        c.Field("playerNameLabel", &QMainEditProfileDialog::playerNameLabel);
        c.Field("avatarImage", &QMainEditProfileDialog::avatarImage);
        c.Field("avatarGrid", &QMainEditProfileDialog::avatarGrid);
        c.Field("avatarTemplate", &QMainEditProfileDialog::avatarTemplate);
        c.Field("avatarPriceRoot", &QMainEditProfileDialog::avatarPriceRoot);
        c.Field("avatarPriceLabel", &QMainEditProfileDialog::avatarPriceLabel);
        c.Method("OnEditName", &QMainEditProfileDialog::OnEditName);
        c.Method("OnOk", &QMainEditProfileDialog::OnOk);
    }

    // Fills the dialog from the record: the big avatar, the name and the grid.
    void Init();
    void InitPlayerAvatar(int avatarId, const std::string& avatarUrl);
    void InitPlayerName();
    void OnEditName();
    void OnOk();

    // The grid's order: the social picture, free avatars by id, owned priced ones by id, the rest
    // by id. Negative when a goes first.
    static int CompareAvatar(int a, int b);
    // The ids the grid shows, in its order.
    static std::vector<int> AvatarIds();

    int selectedAvatarId() const { return _selectedAvatarId; }
    QAvatarListItem* lastSelected() const { return _lastSelected.Get(); }

    engine::Ref<engine::UiText> levelLabel;
    engine::Ref<engine::UiText> playerNameLabel;
    engine::Ref<engine::UiImage> avatarImage;
    engine::Ref<engine::GameObject> avatarGrid;
    engine::Ref<QAvatarListItem> avatarTemplate;
    engine::Ref<engine::GameObject> avatarPriceRoot;
    engine::Ref<engine::UiText> avatarPriceLabel;

protected:
    void Start() override;

private:
    void FillGrid(const std::vector<int>& ids);
    void OnAvatarSelected(QAvatarListItem* item, int avatarId);
    void ApplyAvatar(int avatarId);
    void OfferJigsaw(int avatarId, int collected);
    void OfferPurchase(int avatarId, int collected, int price);

    int _selectedAvatarId = 0;
    engine::Ref<QAvatarListItem> _lastSelected;
};
