// Parsing through the library's event interface, each object's keys counted as they come.
#include "calc/cases/checked_json.h"

#include <set>

namespace korvanel {

namespace {

// Builds the tree as the library's parser does and refuses a key repeated in an object at any
// depth, as input files refuse it.
class KeyCheckedBuilder : public nlohmann::json_sax<CheckedJson> {
 public:
  explicit KeyCheckedBuilder(CheckedJson& root) : tree_(root) {}

  bool null() override { return Element() && tree_.null(); }
  bool boolean(bool value) override { return Element() && tree_.boolean(value); }
  bool number_integer(number_integer_t value) override {
    return Element() && tree_.number_integer(value);
  }
  bool number_unsigned(number_unsigned_t value) override {
    return Element() && tree_.number_unsigned(value);
  }
  bool number_float(number_float_t value, const string_t& text) override {
    return Element() && tree_.number_float(value, text);
  }
  bool string(string_t& value) override { return Element() && tree_.string(value); }
  bool binary(binary_t& value) override { return Element() && tree_.binary(value); }
  bool start_object(std::size_t size) override { return Open(false) && tree_.start_object(size); }
  bool end_object() override { return Close() && tree_.end_object(); }
  bool start_array(std::size_t size) override { return Open(true) && tree_.start_array(size); }
  bool end_array() override { return Close() && tree_.end_array(); }
  bool key(string_t& name) override {
    Container& object = open_.back();
    object.key = name;
    if (!object.keys.insert(name).second) throw RepeatedKeyError(Path());
    return tree_.key(name);
  }
  bool parse_error(std::size_t position, const std::string&,
                   const nlohmann::detail::exception& error) override {
    constexpr int kNumberOverflow = 406;
    throw JsonTextError(position, error.id == kNumberOverflow);
  }

 private:
  // An object or array being read: its keys so far and the key or index of the value at hand.
  struct Container {
    bool array;
    std::size_t next;  // the index of an array's next element
    std::string key;
    std::set<std::string> keys;
  };

  // Counts a value that starts inside an array, so that a path names its index.
  bool Element() {
    if (!open_.empty() && open_.back().array) ++open_.back().next;
    return true;
  }

  bool Open(bool array) {
    Element();
    open_.push_back(Container{array, 0, {}, {}});
    return true;
  }

  bool Close() {
    open_.pop_back();
    return true;
  }

  // The key path of the value at hand, made only for a message: a path kept for every level
  // would grow with the square of the nesting.
  std::string Path() const {
    std::string path;
    for (const Container& c : open_) {
      if (c.array) {
        path += '[';
        path += std::to_string(c.next - 1);
        path += ']';
      } else {
        if (!path.empty()) path += '.';
        path += c.key;
      }
    }
    return path;
  }

  nlohmann::detail::json_sax_dom_parser<CheckedJson> tree_;
  std::vector<Container> open_;
};

}  // namespace

CheckedJson ParseCheckedJson(std::string_view text) {
  CheckedJson root;
  KeyCheckedBuilder builder(root);
  CheckedJson::sax_parse(text.begin(), text.end(), &builder);
  return root;
}

}  // namespace korvanel
