#pragma once
// The promotion clip classes, which the clip library builds for the symbols that name them.

namespace tav::promo {

/// Adds the promotion clip classes to the class registry (safe to call more than once).
void registerPromoClasses();

} // namespace tav::promo
