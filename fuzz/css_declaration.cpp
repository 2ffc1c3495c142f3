// Fuzzes the CSS declaration parser: the input is a list of "property:value" declarations
// separated by ';', applied to a style that refuses the write chosen by the first byte.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "module/styling/class_number.h"
#include "module/styling/css_color.h"
#include "module/styling/css_declaration.h"
#include "module/styling/css_style.h"

namespace {

/// Whether a declaration of `declared` may write the property `written`: itself, or a longhand of
/// the shorthand it is.
bool MayWrite(std::string_view declared, std::string_view written) {
  if (written == declared) return true;
  const bool border = declared == "border" || declared == "border-left" || declared == "border-right" ||
                      declared == "border-top" || declared == "border-bottom" || declared == "border-color" ||
                      declared == "border-style" || declared == "border-width";
  if (border) return written.rfind("border-", 0) == 0;
  if (declared == "padding" || declared == "margin")
    return written.rfind(std::string(declared) + "-", 0) == 0;
  return false;
}

class CountingStyle : public vlmx::CssStyle {
 public:
  explicit CountingStyle(int refuse) : refuse_(refuse) {}
  void Declare(std::string_view property) { declared_ = property; }
  void SetTextProperty(std::string_view property, std::string_view) override { Write(property); }
  void SetLengthProperty(std::string_view property, vlmx::CssLength) override { Write(property); }

 private:
  void Write(std::string_view property) {
    VLMX_FUZZ_CHECK(MayWrite(declared_, property));
    if (writes_++ == refuse_) throw vlmx::StyleHostError("refused");
  }
  int refuse_;
  int writes_ = 0;
  std::string declared_;
};

class OneClass : public vlmx::ElementClasses {
 public:
  explicit OneClass(std::string name) : name_(std::move(name)) {}
  int32_t ClassCount() const override { return removed_ ? 0 : 1; }
  std::string ClassName(int32_t) const override { return name_; }
  void RemoveClass(int32_t) override { removed_ = true; }

 private:
  std::string name_;
  bool removed_ = false;
};

void ApplyDeclaration(CountingStyle& style, std::string_view declaration) {
  const size_t colon = declaration.find(':');
  const std::string_view property = declaration.substr(0, colon);
  const std::string_view value =
      colon == std::string_view::npos ? std::string_view() : declaration.substr(colon + 1);
  style.Declare(property);
  try {
    vlmx::ApplyCssProperty(style, property, value);
  } catch (const std::invalid_argument&) {
    // A number without a digit: the parser's documented refusal.
  } catch (const std::out_of_range&) {
    // A number beyond the float range: likewise.
  }
  std::string color(value);
  vlmx::ParseCssColor(color);
  VLMX_FUZZ_CHECK(color == value || color.rfind("rgb(", 0) == 0);
  OneClass classes{std::string(declaration)};
  const int32_t number = vlmx::GetClassNumber(classes, "Level");
  if (declaration.find("Level") == std::string_view::npos) VLMX_FUZZ_CHECK(number == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  CountingStyle style(data[0] % 16 == 0 ? -1 : data[0] % 16);
  std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  while (!text.empty()) {
    const size_t end = text.find(';');
    ApplyDeclaration(style, text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  return 0;
}
