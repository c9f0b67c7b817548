#include "platform/CompletionSound.h"

#include <canberra.h>

#include <cstdint>

#include "platform/LibraryOnDemand.h"

namespace platform {
namespace {

// libcanberra's functions, from the library opened at the first sound.
struct Canberra {
    explicit Canberra(LibraryOnDemand& library)
        : create(library.Find<decltype(ca_context_create)>("ca_context_create")),
          destroy(library.Find<decltype(ca_context_destroy)>("ca_context_destroy")),
          changeProps(library.Find<decltype(ca_context_change_props)>("ca_context_change_props")),
          play(library.Find<decltype(ca_context_play)>("ca_context_play")),
          cancel(library.Find<decltype(ca_context_cancel)>("ca_context_cancel")) {}
    bool Complete() const { return create && destroy && changeProps && play && cancel; }

    decltype(ca_context_create)* create;
    decltype(ca_context_destroy)* destroy;
    decltype(ca_context_change_props)* changeProps;
    decltype(ca_context_play)* play;
    decltype(ca_context_cancel)* cancel;
};

// One libcanberra context for the whole run, made at the first sound and closed
// when the program ends. Null when libcanberra could not start (or is not
// installed).
class SoundContext {
public:
    explicit SoundContext(const Canberra& ca) : ca_(ca) {
        if (!ca_.Complete() || ca_.create(&context_) != CA_SUCCESS) {
            context_ = nullptr;
            return;
        }
        ca_.changeProps(context_, CA_PROP_APPLICATION_NAME, "Jigsaw",
                        CA_PROP_APPLICATION_ID, JIGSAW_APP_ID,
                        CA_PROP_APPLICATION_VERSION, JIGSAW_VERSION,
                        CA_PROP_APPLICATION_ICON_NAME, JIGSAW_APP_ID, nullptr);
    }
    ~SoundContext() {
        if (context_) ca_.destroy(context_);
    }
    SoundContext(const SoundContext&) = delete;
    SoundContext& operator=(const SoundContext&) = delete;

    ca_context* get() const { return context_; }

private:
    const Canberra& ca_;
    ca_context* context_ = nullptr;
};

// The id of the game's sound: a new one cuts the last one short rather than
// playing over it.
constexpr std::uint32_t CompletionSoundId = 1;

}  // namespace

bool CompletionSound::Play() {
    static LibraryOnDemand library("canberra", 0);
    static const Canberra ca(library);
    static SoundContext sounds(ca);
    ca_context* context = sounds.get();
    if (!context) return false;
    ca.cancel(context, CompletionSoundId);
    return ca.play(context, CompletionSoundId, CA_PROP_EVENT_ID, "complete",
                   CA_PROP_EVENT_DESCRIPTION, "Puzzle completed",
                   CA_PROP_MEDIA_ROLE, "event", nullptr) == CA_SUCCESS;
}

}  // namespace platform
