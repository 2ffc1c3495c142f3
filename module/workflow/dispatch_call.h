// Typed calls of the add-in's members by dispatch id; a failing call throws com::Error.
#pragma once

#include <string>
#include <utility>

#include "platform/addin/setting.h"
#include "platform/com/dispatch_client.h"

namespace vlmx {

/// Reads a setting (a property get).
template <typename T>
T GetSetting(com::IDispatch* object, addin::Setting<T> setting) {
  return com::Dispatch(com::Ptr<com::IDispatch>(object)).Get<T>(setting.id);
}

/// Writes a setting (a property put) as the type the setting travels as.
template <typename T, typename V>
void PutSetting(com::IDispatch* object, addin::Setting<T> setting, const V& value) {
  com::Dispatch(com::Ptr<com::IDispatch>(object)).Put(setting.id, T(value));
}

/// Reads a property of an add-in object.
template <typename T>
T GetProperty(com::IDispatch* object, addin::Property<T> property) {
  return com::Dispatch(com::Ptr<com::IDispatch>(object)).Get<T>(property.id);
}

/// Writes a property of an add-in object.
template <typename T>
void PutProperty(com::IDispatch* object, addin::Property<T> property, const T& value) {
  com::Dispatch(com::Ptr<com::IDispatch>(object)).Put(property.id, value);
}

/// Calls a method of an add-in object; R is its result (void for none).
template <typename R = void, typename... A>
R CallMethod(com::IDispatch* object, addin::Method method, const A&... args) {
  return com::Dispatch(com::Ptr<com::IDispatch>(object)).Call<R>(method.id, args...);
}

/// The object a method returns, as interface T; throws com::Error(E_POINTER) when it returns
/// none or the object lacks the interface.
template <typename T, typename... A>
com::Ptr<T> CallForObject(com::IDispatch* object, addin::Method method, const A&... args) {
  com::Ptr<T> face = CallMethod<com::Ptr<com::IDispatch>>(object, method, args...).template TryAs<T>();
  if (!face) throw com::Error(com::E_POINTER, "the add-in returned no object of the kind asked for");
  return face;
}

}  // namespace vlmx
