#pragma once

namespace platform {

// The desktop's sound for a finished task: the sound theme's "complete" event
// (freedesktop sound naming), played through libcanberra without waiting for it.
struct CompletionSound {
    // Starts the sound; false when none can play (no sound device, no sound
    // theme, sounds switched off), so that the caller can ring the bell instead.
    static bool Play();
};

}  // namespace platform
