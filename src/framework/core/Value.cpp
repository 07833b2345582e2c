/*
 * Implements the dynamic value: conversions to number and text, class questions and three kinds of
 * equality. Most methods switch on kind() and then read the variant. The typed accessors return a
 * reference to a static empty object when the kind does not match, so callers may ask without
 * checking the kind but must still test a list or map handle for null. sameKey() and keyHash()
 * belong together and have to change together.
 */
#include "framework/core/Value.h"

#include "framework/core/BuiltinClasses.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace tav::fw {

// ---- Function ----

const std::string& Function::name() const {
    static const std::string none;
    return _impl ? _impl->name : none;
}

Value Function::operator()(Args args) const {
    // Calling an empty function gives no value instead of failing.
    if (!_impl) return Value();
    return _impl->body(args);
}

Value Function::operator()() const {
    return (*this)(Args{});
}

Value Function::call(std::initializer_list<Value> args) const {
    return (*this)(Args(args.begin(), args.size()));
}

bool Function::sameAs(const Function& other) const {
    // Two empty functions match here. Otherwise the keys decide, so two wrappers made separately
    // can count as one function, which is how CallBackArray finds an entry from a fresh wrapper.
    if (_impl == other._impl) return true;
    if (!_impl || !other._impl) return false;
    return _impl->key == other._impl->key;
}

// Hashes the key and not the address of _impl, to agree with sameAs(): separate wrappers with
// equal keys must land on the same hash.
std::size_t Function::identityHash() const {
    if (!_impl) return 0;
    const Key& k = _impl->key;
    std::size_t h = std::hash<const void*>{}(k.receiver) ^ (std::hash<const void*>{}(k.token) << 1);
    for (unsigned char b : k.method)
        h = h * 31 + b;
    return h;
}

// ---- Value ----

Value::Value(ListRef l) {
    // A null handle becomes Null, so a value of kind Array built here has a list behind it;
    // toString() dereferences it without a test.
    if (l)
        _v = std::move(l);
    else
        _v = Null{};
}

Value::Value(MapRef m) {
    if (m)
        _v = std::move(m);
    else
        _v = Null{};
}

Value::Value(Function f) {
    if (f)
        _v = std::move(f);
    else
        _v = Null{};
}

Value Value::list(std::initializer_list<Value> items) {
    return Value(std::make_shared<List>(items));
}

Value Value::list(List items) {
    return Value(std::make_shared<List>(std::move(items)));
}

Value Value::map(std::initializer_list<std::pair<const std::string, Value>> entries) {
    return Value(std::make_shared<Map>(entries));
}

// Only empty text is false-like, so "0" counts as true, and so do empty lists and maps.
bool Value::isFalseLike() const {
    switch (kind()) {
    case Kind::Undefined:
    case Kind::Null:
        return true;
    case Kind::Bool:
        return !std::get<bool>(_v);
    case Kind::Number: {
        double n = std::get<double>(_v);
        return n == 0.0 || std::isnan(n);
    }
    case Kind::String:
        return std::get<std::string>(_v).empty();
    default:
        return false;
    }
}

namespace {

// Converts a whole text or nothing: " 12 " gives 12 and "12px" gives NaN.
double parseNumber(const std::string& s) {
    std::size_t b = 0, e = s.size();
    // The cast matters because isspace is undefined for negative char values, which bytes above
    // 127 can be.
    while (b < e && std::isspace(static_cast<unsigned char>(s[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1])))
        --e;
    if (b == e) return 0.0; // an empty or blank text counts as 0
    std::string t = s.substr(b, e - b);
    // "0x1F" gives 31. A bare "0x" is too short for this branch and becomes NaN below, where
    // strtod reads the 0 and stops at the x.
    if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        char* end = nullptr;
        unsigned long long v = std::strtoull(t.c_str() + 2, &end, 16);
        return *end ? NAN : static_cast<double>(v);
    }
    if (t == "Infinity" || t == "+Infinity") return INFINITY;
    if (t == "-Infinity") return -INFINITY;
    char* end = nullptr;
    double v = std::strtod(t.c_str(), &end);
    // strtod leaves `end` at the first character it could not use, or at the start when it
    // converted nothing, so any leftover means the text is not a number.
    if (*end) return NAN;
    // strtod accepts "inf" and "nan" spellings that are not numbers here.
    if (std::isinf(v) || std::isnan(v)) return NAN;
    return v;
}

} // namespace

// No value becomes NaN while null becomes 0; lists, maps, functions, classes and objects have no
// number and give NaN.
double Value::toNumber() const {
    switch (kind()) {
    case Kind::Undefined:
        return NAN;
    case Kind::Null:
        return 0.0;
    case Kind::Bool:
        return std::get<bool>(_v) ? 1.0 : 0.0;
    case Kind::Number:
        return std::get<double>(_v);
    case Kind::String:
        return parseNumber(std::get<std::string>(_v));
    default:
        return NAN;
    }
}

std::string numberToString(double n) {
    if (std::isnan(n)) return "NaN";
    if (std::isinf(n)) return n > 0 ? "Infinity" : "-Infinity";
    // Also catches -0, which would otherwise print with its sign.
    if (n == 0.0) return "0";
    char buf[64];
    // Whole numbers below 1e21 are written out in full, at most 21 digits and a sign, which fits
    // the buffer. Without this branch to_chars would choose the shorter form and print 100000 as
    // "1e+05".
    if (std::fabs(n) < 1e21 && n == std::floor(n)) {
        auto r = std::to_chars(buf, buf + sizeof buf, n, std::chars_format::fixed, 0);
        return std::string(buf, r.ptr);
    }
    // The shortest text that reads back as the same number: 0.1 gives "0.1" and 1e21 gives
    // "1e+21".
    auto r = std::to_chars(buf, buf + sizeof buf, n);
    return std::string(buf, r.ptr);
}

std::string Value::toString() const {
    switch (kind()) {
    case Kind::Undefined:
        return "undefined";
    case Kind::Null:
        return "null";
    case Kind::Bool:
        return std::get<bool>(_v) ? "true" : "false";
    case Kind::Number:
        return numberToString(std::get<double>(_v));
    case Kind::String:
        return std::get<std::string>(_v);
    // Nested lists are flattened by the recursion: a list of 1, null and a list of 2 and 3 prints
    // as "1,,2,3".
    case Kind::Array: {
        std::string out;
        const List& l = *std::get<ListRef>(_v);
        for (std::size_t i = 0; i < l.size(); ++i) {
            if (i) out += ',';
            // Missing elements print as nothing, as joined lists do.
            if (!l[i].isNullish()) out += l[i].toString();
        }
        return out;
    }
    case Kind::Dict:
        return "[object Object]";
    case Kind::Function:
        return "function " + std::get<Function>(_v).name();
    case Kind::Class:
        return "[class " + std::get<ClassRef>(_v).info->name + "]";
    case Kind::Display:
        return "[object " + std::get<std::shared_ptr<DisplayObject>>(_v)->classInfo().name + "]";
    case Kind::Object:
        return "[object " + std::get<std::shared_ptr<Object>>(_v)->classInfo().name + "]";
    }
    return {};
}

const std::string& Value::string() const {
    static const std::string none;
    return isString() ? std::get<std::string>(_v) : none;
}

// The reference points into this value, so it must not be used after the value is destroyed or
// assigned another kind.
const ListRef& Value::listRef() const {
    static const ListRef none;
    return isList() ? std::get<ListRef>(_v) : none;
}

const MapRef& Value::mapRef() const {
    static const MapRef none;
    return isMap() ? std::get<MapRef>(_v) : none;
}

const Function& Value::function() const {
    static const Function none;
    return isFunction() ? std::get<Function>(_v) : none;
}

const std::shared_ptr<DisplayObject>& Value::display() const {
    static const std::shared_ptr<DisplayObject> none;
    return isDisplay() ? std::get<std::shared_ptr<DisplayObject>>(_v) : none;
}

const std::shared_ptr<Object>& Value::object() const {
    static const std::shared_ptr<Object> none;
    return isObject() ? std::get<std::shared_ptr<Object>>(_v) : none;
}

// A number is reported as Number even when whole; isInstanceOf() decides about "int" itself.
const ClassInfo* Value::classOf() const {
    switch (kind()) {
    case Kind::Undefined:
    case Kind::Null:
        return nullptr;
    case Kind::Bool:
        return &classes::boolean();
    case Kind::Number:
        return &classes::number();
    case Kind::String:
        return &classes::string();
    case Kind::Array:
        return &classes::array();
    case Kind::Dict:
        return &classes::object();
    case Kind::Function:
        return &classes::function();
    case Kind::Class:
        return &classes::classType();
    case Kind::Display:
        return &display()->classInfo();
    case Kind::Object:
        return &object()->classInfo();
    }
    return nullptr;
}

bool Value::isInstanceOf(const ClassInfo& cls) const {
    if (isNullish()) return false;
    // Tested by address, since the class chain of a framework object does not reach this root.
    if (&cls == &classes::object()) return true;
    if (&cls == &classes::integer()) {
        if (!isNumber()) return false;
        double n = number();
        // 3.0 passes, 3.5 and 2147483648 do not. NaN fails the first comparison because it is
        // unequal to itself, and the infinities fail the range.
        return n == std::floor(n) && n >= INT_MIN && n <= INT_MAX;
    }
    const ClassInfo* own = classOf();
    return own && own->isSubclassOf(cls);
}

namespace {
bool isNumeric(Value::Kind k) {
    return k == Value::Kind::Bool || k == Value::Kind::Number || k == Value::Kind::String;
}
} // namespace

bool Value::looselyEquals(const Value& other) const {
    // Settled before any conversion, because null converts to 0 and would otherwise equal 0, false
    // and empty text.
    if (isNullish() || other.isNullish()) return isNullish() && other.isNullish();
    // Two texts are compared as text, so "1" and "1.0" differ, though the number 1 equals both.
    // The relation is therefore not transitive and unfit for keys.
    if (isString() && other.isString()) return string() == other.string();
    if (isNumeric(kind()) && isNumeric(other.kind())) return toNumber() == other.toNumber();
    return strictlyEquals(other);
}

bool Value::strictlyEquals(const Value& other) const {
    // Kinds must match first, so null and no value differ here although looselyEquals() joins
    // them.
    if (kind() != other.kind()) return false;
    switch (kind()) {
    case Kind::Undefined:
    case Kind::Null:
        return true;
    case Kind::Bool:
        return boolean() == other.boolean();
    case Kind::Number:
        // NaN is unequal to itself here; sameKey() makes the exception.
        return number() == other.number();
    case Kind::String:
        return string() == other.string();
    case Kind::Array:
        // Compares handles, not contents: two lists with the same elements are different unless
        // they share one list.
        return listRef() == other.listRef();
    case Kind::Dict:
        return mapRef() == other.mapRef();
    case Kind::Function:
        return function().sameAs(other.function());
    case Kind::Class:
        return classInfo() == other.classInfo();
    case Kind::Display:
        return display() == other.display();
    case Kind::Object:
        return object() == other.object();
    }
    return false;
}

bool Value::sameKey(const Value& other) const {
    // Without this a NaN key could be stored but not found again.
    if (isNumber() && other.isNumber() && std::isnan(number()) && std::isnan(other.number())) return true;
    return strictlyEquals(other);
}

// Values that sameKey() calls equal must hash alike. The kind is mixed in, so that null and no
// value, or false and 0, tend to spread apart.
std::size_t Value::keyHash() const {
    std::size_t k = static_cast<std::size_t>(kind()) * 0x9e3779b97f4a7c15ULL;
    switch (kind()) {
    case Kind::Undefined:
    case Kind::Null:
        return k;
    case Kind::Bool:
        return k ^ (boolean() ? 1 : 0);
    case Kind::Number: {
        double n = number();
        // NaN has many bit patterns, so all of them are given one fixed hash.
        if (std::isnan(n)) return k ^ 0x7ff8;
        if (n == 0.0) n = 0.0; // -0 and 0 are one key
        return k ^ std::hash<double>{}(n);
    }
    case Kind::String:
        return k ^ std::hash<std::string>{}(string());
    case Kind::Array:
        // Hashing the address matches equality by handle, and the hash stays the same when the
        // list's elements change.
        return k ^ std::hash<const void*>{}(listRef().get());
    case Kind::Dict:
        return k ^ std::hash<const void*>{}(mapRef().get());
    case Kind::Function:
        return k ^ function().identityHash();
    case Kind::Class:
        return k ^ std::hash<const void*>{}(classInfo());
    case Kind::Display:
        return k ^ std::hash<const void*>{}(display().get());
    case Kind::Object:
        return k ^ std::hash<const void*>{}(object().get());
    }
    return k;
}

} // namespace tav::fw
