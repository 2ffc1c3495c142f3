// CShareRequest: the state of one share, held jointly by the starting step, the bridge's
// completions and the upload worker; the share ends when the last of them lets go.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/com/bstr.h"
#include "platform/com/dispatch.h"

namespace vlmx {

class VellumixShareLog;

/// The share kind that the conversion workflow passes.
inline constexpr int32_t kConversionShareKind = 6;

/// One share. Its fields are written before the threads that read them start.
class CShareRequest {
 public:
  /// Takes the share log: `shareLog` when it holds one, else the request's log moved out of
  /// g_spShareLog, else a new log for the trigger without "Start" and "End".
  CShareRequest(int32_t owner, com::IDispatch* addinWord, const com::Bstr& applicationName,
                const com::Bstr& fileName, int32_t shareKind, std::u16string_view trigger,
                std::shared_ptr<VellumixShareLog> shareLog);
  ~CShareRequest();
  CShareRequest(const CShareRequest&) = delete;
  CShareRequest& operator=(const CShareRequest&) = delete;

  int32_t Owner() const { return owner_; }
  const com::Bstr& FileName() const { return fileName_; }
  const com::Bstr& PdfPath() const { return pdfPath_; }
  void SetPdfPath(std::u16string_view path) { pdfPath_ = com::Bstr(path); }
  /// The text the parcel call files the upload with; stored before the upload starts.
  std::u16string& ParcelText() { return parcelText_; }
  int32_t ShareKind() const { return shareKind_; }

  /// Logs one share event; nothing when the log has no entry point.
  void Log(std::u16string_view event) const;
  void Log(std::u16string_view event, int32_t value) const;

 private:
  int32_t owner_;
  com::Bstr fileName_;
  com::Bstr pdfPath_;
  std::u16string parcelText_;
  std::shared_ptr<VellumixShareLog> shareLog_;
  int32_t shareKind_;
};

/// Waits until no share request is alive, or until the timeout; true when none is.
bool WaitForSharesToEnd(std::chrono::milliseconds timeout);

}  // namespace vlmx
