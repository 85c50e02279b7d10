#include "json_unique_keys.h"

#include <utility>
#include <vector>

namespace zantrel {

namespace {

using nlohmann::json;

// Builds the tree from the parser's events, as the library's own builder
// does, and looks each key up in the object it is being added to.
class TUniqueKeyBuilder {
public:
    explicit TUniqueKeyBuilder(json& root) : root_(root) {}

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(json::number_integer_t value) { return Add(value); }
    bool number_unsigned(json::number_unsigned_t value) { return Add(value); }
    bool number_float(json::number_float_t value, const std::string&) { return Add(value); }
    bool string(std::string& value) { return Add(std::move(value)); }
    bool binary(json::binary_t& value) { return Add(std::move(value)); }

    bool start_object(std::size_t) {
        const bool member = !open_.empty() && open_.back().value->is_object();
        json* object = Place(json::value_t::object);
        open_.push_back({object, member ? key_ : std::string()});
        return true;
    }
    bool key(std::string& name) {
        auto& object = open_.back().value->get_ref<json::object_t&>();
        const auto [member, added] = object.try_emplace(name);
        if (!added) throw EDuplicateJsonKey(name, open_.back().key);
        member_ = &member->second;
        key_ = std::move(name);
        return true;
    }
    bool end_object() {
        open_.pop_back();
        return true;
    }
    bool start_array(std::size_t) {
        open_.push_back({Place(json::value_t::array), std::string()});
        return true;
    }
    bool end_array() {
        open_.pop_back();
        return true;
    }

    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error) {
        throw error;
    }

private:
    // An open object or array, and the key it stands under in its parent.
    struct TOpen {
        json* value;
        std::string key;
    };

    template <class Value>
    bool Add(Value&& value) {
        Place(std::forward<Value>(value));
        return true;
    }

    // Puts a value where the document has reached: the root, the end of the
    // open array, or the member of the open object whose key came last.
    template <class Value>
    json* Place(Value&& value) {
        if (open_.empty()) {
            root_ = json(std::forward<Value>(value));
            return &root_;
        }
        json& parent = *open_.back().value;
        if (parent.is_array()) {
            auto& array = parent.get_ref<json::array_t&>();
            array.emplace_back(std::forward<Value>(value));
            return &array.back();
        }
        *member_ = json(std::forward<Value>(value));
        return member_;
    }

    json& root_;
    std::vector<TOpen> open_;
    json* member_ = nullptr;
    std::string key_;  // the key that came last
};

}  // namespace

EDuplicateJsonKey::EDuplicateJsonKey(std::string key, std::string parent)
    : std::runtime_error("the key \"" + key + "\" is given twice in one object"),
      key_(std::move(key)),
      parent_(std::move(parent)) {}

json ParseJsonWithUniqueKeys(std::string_view text) {
    json document;
    TUniqueKeyBuilder builder(document);
    json::sax_parse(text.begin(), text.end(), &builder);
    return document;
}

}  // namespace zantrel
