#include "standins/addin/install.h"

#include "platform/addin/prog_ids.h"
#include "platform/addin/progress.h"
#include "platform/com/class_factory.h"
#include "platform/win/module_table.h"
#include "standins/addin/session_hooks.h"
#include "standins/addin/status_dialog.h"
#include "standins/addin/word_object.h"

namespace standins::addin {

namespace {

constexpr com::CLSID kWordClsid = com::GuidFromText("{5B1F3A20-7C41-4E0B-9A51-2D6E8C0F4A11}");
constexpr com::CLSID kApplicationInfoClsid = com::GuidFromText("{5B1F3A21-7C41-4E0B-9A51-2D6E8C0F4A11}");
constexpr com::CLSID kStatusDialogClsid = com::GuidFromText("{5B1F3A22-7C41-4E0B-9A51-2D6E8C0F4A11}");

int32_t UpdateProgress(int32_t step, float percent, const char16_t* text, com::IDispatch* status, bool flag) {
  (void)step;
  (void)flag;
  const com::Ptr<com::IDispatch> owned = com::Ptr<com::IDispatch>::Adopt(status);
  AdvanceProgress(percent, text != nullptr ? std::u16string_view(text) : std::u16string_view());
  return IsCancelRequested() ? 1 : 0;
}

// The add-in cannot reinstall itself here.
int32_t RunTheInstallerInRepairMode() { return 0; }

template <typename T>
com::ClassFactory FactoryOf() {
  return [] { return com::Ptr<com::IUnknown>(com::Make<T>().Get()); };
}

}  // namespace

void Install() {
  com::RegisterClassFactory(::addin::kWordProgId, kWordClsid, FactoryOf<WordObject>());
  com::RegisterClassFactory(::addin::kApplicationInfoProgId, kApplicationInfoClsid,
                            FactoryOf<ApplicationInfo>());
  com::RegisterClassFactory(::addin::kStatusDialogProgId, kStatusDialogClsid, FactoryOf<StatusDialog>());
  win::RegisterBuiltinModule(
      ::addin::kAddinLibrary,
      {{::addin::kUpdateProgressExport, reinterpret_cast<win::FARPROC>(&UpdateProgress)},
       {::addin::kRepairExport, reinterpret_cast<win::FARPROC>(&RunTheInstallerInRepairMode)}});
  win::LoadLibraryW(::addin::kAddinLibrary);
}

void Uninstall() {
  com::RevokeClassFactory(::addin::kWordProgId);
  com::RevokeClassFactory(::addin::kApplicationInfoProgId);
  com::RevokeClassFactory(::addin::kStatusDialogProgId);
  win::RemoveBuiltinModule(::addin::kAddinLibrary);
}

}  // namespace standins::addin
