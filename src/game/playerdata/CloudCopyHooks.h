#pragma once

#include <functional>

class QUserData;

namespace playerdata {

// The backend client's side of the periodic upload of the cloud copy. The client sits above the
// record and fills these at start-up; while they are empty no upload starts.
struct CloudCopyHooks {
    // Whether a backend user is signed in now.
    std::function<bool()> hasSignedInUser;
    // Stores the record under its user id; the answer comes exactly once, in a later frame.
    std::function<void(QUserData& record, std::function<void(bool ok)> answer)> sendUserData;

    static CloudCopyHooks& Current();
};

}  // namespace playerdata
