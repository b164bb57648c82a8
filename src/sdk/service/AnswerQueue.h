#pragma once

#include <cstddef>
#include <functional>

namespace sdk {

// Where the stand-ins put their answers: the frame's post queue, which runs each one on the main
// thread in a later frame, in posting order, never inside the call that asked (as real services
// answer). Safe to post from any thread.
class AnswerQueue {
public:
    static void Post(std::function<void()> answer);
};

}  // namespace sdk
