/*
 * Enabling a listener adds it to one shared record and disabling removes it; Current asks that
 * record which one is heard through.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/LastEnabled.h"

namespace engine::audio {
namespace {

LastEnabled<AudioListener>& Listeners() {
    static LastEnabled<AudioListener> listeners;
    return listeners;
}

}  // namespace

AudioListener* AudioListener::Current() {
    return Listeners().Current();
}

void AudioListener::OnEnable() {
    Listeners().Add(*this);
}

void AudioListener::OnDisable() {
    Listeners().Remove(*this);
}

}  // namespace engine::audio
