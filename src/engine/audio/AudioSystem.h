#pragma once

#include "engine/audio/AudioBackend.h"

#include <memory>
#include <string>

namespace engine {

class World;

// The game's one mixer: its back end, the channels that sources borrow while they play (grown on
// demand, never capped) and the listener's volume. Main thread only.
class AudioSystem {
public:
    enum class Backend { Mixer, Null };

    // Starts audio; with Mixer and no usable device it falls back to the null back end.
    static void Start(Backend backend);
    static void StartWith(std::unique_ptr<AudioBackend> backend);
    static void Shutdown();
    static bool IsRunning();
    // The running back end; starts the null one when nothing was started.
    static AudioBackend& Device();

    // Feeds the null back end the world's real frame time (sound does not follow the time scale).
    static void Attach(World& world);

    // A channel for one play; released by its source when it stops.
    static int AcquireChannel();
    static void ReleaseChannel(int channel);
    static int ChannelsInUse();

    static float ListenerVolume();
    static void SetListenerVolume(float volume);
};

}  // namespace engine
