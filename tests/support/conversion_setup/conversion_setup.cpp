/*
 * Sets up the engine and the module for conversion tests and offers helpers that read the
 * resulting structure tree. Engine functions are looked up by export name in the engine module,
 * which StartEngine installs first, so it has to run before the conversion export is fetched. The
 * module gets its library tables separately, and the tree helpers go through those tables, so
 * InstallModuleTables must come before them.
 */
#include "tests/support/conversion_setup/conversion_setup.h"

#include <utility>

#include "module/include/hft_table.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/com/dispatch_object.h"
#include "platform/com/member_binding.h"
#include "platform/engine/exports.h"
#include "platform/pdf/engine_hft_set.h"
#include "platform/pdf/struct_read.h"
#include "platform/win/module_table.h"
#include "standins/engine/install.h"
#include "standins/engine/testing/engine_test_host.h"
#include "standins/pdflib/install.h"
#include "standins/pdflib/tables/library_tables.h"

namespace conversion_setup {

namespace {

template <typename Function>
Function* Export(std::string_view name) {
  const win::HMODULE module = win::LoadLibraryW(engine::kEngineModuleName);
  return win::ProcAs<Function>(win::GetProcAddress(module, name));
}

// Stands in front of another strings object: it answers one text number itself and forwards the
// rest. It holds a reference to the wrapped object, which therefore lives at least as long as this
// one.
class AddinTexts : public com::DispatchObject<AddinTexts, addin::IAddinStrings> {
 public:
  explicit AddinTexts(com::Ptr<addin::IAddinStrings> addin) : addin_(std::move(addin)) {}
  static const com::MemberTable& Members() {
    using M = com::Member<AddinTexts>;
    static const com::MemberTable table(u"Strings", {M::Method(u"Text", kTextMethod, &AddinTexts::Text)});
    return table;
  }
  std::u16string Text(int32_t number) {
    if (number == kStructureStatus) return u"Structuring";
    // Forwarded calls use the same dispatch id under which this class offers its own method, so
    // both objects must agree on that id.
    return com::Dispatch(com::Ptr<com::IDispatch>(addin_.Get())).Call<std::u16string>(kTextMethod, number);
  }

 private:
  static constexpr com::DISPID kTextMethod = 1;
  static constexpr int32_t kStructureStatus = 26;
  com::Ptr<addin::IAddinStrings> addin_;
};

}  // namespace

bool StartEngine() {
  // The static initializer runs once even with concurrent callers. A failed start is remembered
  // too, so later calls return false without trying again.
  static const bool started = [] {
    standins::engine::Install();
    const pdf::EngineHftSet tables = standins::engine::testing::LibraryTables();
    return Export<engine::InitLibsFunction>(engine::kInitLibsExport)(&tables) >= 0;
  }();
  return started;
}

engine::ConvertDocFunction* EngineConvertDoc() {
  return Export<engine::ConvertDocFunction>(engine::kConvertDocExport);
}

void InstallModuleTables() {
  vlmx::SetCoreHft(standins::pdflib::CoreTable());
  pdf::TableSet& tables = vlmx::HostTables();
  // Counting starts at 1, since the core table is set on its own above. The version used for the
  // lookup is stored beside the table, which keeps the two in step.
  for (size_t i = 1; i < pdf::kTableCount; ++i) {
    const auto table = static_cast<pdf::Table>(i);
    const pdf::TableVersion version = standins::pdflib::OfferedVersion(table);
    tables[table] = {standins::pdflib::FindTable(pdf::TableName(table), version), version};
  }
}

std::string TypeName(pdf::Element element) {
  const char* name = vlmx::AtomText(vlmx::CallHost(pdf::StructRead::Type, element));
  // An element without a type text gives a null pointer, which must not be turned into a
  // std::string.
  return name == nullptr ? "" : name;
}

// A matching kid is added before its own descendants are searched, and the search goes on below
// matches, so nested ones are found too. The starting element is not tested, and `found` is
// appended to without being cleared.
void CollectOfType(pdf::Element element, const std::string& type, std::vector<pdf::Element>& found) {
  for (int32_t i = 0; i < vlmx::CallHost(pdf::StructRead::KidCount, element); ++i) {
    pdf::Element kid;
    // KidAt returns the kind of kid; anything but a structure element, such as page content, has
    // no type or kids to visit here and is skipped.
    if (vlmx::CallHost(pdf::StructRead::KidAt, element, i, &kid, nullptr, nullptr) !=
        vlmx::GetStructElemAtom())
      continue;
    if (TypeName(kid) == type) found.push_back(kid);
    CollectOfType(kid, type, found);
  }
}

com::Dispatch Child(const com::Dispatch& parent, std::u16string_view name) {
  return com::Dispatch(parent.Get<com::Ptr<com::IDispatch>>(name));
}

com::Ptr<addin::IAddinStrings> WithStructureStatusText(com::Ptr<addin::IAddinStrings> addin) {
  return com::Make<AddinTexts>(std::move(addin)).template As<addin::IAddinStrings>();
}

}  // namespace conversion_setup
