// Reading the text of a clip library file into a JSON document, in one pass of the JSON library's event
// (SAX) interface: the document is built here, so duplicate keys, nesting depth and out-of-range numbers
// are all caught as the text is read, each with its position.
#include "platform/timeline/JsonFields.h"

#include <algorithm>

namespace tav::libraryjson {

namespace {

/// "line L, column C" of a byte offset (both from 1), as the JSON library counts them.
std::string positionOf(const std::string& text, std::size_t offset) {
    offset = std::min(offset, text.size());
    std::size_t line = 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + offset, '\n'));
    std::size_t lineStart = text.rfind('\n', offset == 0 ? 0 : offset - 1);
    std::size_t column = lineStart == std::string::npos || offset == 0 ? offset : offset - lineStart - 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

class DocumentBuilder : public nlohmann::json_sax<Json> {
  public:
    explicit DocumentBuilder(const std::string& text) : _text(text) {}

    Json& document() { return _root; }
    const std::string& error() const { return _error; }

    bool null() override { return add(Json(nullptr)); }
    bool boolean(bool value) override { return add(Json(value)); }
    bool number_integer(number_integer_t value) override { return add(Json(value)); }
    bool number_unsigned(number_unsigned_t value) override { return add(Json(value)); }
    bool number_float(number_float_t value, const string_t& /*text*/) override { return add(Json(value)); }
    bool string(string_t& value) override { return add(Json(std::move(value))); }
    bool binary(binary_t& /*value*/) override { return add(Json(nullptr)); }

    bool start_object(std::size_t /*elements*/) override { return open(Json::object()); }
    bool start_array(std::size_t /*elements*/) override { return open(Json::array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(string_t& name) override {
        Level& top = _stack.back();
        if (top.node->contains(name)) {
            _error = "duplicate key " + inQuotes(name) + where();
            return false;
        }
        top.key = std::move(name);
        return true;
    }

    bool parse_error(std::size_t position, const std::string& /*lastToken*/,
                     const nlohmann::detail::exception& e) override {
        // what() reads "[json.exception.parse_error.101] parse error at line 3, column 14: <details>".
        std::string what = e.what();
        if (auto at = what.find("parse error"); at != std::string::npos)
            _error = "bad JSON" + what.substr(at + 11);
        else if (what.find("number overflow") != std::string::npos)
            _error = "bad JSON at " + positionOf(_text, position) + ": number out of range";
        else
            _error = "bad JSON at " + positionOf(_text, position) + ": " + what;
        return false;
    }

  private:
    struct Level {
        Json* node;
        std::string key; ///< for an object: the key of the member being read
    };

    /// Where the object being read lies, for messages: " in symbols.S.layers[0]", or "" at the top.
    std::string where() const {
        std::string path;
        for (std::size_t i = 0; i + 1 < _stack.size(); ++i) {
            if (_stack[i].node->is_object())
                path += (path.empty() ? "" : ".") + _stack[i].key;
            else
                path += "[" + std::to_string(_stack[i].node->size() - 1) + "]";
        }
        return path.empty() ? std::string() : " in " + path;
    }

    /// Puts a value where the text has it; answers where it now lives.
    Json* place(Json&& value) {
        if (_stack.empty()) {
            _root = std::move(value);
            return &_root;
        }
        Level& top = _stack.back();
        if (top.node->is_array()) {
            top.node->push_back(std::move(value));
            return &top.node->back();
        }
        Json& slot = (*top.node)[top.key];
        slot = std::move(value);
        return &slot;
    }

    bool add(Json&& value) {
        place(std::move(value));
        return true;
    }

    bool open(Json&& container) {
        if (_stack.size() >= static_cast<std::size_t>(MAX_LIBRARY_JSON_DEPTH)) {
            _error = "bad JSON: nested deeper than " + std::to_string(MAX_LIBRARY_JSON_DEPTH) + " levels" +
                     where();
            return false;
        }
        _stack.push_back(Level{place(std::move(container)), {}});
        return true;
    }

    bool close() {
        _stack.pop_back();
        return true;
    }

    const std::string& _text;
    Json _root;
    std::vector<Level> _stack;
    std::string _error;
};

} // namespace

Json parseJsonText(const std::string& text) {
    DocumentBuilder builder(text);
    bool parsed = Json::sax_parse(text, &builder);
    if (!parsed || !builder.error().empty()) fail("", builder.error().empty() ? "bad JSON" : builder.error());
    return std::move(builder.document());
}

} // namespace tav::libraryjson
