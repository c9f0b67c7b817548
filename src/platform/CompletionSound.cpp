#include "platform/CompletionSound.h"

#include <canberra.h>

#include <cstdint>

namespace platform {
namespace {

// One libcanberra context for the whole run, made at the first sound and closed
// when the program ends. Null when libcanberra could not start.
class SoundContext {
public:
    SoundContext() {
        if (ca_context_create(&context_) != CA_SUCCESS) {
            context_ = nullptr;
            return;
        }
        ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, "Jigsaw",
                                CA_PROP_APPLICATION_ID, JIGSAW_APP_ID,
                                CA_PROP_APPLICATION_VERSION, JIGSAW_VERSION,
                                CA_PROP_APPLICATION_ICON_NAME, JIGSAW_APP_ID, nullptr);
    }
    ~SoundContext() {
        if (context_) ca_context_destroy(context_);
    }
    SoundContext(const SoundContext&) = delete;
    SoundContext& operator=(const SoundContext&) = delete;

    ca_context* get() const { return context_; }

private:
    ca_context* context_ = nullptr;
};

// The id of the game's sound: a new one cuts the last one short rather than
// playing over it.
constexpr std::uint32_t CompletionSoundId = 1;

}  // namespace

bool CompletionSound::Play() {
    static SoundContext sounds;
    ca_context* context = sounds.get();
    if (!context) return false;
    ca_context_cancel(context, CompletionSoundId);
    return ca_context_play(context, CompletionSoundId, CA_PROP_EVENT_ID, "complete",
                           CA_PROP_EVENT_DESCRIPTION, "Puzzle completed",
                           CA_PROP_MEDIA_ROLE, "event", nullptr) == CA_SUCCESS;
}

}  // namespace platform
