#pragma once

#include <cstdint>
#include <string>

namespace engine {
class UiText;
}
class QUserResLabel;

// How a resource label shows the step from its shown number to the next one. A style is handed
// to the labels of a kind with the sync-animate event and used at their next change only.
class ILabelUpdateAnim {
public:
    virtual ~ILabelUpdateAnim() = default;
    // Shows `to` on `label`, starting from `from`; `formatString` is "" for the plain number or a
    // pattern with {0}. The owner, when given, hears OnRunLabelSyncAnim once the style started.
    virtual void Run(QUserResLabel* owner, engine::UiText& label, std::int64_t from, std::int64_t to,
                     const std::string& formatString) = 0;
    // Ends a count still running, so that it no longer writes over a newer number.
    virtual void Stop() {}
};
