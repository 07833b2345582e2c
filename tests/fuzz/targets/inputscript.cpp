// The input-script language: any text parses into commands or names its first bad line.
#include "FuzzTarget.h"

#include "app/InputScript.h"

TAV_FUZZ_TARGET(inputscript) {
    tav::app::ParsedScript script = tav::app::parseInputScript(tav::fuzz::textOf(bytes));
    if (!script.ok() && (script.error.empty() || !script.commands.empty())) __builtin_trap();
}
