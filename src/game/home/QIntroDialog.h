#pragma once

#include "game/core/base/QComponentBase.h"

// The tutorial overlay: the hand, the dark cover and the hints of a tutorial step.
// TODO(feature): its steps come with the tutorial; the dialog stack only loads and keeps it.
class QIntroDialog : public QComponentBase {};
