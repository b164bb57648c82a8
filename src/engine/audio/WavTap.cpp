/*
 * Collects the mixed sound block by block through the back end's tap and writes it out as a WAV
 * file. The mutex guards the sample buffer between the tap and its readers. Detaching keeps what
 * was recorded, and attaching again appends to it.
 */
#include "engine/audio/WavTap.h"

#include "base/Files.h"
#include "base/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

WavTap::~WavTap() { Detach(); }

void WavTap::Attach() {
    AudioBackend& device = AudioSystem::Device();
    rate_ = device.OutputRate();
    attached_ = true;
    device.SetTap([this](const std::int16_t* frames, std::size_t count) {
        std::lock_guard lock(mutex_);
        // The count is in frames, and each stereo frame holds two samples.
        samples_.insert(samples_.end(), frames, frames + count * 2);
    });
}

void WavTap::Detach() {
    if (!attached_) return;
    attached_ = false;
    // Device() would start a null back end if none were running.
    if (AudioSystem::IsRunning()) AudioSystem::Device().SetTap(nullptr);
}

std::vector<std::int16_t> WavTap::Samples() const {
    std::lock_guard lock(mutex_);
    return samples_;
}

bool WavTap::Write(const std::filesystem::path& file) const {
    try {
        // Samples() returns a copy, so the lock is not held during encoding and writing.
        base::WriteAtomically(file, EncodeWav(Samples(), rate_, 2));
    } catch (const std::exception& error) {
        base::Log::Exception("writing " + file.string(), error);
        return false;
    }
    return true;
}

}  // namespace engine
