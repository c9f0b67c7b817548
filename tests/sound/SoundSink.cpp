/*
 * Routes the sound this process plays into a WAV file and measures what arrives there. Install
 * writes an ALSA configuration, points the environment at it and sets the path that the other
 * functions share, so it has to run before them. WaitForSound then reads the whole file again and
 * again until ReadFinishedWav accepts it. Clear removes the file, so that a later wait cannot be
 * answered by an earlier sound.
 */
#include "sound/SoundSink.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <cmath>

namespace sink {
namespace {

QString played;

// Little-endian, as RIFF stores its numbers. The bytes go through unsigned char because a plain
// char of 0x80 or more may be negative and would fill the upper bits with ones. The caller makes
// sure that four bytes are there.
std::uint32_t U32(const QByteArray& b, qsizetype at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
std::uint16_t U16(const QByteArray& b, qsizetype at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      static_cast<unsigned char>(b[at + 1]) << 8);
}

// The sound of a finished 16-bit PCM WAV file; none while ALSA is still writing
// it (the file plugin fills in the RIFF length when it closes the file).
std::optional<Sound> ReadFinishedWav(const QByteArray& b) {
    if (b.size() < 44 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE") return std::nullopt;
    // The length leaves out the tag and the length field itself, 8 bytes: a file of 1044 bytes
    // must say 1036.
    if (U32(b, 4) != static_cast<std::uint32_t>(b.size() - 8)) return std::nullopt;
    Sound s;
    int bits = 0;
    for (qsizetype at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const qsizetype size = U32(b, at + 4);
        const qsizetype body = at + 8;
        // Keeps the reads below inside the buffer when a chunk claims more than the file holds.
        if (body + size > b.size()) return std::nullopt;
        if (id == "fmt " && size >= 16) {
            if (U16(b, body) != 1) return std::nullopt;  // PCM only
            s.channels = U16(b, body + 2);
            s.rate = static_cast<int>(U32(b, body + 4));
            bits = U16(b, body + 14);
        } else if (id == "data") {
            // A data chunk that comes before any format chunk finds bits still 0 and is refused
            // here, which also rules out dividing by zero below.
            if (bits != 16 || s.channels < 1 || s.rate < 1) return std::nullopt;
            const qsizetype samples = size / 2;
            double sum = 0;
            for (qsizetype i = 0; i < samples; ++i) {
                const double v = static_cast<std::int16_t>(U16(b, body + 2 * i)) / 32768.0;
                s.peak = std::max(s.peak, std::abs(v));
                sum += v * v;
            }
            s.rms = samples ? std::sqrt(sum / static_cast<double>(samples)) : 0;
            // The samples of all channels are counted together: 88200 of them in 2 channels at
            // 44100 Hz last 1 second.
            s.seconds = static_cast<double>(samples) / s.channels / s.rate;
            return s;
        }
        // Chunks start at even offsets, and the padding byte is not part of the size: a body of 5
        // bytes is stepped over as 6.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

}  // namespace

void Install(const QString& folder, bool device) {
    played = folder + QStringLiteral("/played.wav");
    const QString config = folder + QStringLiteral("/asound.conf");
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(config));
    if (device) {
        // `plug` takes whatever format the sound comes in; `file` writes it down.
        f.write(QStringLiteral("pcm.!default {\n"
                               "  type plug\n"
                               "  slave.pcm \"recorder\"\n"
                               "}\n"
                               "pcm.recorder {\n"
                               "  type file\n"
                               "  slave.pcm { type null }\n"
                               "  file \"%1\"\n"
                               "  format \"wav\"\n"
                               "}\n")
                    .arg(played)
                    .toUtf8());
    } else {
        f.write("# No sound device at all.\n");
    }
    f.close();
    // Only this file: neither the machine's nor the user's ALSA setting counts.
    qputenv("ALSA_CONFIG_PATH", config.toLocal8Bit());
    // libcanberra's ALSA backend, even where a PulseAudio one is installed.
    qputenv("CANBERRA_DRIVER", "alsa");
}

QString PlayedFile() { return played; }

void Clear() { QFile::remove(played); }

std::optional<Sound> WaitForSound(double seconds) {
    QElapsedTimer clock;
    clock.start();
    // The file is looked at once even when `seconds` is 0.
    do {
        QFile f(played);
        if (f.open(QIODevice::ReadOnly))
            if (auto sound = ReadFinishedWav(f.readAll())) return sound;
        QTest::qWait(20);
    } while (static_cast<double>(clock.elapsed()) < seconds * 1000);
    return std::nullopt;
}

}  // namespace sink
