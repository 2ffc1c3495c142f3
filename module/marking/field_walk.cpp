#include "module/marking/field_walk.h"

namespace vlmx {

void ForEachField(const word::Fields& fields, const std::function<void(const word::Field&)>& visit) {
  const int32_t count = fields.Count();
  word::Field field;
  for (int32_t i = 1; i <= count; ++i) {
    const bool byIndex = i == 1 || i % kFieldIndexStride == 0 || !field;
    field = byIndex ? fields.Item(i) : field.Next();
    if (!field) field = fields.Item(i);
    if (field) visit(field);
  }
}

}  // namespace vlmx
