#pragma once

// Events of the native library's reports, sent by the SDK manager.

#include <string>

#include "game/core/events/QGameEventBase.h"

namespace SDKManagerEvents {

// Which report an SDKManagerCB carries.
enum class CBType : int {
    TavikSDK_RequestIosNotificationAuthorization = 0,
    TavikSDK_GetNotificationSettings = 1,
    TavikSDK_NativeShareDone = 2,
    TavikSDK_MakeVideoDone = 3,
    TavikSDK_ReadImageDone = 4,
    TavikSDK_GMSIsAvailability = 5,
};

// A notification-permission answer, a notification-settings answer or a share result.
struct SDKManagerCB : QGameEventBase<SDKManagerCB> {
    CBType cbType{};
    std::string cbStr;

    static EventPtr<SDKManagerCB> Create(CBType cbType, std::string cbStr) {
        auto event = QGameEventBase::Create();
        event->cbType = cbType;
        event->cbStr = std::move(cbStr);
        return event;
    }
    using QGameEventBase::Create;
};

// A picture was saved to the gallery, or failed to be.
struct SaveImageToGalleryDone : QGameEventBase<SaveImageToGalleryDone> {
    bool successful{};

    static EventPtr<SaveImageToGalleryDone> Create(bool successful) {
        auto event = QGameEventBase::Create();
        event->successful = successful;
        return event;
    }
    using QGameEventBase::Create;
};

// A video was saved to the gallery, or failed to be.
struct SaveVideoToGalleryDone : QGameEventBase<SaveVideoToGalleryDone> {
    bool successful{};

    static EventPtr<SaveVideoToGalleryDone> Create(bool successful) {
        auto event = QGameEventBase::Create();
        event->successful = successful;
        return event;
    }
    using QGameEventBase::Create;
};

struct SucceedInGrantingPermissionToGallery : QGameEventBase<SucceedInGrantingPermissionToGallery> {};
struct FailedToGrantPermissionToGallery : QGameEventBase<FailedToGrantPermissionToGallery> {};

// The messenger share failed.
struct FailedToShareFbm : QGameEventBase<FailedToShareFbm> {
    std::string errorMessage;

    static EventPtr<FailedToShareFbm> Create(std::string errorMessage) {
        auto event = QGameEventBase::Create();
        event->errorMessage = std::move(errorMessage);
        return event;
    }
    using QGameEventBase::Create;
};

struct SucceedInSharingFbm : QGameEventBase<SucceedInSharingFbm> {};
struct CancelShareFbm : QGameEventBase<CancelShareFbm> {};

}  // namespace SDKManagerEvents
