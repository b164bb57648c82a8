#include "engine/scene/ComponentClass.h"

namespace fixture {

// Registered here and referenced from nowhere, like most game components.
class QLonelyFixture : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<QLonelyFixture>& c) { c.Field("count", &QLonelyFixture::count); }
    int count = 0;
};

}  // namespace fixture

POMVALE_COMPONENT(fixture::QLonelyFixture, "Fixture.QLonelyFixture", engine::Component)
