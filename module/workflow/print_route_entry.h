// The entry of the add-in-driven print route: the request's context and objects from what the
// add-in hands over.
#pragma once

namespace com {
class IDispatch;
class IUnknown;
}  // namespace com

namespace vlmx {

/// Starts a print-route request: a new context (the one left behind is freed) holding Word, its
/// active document and the add-in's progress, string and settings objects, with the settings read
/// and the first progress reported. A missing object or interface throws com::Error(E_POINTER)
/// after the objects before it were kept; a cancel at the first report ends the request with -2.
void UseAppPointer(com::IDispatch* wordApp, com::IUnknown* progress, com::IUnknown* strings,
                   com::IUnknown* settings);

}  // namespace vlmx
