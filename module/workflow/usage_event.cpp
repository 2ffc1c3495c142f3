#include "module/workflow/usage_event.h"

#include <cstring>

#include "module/include/last_error.h"
#include "module/workflow/dispatch_call.h"
#include "platform/addin/progress.h"
#include "platform/com/error.h"
#include "platform/win/clock.h"
#include "platform/win/files.h"

namespace vlmx {

namespace {

uint32_t TickCount() { return static_cast<uint32_t>(win::GetTickCount64()); }

uint32_t FileSizeLow(const com::Bstr& path) {
  if (path.Empty()) return 0;
  return static_cast<uint32_t>(win::GetFileSizeOf(path.View()).value_or(0));
}

}  // namespace

CUsageEvent::CUsageEvent() : eventText2_(u"Defined"), eventCategory_(u"Vellumix_Menu") {}

void CUsageEvent::SetEventTexts(com::Bstr name, com::Bstr text2, com::Bstr category, int32_t number) {
  eventName_ = std::move(name);
  eventText2_ = std::move(text2);
  eventCategory_ = std::move(category);
  eventNumber_ = number;
}

void CUsageEvent::SetAddinObjects(com::Ptr<com::IDispatch> sink, com::Ptr<com::IDispatch> settings) {
  sinkObject_ = std::move(sink);
  settingsObject_ = std::move(settings);
}

void CUsageEvent::StartTimer() { startTick_ = TickCount(); }

void CUsageEvent::StopTimer() { endTick_ = TickCount(); }

void CUsageEvent::InvokeUsageSink(const com::Bstr& a, const com::Bstr& b, const com::Bstr& c, int32_t number,
                                  UsageReportRecord& record) {
  com::Variant recordValue;
  recordValue.vt = com::VT_BYREF;
  recordValue.byref = &record;
  com::Variant recordArg;
  recordArg.vt = com::VT_VARIANT | com::VT_BYREF;
  recordArg.pvarVal = &recordValue;
  CallMethod(sinkObject_.Get(), addin::progress::UsageEvent, a, b, c, number, recordArg, settingsObject_);
}

void CUsageEvent::Send(const com::Bstr& a, const com::Bstr& b, const com::Bstr& c) {
  if (!sinkObject_) throw com::Error(com::E_POINTER, "no usage-event sink");
  UsageReportRecord record;
  std::memset(&record, 0, sizeof record);
  InvokeUsageSink(a, b, c, 0, record);
}

UsageReportRecord CUsageEvent::BuildReport(int32_t result, const com::Bstr& filePath, uint32_t value,
                                           const Counters* counters, uint32_t extra1, uint32_t extra2) const {
  UsageReportRecord record;
  std::memset(&record, 0, sizeof record);
  record.resultCode = result;
  record.value = value;
  record.elapsedMs = elapsedBase_ - startTick_ + endTick_;
  for (size_t i = 0; i < usage_counter::Count; ++i)
    record.counters[i] = counters ? (*counters)[i] : 0xFFFFFFFFu;
  record.extra1 = extra1;
  record.extra2 = extra2;
  record.fileSizeLow = FileSizeLow(filePath);
  record.reportText = reportText_.Empty() ? nullptr : reportText_.Get();
  return record;
}

void CUsageEvent::SendConversionReport(int32_t result, const com::Bstr& reportText, const com::Bstr& filePath,
                                       uint32_t value, const Counters* counters, uint32_t extra1,
                                       uint32_t extra2) {
  (void)reportText;
  if (result == last_error::Cancelled || filePath.Empty()) return;
  UsageReportRecord record = BuildReport(result, filePath, value, counters, extra1, extra2);
  if (!sinkObject_ || eventName_.Empty() || eventText2_.Empty() || eventCategory_.Empty()) return;
  try {
    InvokeUsageSink(eventName_, eventText2_, eventCategory_, eventNumber_, record);
  } catch (const com::Error&) {
    // The add-in's answer to a usage event never matters to the conversion.
  }
}

}  // namespace vlmx
