/*
 * Tracks where a read is in one path string that nested scopes extend, and joins that path to the
 * first failure's message.
 */
#include "base/JsonFields.h"

#include <string>

namespace base {

void JsonReadContext::Fail(std::string_view message) {
    if (failed_) return;
    failed_ = true;
    error_ = path_.empty() ? std::string(message) : path_ + ": " + std::string(message);
}

JsonReadContext::Scope::Scope(JsonReadContext& context, std::string_view key)
    : context_(context), size_(context.path_.size()) {
    // The root path is empty, so a top-level key gets no leading dot.
    if (!context_.path_.empty()) context_.path_ += '.';
    context_.path_ += key;
}

JsonReadContext::Scope::Scope(JsonReadContext& context, std::size_t index)
    : context_(context), size_(context.path_.size()) {
    context_.path_ += '[';
    context_.path_ += std::to_string(index);
    context_.path_ += ']';
}

}  // namespace base
