#pragma once
// One fuzz target: a function of any bytes that must neither crash nor trip a sanitizer. Built two ways:
// with libFuzzer (the fuzz preset), where the target is the fuzzer's entry point, and in the normal test
// build, where every target is registered by name so that the replay driver can run the committed corpus.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace tav::fuzz {

using Bytes = std::span<const std::uint8_t>;
using TargetFunction = void (*)(Bytes);

/// Called by TAV_FUZZ_TARGET in replay builds; answers true.
bool registerTarget(const char* name, TargetFunction function);
/// The target of that name, or null.
TargetFunction findTarget(const std::string& name);

/// The bytes as text (a copy).
inline std::string textOf(Bytes bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace tav::fuzz

#ifdef TAVIRELLE_LIBFUZZER
#define TAV_FUZZ_ENTRY(name)                                                                                 \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {                      \
        fuzz_##name(tav::fuzz::Bytes(data, size));                                                           \
        return 0;                                                                                            \
    }
#else
#define TAV_FUZZ_ENTRY(name)                                                                                 \
    [[maybe_unused]] static const bool registered_##name = tav::fuzz::registerTarget(#name, &fuzz_##name);
#endif

/// Defines the target `name`; the body that follows takes `bytes`.
#define TAV_FUZZ_TARGET(name)                                                                                \
    static void fuzz_##name(tav::fuzz::Bytes bytes);                                                         \
    TAV_FUZZ_ENTRY(name)                                                                                     \
    static void fuzz_##name(tav::fuzz::Bytes bytes)
