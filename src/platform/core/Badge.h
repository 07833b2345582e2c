#pragma once
// A key that only one class can make, so a member meant for that class alone says so in its signature.

namespace tav {

/// Only `T` can make a `Badge<T>`: a member taking one can be called by `T` and nobody else, without
/// making `T` a friend of the whole class.
///
///     void bindSymbol(const Symbol&, std::shared_ptr<const ClipLibrary>, Badge<ClipLibrary>);
///     clip->bindSymbol(symbol, library, {}); // compiles inside ClipLibrary only
template <class T> class Badge {
    friend T;
    Badge() = default;

  public:
    Badge(const Badge&) = delete;
    Badge& operator=(const Badge&) = delete;
};

} // namespace tav
