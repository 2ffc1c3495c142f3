// Starting the engine and the module's tables over the real stand-ins, and reading the converted
// tree, for the tests that convert documents made with the builder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/addin/strings.h"
#include "platform/com/dispatch_client.h"
#include "platform/com/ptr.h"
#include "platform/engine/exports.h"
#include "platform/pdf/handles.h"

namespace conversion_setup {

/// Installs the engine and starts it with the PDF library's tables, once per process; false when
/// it did not start.
bool StartEngine();
/// The engine's conversion export; StartEngine first.
engine::ConvertDocFunction* EngineConvertDoc();
/// Gives the module the PDF library's tables.
void InstallModuleTables();
/// The type of an element, empty when it has none.
std::string TypeName(pdf::Element element);
/// Every element of a type below `element`, depth first.
void CollectOfType(pdf::Element element, const std::string& type, std::vector<pdf::Element>& found);
/// A child object of a Word object by its property name.
com::Dispatch Child(const com::Dispatch& parent, std::u16string_view name);
/// The add-in's texts, with the status text of the structure pass, which the add-in's own table
/// does not hold.
com::Ptr<addin::IAddinStrings> WithStructureStatusText(com::Ptr<addin::IAddinStrings> addin);

}  // namespace conversion_setup
