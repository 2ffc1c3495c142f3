// The module's copy of the host library's tables, and the typed call through them.
#pragma once

#include <utility>

#include "module/include/page_content_revision.h"
#include "platform/pdf/engine_hft_set.h"
#include "platform/pdf/invoke.h"
#include "platform/pdf/operation.h"
#include "platform/win/module_table.h"

namespace vlmx {

/// The host library's tables as the module fetched them (pointer and version word each); every
/// entry is null until the library has started and again after it stopped.
pdf::TableSet& HostTables();

/// Calls a host operation through the module's tables. A missing table or unbound slot raises a
/// host error, which the caller's frame turns into `_miExceptionInfo`.
template <typename Signature, typename... Args>
typename pdf::Operation<Signature>::ResultType CallHost(pdf::Operation<Signature> op, Args&&... args) {
  NoteHostCall(op.table, op.slot);
  return pdf::Invoke(HostTables(), op, std::forward<Args>(args)...);
}

/// Keeps the core table (from the library's KDXLGetCoreHFT) with the core version word.
void SetCoreHft(pdf::Hft core);

/// Fetches the nineteen named tables through the core table, in order. False at the first one
/// that is missing or older than the module accepts; the later ones stay null.
bool FetchHostHfts();

/// Forgets every table, the core table included; after a failed start or a stop.
void ClearHostHfts();

/// Fills the engine's record of tables. False, and the record unchanged, when the engine handle
/// is null or a table that the record receives is missing.
bool FillEngineHftSet(win::HMODULE engine, pdf::EngineHftSet* record);

}  // namespace vlmx
