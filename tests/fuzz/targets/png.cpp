// PNG decoding: any bytes give a picture or nothing; a picture can be encoded again.
#include "FuzzTarget.h"

#include "platform/io/Png.h"

TAV_FUZZ_TARGET(png) {
    std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
    if (auto picture = tav::decodePng(data)) (void)tav::encodePng(*picture);
}
