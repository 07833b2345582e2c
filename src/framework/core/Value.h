#pragma once
// The framework's loosely typed value: what callback arguments and results, info values, stored values,
// dictionary keys and dispatched values are. One value is no value, null, a flag, a number, a text, a
// list, a map, a function, a class, a display object or another framework object. Lists and maps are
// shared by reference, as the components that hand them around expect.
#include "framework/core/Object.h"
#include "platform/display/DisplayObject.h"

#include <cstddef>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tav::fw {

class Value;
class Function;
using List = std::vector<Value>;
using ListRef = std::shared_ptr<List>;
/// A map with text keys, iterated in key order so that printed maps read the same on every run.
using Map = std::map<std::string, Value, std::less<>>;
using MapRef = std::shared_ptr<Map>;
using Args = std::span<const Value>;

struct Undefined {
    friend bool operator==(Undefined, Undefined) { return true; }
};
struct Null {
    friend bool operator==(Null, Null) { return true; }
};

/// A function with an identity, so that "the same function" can be recognised when it is added or
/// removed again. Copies share the identity. A receiver plus a member function always has the same
/// identity, however often it is wrapped; every `make` gives a new one.
class Function {
  public:
    using Body = std::function<Value(Args)>;

    Function() = default;
    /// A new function with its own identity. The callable may return a Value or nothing.
    template <class F> static Function make(F&& fn, std::string name = "anonymous");
    /// A member function of a receiver: `Function::of(this, &Screen::onDone, "onDone")`. It takes Args and
    /// returns Value or nothing. The receiver must outlive the function's calls.
    template <class T, class R> static Function of(T* receiver, R (T::*method)(Args), std::string name);

    explicit operator bool() const { return _impl != nullptr; }
    const std::string& name() const;
    Value operator()(Args args) const;
    Value operator()() const;
    Value call(std::initializer_list<Value> args) const;

    /// The same function: the same identity.
    bool sameAs(const Function& other) const;
    std::size_t identityHash() const;

  private:
    struct Key {
        const void* receiver = nullptr;
        std::vector<unsigned char> method; // bytes of a member function pointer
        const void* token = nullptr;
        bool operator==(const Key&) const = default;
    };
    struct Impl {
        Body body;
        std::string name;
        Key key;
    };
    std::shared_ptr<const Impl> _impl;
};

/// A class passed as a value ("a list of classes"). Built-in classes are in BuiltinClasses.h.
struct ClassRef {
    const ClassInfo* info = nullptr;
    friend bool operator==(ClassRef a, ClassRef b) { return a.info == b.info; }
};

class Value {
  public:
    enum class Kind { Undefined, Null, Bool, Number, String, Array, Dict, Function, Class, Display, Object };

    Value() = default; // no value
    Value(Undefined) {}
    Value(Null) : _v(Null{}) {}
    Value(std::nullptr_t) : _v(Null{}) {}
    Value(bool b) : _v(b) {}
    Value(int n) : _v(static_cast<double>(n)) {}
    Value(unsigned n) : _v(static_cast<double>(n)) {}
    Value(long n) : _v(static_cast<double>(n)) {}
    Value(long long n) : _v(static_cast<double>(n)) {}
    Value(unsigned long n) : _v(static_cast<double>(n)) {}
    Value(double n) : _v(n) {}
    Value(const char* s) : _v(std::string(s)) {}
    Value(std::string s) : _v(std::move(s)) {}
    Value(std::string_view s) : _v(std::string(s)) {}
    Value(ListRef l);
    Value(MapRef m);
    Value(Function f);
    Value(ClassRef c) : _v(c) {}
    Value(const ClassInfo& c) : _v(ClassRef{&c}) {}
    template <class T>
    requires std::is_base_of_v<DisplayObject, T> Value(std::shared_ptr<T> d)
        : _v(d ? decltype(_v)(std::static_pointer_cast<DisplayObject>(std::move(d))) : decltype(_v)(Null{})) {
    }
    template <class T>
    requires(std::is_base_of_v<Object, T> && !std::is_base_of_v<DisplayObject, T>) Value(std::shared_ptr<T> o)
        : _v(o ? decltype(_v)(std::static_pointer_cast<Object>(std::move(o))) : decltype(_v)(Null{})) {}

    /// A new list holding the values (`Value::list({f, Value::list({g, 3})})`).
    static Value list(std::initializer_list<Value> items = {});
    static Value list(List items);
    static Value map(std::initializer_list<std::pair<const std::string, Value>> entries = {});

    Kind kind() const { return static_cast<Kind>(_v.index()); }
    bool isUndefined() const { return kind() == Kind::Undefined; }
    bool isNull() const { return kind() == Kind::Null; }
    /// Null or no value: the two states that loose equality treats as equal.
    bool isNullish() const { return isUndefined() || isNull(); }
    bool isBool() const { return kind() == Kind::Bool; }
    bool isNumber() const { return kind() == Kind::Number; }
    bool isString() const { return kind() == Kind::String; }
    bool isList() const { return kind() == Kind::Array; }
    bool isMap() const { return kind() == Kind::Dict; }
    bool isFunction() const { return kind() == Kind::Function; }
    bool isClass() const { return kind() == Kind::Class; }
    bool isDisplay() const { return kind() == Kind::Display; }
    bool isObject() const { return kind() == Kind::Object; }

    /// The one truthiness rule. False-like: false, 0, NaN, the empty text, null and no value.
    bool isFalseLike() const;
    bool truthy() const { return !isFalseLike(); }

    /// Conversions in the usual loose way: no value is NaN, null 0, flags 0 or 1, texts parsed (NaN when
    /// they are not numbers), everything else NaN.
    double toNumber() const;
    /// Text as messages print it: "undefined", "null", "true", "3", "0.5", "NaN", lists joined by ",",
    /// maps "[object Object]", functions "function NAME", classes "[class NAME]", objects "[object NAME]".
    std::string toString() const;

    // Direct access; each answers an empty value when the kind differs.
    bool boolean() const { return isBool() && std::get<bool>(_v); }
    double number() const { return isNumber() ? std::get<double>(_v) : 0.0; }
    const std::string& string() const;
    const ListRef& listRef() const;
    const MapRef& mapRef() const;
    const Function& function() const;
    const ClassInfo* classInfo() const { return isClass() ? std::get<ClassRef>(_v).info : nullptr; }
    const std::shared_ptr<DisplayObject>& display() const;
    const std::shared_ptr<Object>& object() const;
    template <class T> std::shared_ptr<T> displayAs() const {
        return std::dynamic_pointer_cast<T>(display());
    }
    template <class T> std::shared_ptr<T> objectAs() const { return std::dynamic_pointer_cast<T>(object()); }
    /// A display object or a framework object of class T, whichever this value holds.
    template <class T> std::shared_ptr<T> as() const;

    /// The class of what this value holds: a built-in class for plain values, the object's own class
    /// for objects; null for null and no value.
    const ClassInfo* classOf() const;
    /// `value is C`: plain values against the built-in classes, objects against their class chain. Every
    /// value but null and no value is an instance of the root class Object.
    bool isInstanceOf(const ClassInfo& cls) const;

    /// Loose equality: null equals no value; flags, numbers and numeric texts compare as numbers; texts
    /// as texts; lists, maps, functions, classes and objects by identity.
    bool looselyEquals(const Value& other) const;
    /// Strict equality: the same kind and the same value (identity for references). NaN is not equal to
    /// itself, as usual.
    bool strictlyEquals(const Value& other) const;
    /// Identity for keys: like strict equality, except that NaN is one key.
    bool sameKey(const Value& other) const;
    std::size_t keyHash() const;

  private:
    std::variant<Undefined, Null, bool, double, std::string, ListRef, MapRef, Function, ClassRef,
                 std::shared_ptr<DisplayObject>, std::shared_ptr<Object>>
        _v;
};

/// Hash and equality for unordered containers keyed by values (identity keys).
struct ValueKeyHash {
    std::size_t operator()(const Value& v) const { return v.keyHash(); }
};
struct ValueKeyEqual {
    bool operator()(const Value& a, const Value& b) const { return a.sameKey(b); }
};

/// Text of a number as messages print it: integers without a point, others in the shortest exact form.
std::string numberToString(double n);

// ---- Function templates ----

namespace detail {
template <class F> Function::Body adaptBody(F&& fn) {
    using Fn = std::decay_t<F>;
    if constexpr (std::is_invocable_v<Fn&, Args>) {
        using R = std::invoke_result_t<Fn&, Args>;
        if constexpr (std::is_void_v<R>) {
            return [f = Fn(std::forward<F>(fn))](Args a) mutable -> Value {
                f(a);
                return Value();
            };
        } else {
            return [f = Fn(std::forward<F>(fn))](Args a) mutable -> Value { return Value(f(a)); };
        }
    } else {
        static_assert(std::is_invocable_v<Fn&>, "a framework function takes Args or nothing");
        using R = std::invoke_result_t<Fn&>;
        if constexpr (std::is_void_v<R>) {
            return [f = Fn(std::forward<F>(fn))](Args) mutable -> Value {
                f();
                return Value();
            };
        } else {
            return [f = Fn(std::forward<F>(fn))](Args) mutable -> Value { return Value(f()); };
        }
    }
}
} // namespace detail

template <class F> Function Function::make(F&& fn, std::string name) {
    auto impl = std::make_shared<Impl>();
    impl->body = detail::adaptBody(std::forward<F>(fn));
    impl->name = std::move(name);
    impl->key.token = impl.get();
    Function f;
    f._impl = std::move(impl);
    return f;
}

template <class T, class R> Function Function::of(T* receiver, R (T::*method)(Args), std::string name) {
    auto impl = std::make_shared<Impl>();
    if constexpr (std::is_void_v<R>) {
        impl->body = [receiver, method](Args a) -> Value {
            (receiver->*method)(a);
            return Value();
        };
    } else {
        impl->body = [receiver, method](Args a) -> Value { return Value((receiver->*method)(a)); };
    }
    impl->name = std::move(name);
    impl->key.receiver = receiver;
    impl->key.method.resize(sizeof(method));
    std::memcpy(impl->key.method.data(), &method, sizeof(method));
    Function f;
    f._impl = std::move(impl);
    return f;
}

template <class T> std::shared_ptr<T> Value::as() const {
    if constexpr (std::is_base_of_v<DisplayObject, T>) {
        return displayAs<T>();
    } else if constexpr (std::is_base_of_v<Object, T>) {
        return objectAs<T>();
    } else {
        if (auto d = std::dynamic_pointer_cast<T>(display())) return d;
        return std::dynamic_pointer_cast<T>(object());
    }
}

} // namespace tav::fw
