#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// A real sound sink for the tests: ALSA's default device is replaced, for this
// process, by its `file` plugin, which writes every sound played into a WAV file
// (and passes it on to a null device). libcanberra's ALSA backend plays into it.
namespace sink {

// Sets ALSA and libcanberra up; must run before the first sound of the process.
// With `device` false ALSA has no sound device at all.
void Install(const QString& folder, bool device);

// The WAV file of the sounds played since the last Clear(); removed by Clear().
QString PlayedFile();
void Clear();

struct Sound {
    int channels = 0, rate = 0;
    double seconds = 0;
    double peak = 0;  // the largest sample, 1 = full scale
    double rms = 0;   // root mean square of all samples, 1 = full scale
};

// Waits (events served) until the file is a finished WAV file and reads it; no
// value when nothing was written within `seconds`.
std::optional<Sound> WaitForSound(double seconds);

}  // namespace sink
