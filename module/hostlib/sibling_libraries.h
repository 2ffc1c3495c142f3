// The host library's seven sibling libraries: loaded from the install folder in their order,
// with their entry points.
#pragma once

#include <string_view>

#include "platform/pdf/host_library.h"
#include "platform/win/module_table.h"

namespace vlmx {

/// Loads the seven siblings from `folder` (with "\x64" appended unless the host product is
/// 64-bit) and looks up their fifteen entry points. When one is missing, frees what was loaded
/// and answers false.
bool LoadSiblingLibraries(std::u16string_view folder);

/// Frees each loaded sibling in load order and forgets the handles and entry points.
void FreeSiblingLibraries();

/// The handle of a sibling; null when not loaded.
win::HMODULE SiblingHandle(pdf::Sibling sibling);

/// A sibling's init entry, cast to its signature; null when not loaded.
template <typename Entry>
Entry* SiblingInit(pdf::Sibling sibling) {
  return win::ProcAs<Entry>(win::GetProcAddress(SiblingHandle(sibling), pdf::EntriesOf(sibling).init));
}

/// Calls a sibling's terminate entry, when it is loaded.
void TerminateSibling(pdf::Sibling sibling);

/// The lookup of a broker that another component already runs, or null.
pdf::broker::Lookup RunningBrokerLookup();

}  // namespace vlmx
