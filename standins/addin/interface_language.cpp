#include "standins/addin/interface_language.h"

#include <atomic>

namespace standins::addin {
namespace {

/// English, until the module tells the add-in otherwise.
constexpr int32_t kEnglish = 0;

std::atomic<int32_t> g_language{kEnglish};

}  // namespace

int32_t InterfaceLanguage() { return g_language.load(); }

void SetInterfaceLanguage(int32_t code) { g_language.store(code); }

}  // namespace standins::addin
