#pragma once
// Finding a library sound's file in the asset folder and reading its length without decoding it.
#include <iosfwd>
#include <optional>
#include <string>

namespace tav {

/// The file of the library sound `name`: ASSETS/sounds/NAME.ogg, else ASSETS/sounds/NAME.wav. Empty when
/// neither exists, or when the name is not a plain file name (empty, or holding a path separator or "..").
std::string findSoundFile(const std::string& assetsDir, const std::string& name);

/// Whether `name` may name a sound file: not empty, no '/', '\\' or NUL, not "." or "..".
bool isPlainSoundName(const std::string& name);

/// The debug-log line for a sound whose file is not there.
std::string missingSoundMessage(const std::string& assetsDir, const std::string& name);

struct SoundLength {
    std::optional<double> ms; ///< none when the file could not be read
    std::string error;        ///< why, when it could not
};

/// The play length of a WAV (PCM or any format with a data chunk) or Ogg Vorbis file, from its headers.
SoundLength readSoundLength(const std::string& path);
/// The same from a seekable stream of the file's bytes (for files already in memory).
SoundLength readSoundLength(std::istream& in);

} // namespace tav
