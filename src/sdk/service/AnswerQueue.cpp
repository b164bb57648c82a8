/*
 * Forwards each answer to the main post queue, taking over the function.
 */
#include "sdk/service/AnswerQueue.h"

#include "base/PostQueue.h"

namespace sdk {

void AnswerQueue::Post(std::function<void()> answer) { base::PostQueue::Main().Post(std::move(answer)); }

}  // namespace sdk
