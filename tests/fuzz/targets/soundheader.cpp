// The WAV and Ogg header reader: any bytes give a length or a reason.
#include "FuzzTarget.h"

#include "platform/media/SoundFile.h"

#include <sstream>

TAV_FUZZ_TARGET(soundheader) {
    std::istringstream in(tav::fuzz::textOf(bytes));
    tav::SoundLength length = tav::readSoundLength(in);
    if (length.ms.has_value() == !length.error.empty()) __builtin_trap();
    if (length.ms && !(*length.ms >= 0)) __builtin_trap();
}
