// Comparing two elements' dynamic-view styles, as the title detection does.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vlmx {

/// What the host answers about one element's style. The binding implements it over the style
/// store's query and property reads; failures throw (StyleHostError for a host error).
class StyleQueries {
 public:
  virtual ~StyleQueries() = default;
  /// The style's answer to a query code (1 font size, 3 weight, 5 decoration, ...); nullopt when
  /// the style has none.
  virtual std::optional<std::string> QueryAnswer(int32_t code) const = 0;
  /// Whether both styles hold the same "text-align" value object.
  virtual bool SameTextAlign(const StyleQueries& other) const = 0;
};

/// Whether two styles answer a query code alike: both without an answer, or with equal texts.
/// Any error gives false.
bool SameStyleQuery(const StyleQueries& a, const StyleQueries& b, int32_t code);

/// Whether two styles agree in "text-align" and in the query codes 0 to 5; false when either is
/// null or the host fails.
bool HaveMatchingStyles(const StyleQueries* a, const StyleQueries* b);

}  // namespace vlmx
