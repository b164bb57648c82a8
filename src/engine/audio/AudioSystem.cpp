/*
 * Owns the one audio back end and lends out its channels. Starting always shuts down the previous
 * back end first, which also clears the channel table and unregisters the frame update; Attach
 * therefore has to come after Start or StartWith. Sources acquire a channel, drive it through
 * Device() and release it. The listener's volume lives apart from the back end and is applied to
 * each new one.
 */
#include "engine/audio/AudioSystem.h"

#include "base/Log.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

struct AudioState {
    std::unique_ptr<AudioBackend> backend;
    // One flag per channel, indexed by channel number; true while a source has it borrowed.
    std::vector<bool> inUse;
    // Survives Shutdown, so a volume set before audio starts, or between two back ends, is not
    // lost.
    float listenerVolume = 1.0f;
    World* world = nullptr;
    // 0 while no frame update is registered.
    int systemId = 0;
};

AudioState& State() {
    static AudioState state;
    return state;
}

}  // namespace

void AudioSystem::Start(Backend backend) {
    std::unique_ptr<AudioBackend> made;
    if (backend == Backend::Mixer) {
        made = CreateMixerAudioBackend();
        if (!made) base::Log::Warning("no sound device; audio plays silently");
    }
    // A null `made` covers both the Null choice and a mixer that could not be opened.
    StartWith(made ? std::move(made) : CreateNullAudioBackend());
}

void AudioSystem::StartWith(std::unique_ptr<AudioBackend> backend) {
    Shutdown();
    AudioState& state = State();
    state.backend = std::move(backend);
    state.backend->SetMasterVolume(state.listenerVolume);
}

void AudioSystem::Shutdown() {
    AudioState& state = State();
    if (state.world && World::HasCurrent() && state.systemId) state.world->RemoveSystem(state.systemId);
    state.world = nullptr;
    state.systemId = 0;
    state.backend.reset();
    state.inUse.clear();
}

bool AudioSystem::IsRunning() { return State().backend != nullptr; }

AudioBackend& AudioSystem::Device() {
    if (!State().backend) StartWith(CreateNullAudioBackend());
    return *State().backend;
}

void AudioSystem::Attach(World& world) {
    AudioState& state = State();
    if (state.world && state.systemId) state.world->RemoveSystem(state.systemId);
    state.world = &world;
    state.systemId = world.AddSystem(FramePhase::LateUpdate, [](World& w) {
        // Looks the back end up on each frame instead of capturing it, so no pointer to a replaced
        // one is held.
        if (State().backend) State().backend->Advance(w.GetTime().UnscaledDeltaTime());
    });
}

int AudioSystem::AcquireChannel() {
    AudioState& state = State();
    // Must come before the search: if this starts a back end, Shutdown clears inUse, which would
    // invalidate the iterator.
    AudioBackend& device = Device();
    auto free = std::find(state.inUse.begin(), state.inUse.end(), false);
    // Taken before the resize invalidates `free`. With no free slot it equals the old size, the
    // first of the new slots: with 8 channels busy, the table grows to 16 and channel 8 is
    // returned.
    const int channel = static_cast<int>(free - state.inUse.begin());
    if (free == state.inUse.end()) {
        // Doubling keeps growth rare while the pool of sources has no upper bound.
        state.inUse.resize(std::max<std::size_t>(8, state.inUse.size() * 2), false);
        device.EnsureChannels(static_cast<int>(state.inUse.size()));
    }
    state.inUse[static_cast<std::size_t>(channel)] = true;
    return channel;
}

void AudioSystem::ReleaseChannel(int channel) {
    AudioState& state = State();
    // A number borrowed before Shutdown can lie outside the cleared table and is ignored.
    if (channel < 0 || channel >= static_cast<int>(state.inUse.size())) return;
    if (state.backend) state.backend->Stop(channel);
    state.inUse[static_cast<std::size_t>(channel)] = false;
}

int AudioSystem::ChannelsInUse() {
    const auto& inUse = State().inUse;
    return static_cast<int>(std::count(inUse.begin(), inUse.end(), true));
}

float AudioSystem::ListenerVolume() { return State().listenerVolume; }

void AudioSystem::SetListenerVolume(float volume) {
    State().listenerVolume = std::clamp(volume, 0.0f, 1.0f);
    // Without a back end the value is only stored; StartWith applies it later.
    if (State().backend) State().backend->SetMasterVolume(State().listenerVolume);
}

}  // namespace engine
