// Owners for the GObject handles of libgsf, which reads and writes the compound-file format.
#pragma once

#include <glib-object.h>

#include <memory>

namespace com::docfile {

struct GObjectUnref {
  void operator()(void* object) const {
    if (object != nullptr) g_object_unref(object);
  }
};

/// One reference to a GObject, dropped when the owner goes.
template <typename T>
using GsfHandle = std::unique_ptr<T, GObjectUnref>;

struct GErrorFree {
  void operator()(GError* error) const { g_error_free(error); }
};

/// A GLib error record, freed when the owner goes.
using GErrorHandle = std::unique_ptr<GError, GErrorFree>;

/// Sets up libgsf once per process.
void InitGsfOnce();

}  // namespace com::docfile
