#pragma once
// An event handler with an identity, so that adding the same handler twice is one handler and
// removing it removes exactly that one.
#include "platform/events/Event.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>

namespace tav {

/// What makes two listeners "the same": a receiver plus a member function, a free function, or a token.
class ListenerKey {
  public:
    ListenerKey() = default;

    template <class T, class M> static ListenerKey of(const T* receiver, M method) {
        static_assert(std::is_member_function_pointer_v<M>);
        static_assert(sizeof(M) <= sizeof(Bytes), "member function pointer too large for a listener key");
        ListenerKey k;
        k._receiver = receiver;
        std::memcpy(k._method.data(), &method, sizeof(M));
        return k;
    }
    template <class E> static ListenerKey ofFunction(void (*fn)(E&)) {
        ListenerKey k;
        k._function = reinterpret_cast<void (*)()>(fn);
        return k;
    }
    /// A key no other listener has.
    static ListenerKey unique() {
        static std::uint64_t next = 0;
        ListenerKey k;
        k._token = ++next;
        return k;
    }

    bool valid() const { return _receiver || _function || _token; }
    friend bool operator==(const ListenerKey&, const ListenerKey&) = default;

  private:
    struct Probe {
        void f();
    };
    using Bytes = std::array<unsigned char, sizeof(void (Probe::*)()) * 2>;
    const void* _receiver = nullptr;
    Bytes _method{};
    void (*_function)() = nullptr;
    std::uint64_t _token = 0;
};

/// A callable plus its key. Make one from a member function (`Listener::of(this, &Screen::onPress)`),
/// a free function, or any callable (`Listener::make(...)`, which gets a unique key: keep the Listener
/// to remove it later).
class Listener {
  public:
    using Fn = std::function<void(Event&)>;

    Listener() = default;
    Listener(ListenerKey key, Fn fn) : _key(key), _fn(std::move(fn)) {}

    /// A member function taking Event& or a subclass; events of another class are not passed to it.
    template <class T, class E> static Listener of(T* receiver, void (T::*method)(E&)) {
        static_assert(std::is_base_of_v<Event, E>);
        return Listener(ListenerKey::of(receiver, method), [receiver, method](Event& e) {
            if constexpr (std::is_same_v<E, Event>) {
                (receiver->*method)(e);
            } else if (auto* typed = dynamic_cast<E*>(&e)) {
                (receiver->*method)(*typed);
            }
        });
    }
    template <class E> static Listener of(void (*fn)(E&)) {
        static_assert(std::is_base_of_v<Event, E>);
        return Listener(ListenerKey::ofFunction(fn), [fn](Event& e) {
            if constexpr (std::is_same_v<E, Event>) {
                fn(e);
            } else if (auto* typed = dynamic_cast<E*>(&e)) {
                fn(*typed);
            }
        });
    }
    /// Any callable taking Event& (or a subclass); gets a fresh unique key.
    template <class F> static Listener make(F fn) {
        using E = std::remove_reference_t<typename ArgOf<decltype(&F::operator())>::type>;
        return Listener(ListenerKey::unique(), [fn = std::move(fn)](Event& e) mutable {
            if constexpr (std::is_same_v<E, Event>) {
                fn(e);
            } else if (auto* typed = dynamic_cast<E*>(&e)) {
                fn(*typed);
            }
        });
    }

    const ListenerKey& key() const { return _key; }
    void operator()(Event& e) const {
        if (_fn) _fn(e);
    }
    explicit operator bool() const { return static_cast<bool>(_fn); }

  private:
    template <class M> struct ArgOf;
    template <class C, class R, class A> struct ArgOf<R (C::*)(A) const> { using type = A; };
    template <class C, class R, class A> struct ArgOf<R (C::*)(A)> { using type = A; };
    ListenerKey _key;
    Fn _fn;
};

} // namespace tav
