/*
 * Checks that the avatar, frame and name widgets show what the player record holds. The test
 * builds bare UI objects on the fixture's canvas, attaches the widgets and lets two frames pass
 * before the first checks. It then changes the record and sends the matching property events,
 * after which the widgets must show the new values at once. Expected pictures come from a probe
 * image filled through QGameTools::ShowAvatar.
 */
#include <gtest/gtest.h>

#include <string>

#include "ProfileFixture.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/UiImage.h"
#include "engine/gui/UiText.h"
#include "engine/scene/GameObject.h"
#include "game/collection/profile/QUserAvatarFrameWidget.h"
#include "game/collection/profile/QUserAvatarWidget.h"
#include "game/collection/profile/QUserNameLabel.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/QGameListenEvent.h"
#include "game/gametools/QGameTools.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/UserDataProps.h"

namespace collectiontest {
namespace {

class ProfileWidgets : public ProfileFixture {
protected:
    engine::GameObject& Ui(const char* name) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.SetParent(&Canvas(), false);
        object.AddComponent<engine::RectTransform>();
        return object;
    }
    // The sprite the avatar bundle gives a row's small picture.
    static std::shared_ptr<const engine::Sprite> AvatarPicture(int avatarId) {
        // Sprites are compared as shared pointers, so a match means the widget holds the very same
        // sprite object as this probe, not just an equal picture.
        engine::GameObject& probe = engine::GameObject::Create("probe");
        probe.AddComponent<engine::RectTransform>();
        auto& image = probe.AddComponent<engine::UiImage>();
        QGameTools::ShowAvatar(&image, avatarId, "");
        return image.GetSprite();
    }
};

TEST_F(ProfileWidgets, TheyFollowTheRecordsAvatarAndNameAndTheFrameStaysEmpty) {
    engine::GameObject& avatar = Ui("avatar");
    auto& picture = avatar.AddComponent<engine::UiImage>();
    avatar.AddComponent<QUserAvatarWidget>().avatar = engine::Ref<engine::UiImage>(&picture);
    engine::GameObject& frame = Ui("frame");
    auto& ring = frame.AddComponent<engine::UiImage>();
    // The ring starts with a picture, so the null check below shows that the widget removed it.
    ring.SetSprite(AvatarPicture(2));
    frame.AddComponent<QUserAvatarFrameWidget>().avatarFrame = engine::Ref<engine::UiImage>(&ring);
    engine::GameObject& name = Ui("name");
    auto& text = name.AddComponent<engine::UiText>();
    name.AddComponent<QUserNameLabel>();
    RunFrames(2);

    // Without this check the next comparison would also pass if both sprites were null.
    ASSERT_NE(AvatarPicture(1), nullptr);
    EXPECT_EQ(picture.GetSprite(), AvatarPicture(1));
    EXPECT_EQ(ring.GetSprite(), nullptr) << "no frame art is shown";
    EXPECT_EQ(text.GetText(), "Dahlia");

    Record().SetAvatarId(8);
    // The name looks like a text key on purpose, to show that the label does not look it up.
    Record().SetUserName("TID_UI_OK_TEXT", true);
    // The events carry no new value, and no frame runs before the checks, so the widgets must
    // refresh during Send.
    QEventManager::Instance()->Send(QGameListenEvent<UserDataProps::AvatarId>::Create(nullptr));
    QEventManager::Instance()->Send(QGameListenEvent<UserDataProps::Name>::Create(nullptr));
    EXPECT_EQ(picture.GetSprite(), AvatarPicture(8));
    EXPECT_EQ(text.GetText(), "TID_UI_OK_TEXT") << "a name is shown as it is, never translated";
}

}  // namespace
}  // namespace collectiontest
