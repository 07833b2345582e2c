#pragma once
// Soft failures of the runtime: problems a player could meet, reported as one debug-log line while the
// run goes on (the platform's counterpart of an assertion, which is for our own bugs).
#include <cstddef>
#include <string>
#include <string_view>

namespace tav {

/// How bad a soft failure is. The line is the same for both; the log counts them apart, so that hosts and
/// tests can ask whether a run met any.
enum class Severity {
    Warning, ///< a call the runtime could not do as asked and skipped or adjusted (a missing label, an index
             ///< out of range, an unknown symbol)
    Error,   ///< a service, device or file failed (an unreadable sound, an encoder, a program that would
             ///< not start)
};

/// Writes "<source>: <message>" as one debug-log line and counts it under its severity.
void reportFailure(Severity severity, std::string_view source, std::string_view message);

/// How many soft failures of the severity the debug log has had.
std::size_t failureCount(Severity severity);

/// A name as failure lines show it: in double quotes.
std::string inQuotes(std::string_view name);

} // namespace tav
