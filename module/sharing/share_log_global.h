// The share log of the current request, and the workflow's ways of logging into it.
#pragma once

#include <memory>
#include <string_view>

#include "platform/com/hresult.h"

namespace vlmx {

class VellumixShareLog;

/// The share log of the current request; empty outside a share request. Word's thread only.
extern std::shared_ptr<VellumixShareLog> g_spShareLog;

/// Makes the request's share log (sending "Start"), stores it in g_spShareLog and returns it;
/// throws com::Error when it cannot be made, and then stores nothing.
std::shared_ptr<VellumixShareLog> CreateShareLog(std::u16string_view trigger,
                                                 std::u16string_view applicationName);

/// Lets go of the request's share log; "End" is sent when no running share holds it.
void ReleaseShareLog();

/// Logs `event`, or "PENDSHARESTART" when it is empty; nothing without a share log.
void LogShareStart(std::u16string_view event);

/// Logs `event` followed by "Abort" for E_ABORT, else by the result in signed decimal; an empty
/// event logs "PENDSHARESTART" alone. Nothing without a share log.
void LogShareResult(std::u16string_view event, com::HRESULT result);

}  // namespace vlmx
