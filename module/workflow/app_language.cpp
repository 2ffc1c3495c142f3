#include "module/workflow/app_language.h"

#include <array>
#include <utility>

#include "module/include/request_access.h"
#include "module/include/request_globals.h"
#include "module/workflow/dispatch_call.h"
#include "module/workflow/step_log.h"
#include "platform/com/dispatch_client.h"
#include "platform/word/constants.h"

namespace vlmx {

bool g_bTaggingRequested = false;

namespace {

constexpr int32_t kEnglish = 0;

constexpr std::array<std::pair<int32_t, int32_t>, 18> kLanguageCodes = {{
    {1028, 4},
    {1030, 7},
    {1031, 1},
    {1034, 11},
    {1035, 8},
    {1036, 2},
    {1040, 12},
    {1041, 3},
    {1042, 6},
    {1043, 13},
    {1044, 9},
    {1046, 14},
    {1053, 10},
    {2052, 5},
    {2055, 1},
    {2060, 2},
    {2068, 9},
    {4108, 2},
}};

void TellLanguage(int32_t code) {
  if (!g_spAddinWord) throw com::Error(com::E_POINTER, "no add-in Word object");
  CallMethod(g_spAddinWord.Get(), addin::word_object::Language, code);
}

}  // namespace

int32_t AddinLanguageCode(int32_t wordLanguageId) {
  for (const auto& [id, code] : kLanguageCodes)
    if (id == wordLanguageId) return code;
  return kEnglish;
}

void SetAppLanguage() {
  LogStepLine(u"VBA::SetAppLanguage:Set Vellumix Language Started.");
  TellLanguage(kEnglish);
  if (!g_spWordApp) throw com::Error(com::E_POINTER, "no Word application");
  const com::Variant language =
      com::Dispatch(g_spWordApp)
          .Get<com::Variant>(u"International",
                             static_cast<int32_t>(word::WdInternationalIndex::ProductLanguageId));
  TellLanguage(AddinLanguageCode(com::FromVariant<int32_t>(language.ConvertedTo(com::VT_I4))));
  LogStepLine(u"VBA::SetAppLanguage:Set Vellumix Language Completed.");
}

void SnapshotTaggingSetting() { g_bTaggingRequested = GetSetting(AddinSettings(), addin::settings::Tagging); }

}  // namespace vlmx
