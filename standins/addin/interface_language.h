// The language the add-in's dialogs and messages are shown in, as the module last told it.
#pragma once

#include <cstdint>

namespace standins::addin {

/// The add-in's language code (0 English, 1 German, 2 French, ...), what the module told it last.
int32_t InterfaceLanguage();
/// Switches the add-in's dialogs and messages to a language code.
void SetInterfaceLanguage(int32_t code);

}  // namespace standins::addin
