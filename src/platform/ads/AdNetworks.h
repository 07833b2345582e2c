#pragma once
// Which ad networks a host installs, and where the game finds them.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tav {

class AdMobExtension;
class AdColonyExtension;
class Runtime;

/// none: no ad extension on the device; house: our own network drawing house ads (house/); script: answers
/// set by tests, every call recorded (ScriptAdNetwork.h).
enum class AdNetworkKind { None, House, Script };

std::optional<AdNetworkKind> parseAdNetworkKind(std::string_view name);
const char* toString(AdNetworkKind kind);

/// The current runtime's networks. When the host installed none, the unsupported ones (NoAdNetwork.h) are
/// installed first; without any runtime, unsupported ones that belong to no runtime.
std::shared_ptr<AdMobExtension> sharedAdMob();
std::shared_ptr<AdColonyExtension> sharedAdColony();

} // namespace tav
