#pragma once

#include <string>

class QGameDialogBase;

// A push that a feature may do without: a dialog that cannot be loaded (or no stack) is logged
// with the feature's reason and answers null, instead of throwing out of a button or a listener.
namespace QDialogPush {

QGameDialogBase* TryPush(const std::string& bundle, const std::string& name);
// As TryPush, but null without a load when a dialog of that name is already on the stack.
QGameDialogBase* TryPushIfNotExist(const std::string& bundle, const std::string& name);

}  // namespace QDialogPush
