// A setting of the add-in's settings object, named once with its dispatch id and its type.
#pragma once

#include "platform/com/types.h"

namespace addin {

/// A property of the settings object: read and written by dispatch id as a value of type T
/// (bool travels as VT_BOOL, int32_t as VT_I4, std::u16string as VT_BSTR).
template <typename T>
struct Setting {
  com::DISPID id;
};

/// A method of an add-in object, called by dispatch id.
struct Method {
  com::DISPID id;
};

/// A property of an add-in object that is not a conversion setting (a flag, a position).
template <typename T>
struct Property {
  com::DISPID id;
};

}  // namespace addin
