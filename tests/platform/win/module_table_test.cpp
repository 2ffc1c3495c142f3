#include "platform/win/module_table.h"

#include <gtest/gtest.h>

namespace {

int32_t Answer() { return 42; }
int32_t Other() { return 7; }

win::FARPROC Proc(int32_t (*fn)()) { return reinterpret_cast<win::FARPROC>(fn); }

/// Registers a library for one test and takes it away again.
class ModuleTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    win::RegisterBuiltinModule(u"Sample.DLL", {{"Answer", Proc(&Answer)}, {"Other", Proc(&Other)}});
  }
  void TearDown() override {
    while (win::HMODULE loaded = win::GetModuleHandleW(u"sample.dll")) win::FreeLibrary(loaded);
    win::RemoveBuiltinModule(u"Sample.dll");
  }
};

TEST_F(ModuleTableTest, FindsLibraryByAnyPathAndCaseAndCallsItsExport) {
  for (std::u16string_view path :
       {u"Sample.dll", u"SAMPLE.DLL", u"\\Sample.dll", u"Z:\\opt\\x64\\sample.dll", u"sample"}) {
    win::HMODULE module = win::LoadLibraryW(path);
    ASSERT_NE(module, nullptr) << std::string(path.begin(), path.end());
    EXPECT_EQ(win::ProcAs<int32_t()>(win::GetProcAddress(module, "Answer"))(), 42);
    EXPECT_TRUE(win::FreeLibrary(module));
  }
  EXPECT_EQ(win::GetModuleHandleW(u"Sample.dll"), nullptr);
}

TEST_F(ModuleTableTest, CountsReferencesUntilTheLastFree) {
  win::HMODULE first = win::LoadLibraryW(u"Z:\\opt\\Sample.dll");
  win::HMODULE second = win::LoadLibraryW(u"Sample.dll");
  EXPECT_EQ(first, second);
  EXPECT_EQ(win::GetModuleFileNameW(first), u"Z:\\opt\\Sample.dll");
  EXPECT_TRUE(win::FreeLibrary(first));
  EXPECT_EQ(win::GetModuleHandleW(u"Sample.dll"), first);
  EXPECT_TRUE(win::FreeLibrary(second));
  EXPECT_EQ(win::GetModuleHandleW(u"Sample.dll"), nullptr);
  EXPECT_FALSE(win::FreeLibrary(second));
}

TEST_F(ModuleTableTest, RemovedLibraryDoesNotLoad) {
  win::RemoveBuiltinModule(u"SAMPLE.dll");
  EXPECT_EQ(win::LoadLibraryW(u"Sample.dll"), nullptr);
  EXPECT_EQ(win::LoadLibraryW(u""), nullptr);
  EXPECT_EQ(win::LoadLibraryW(u"Unknown.dll"), nullptr);
}

TEST_F(ModuleTableTest, RemovedExportIsGoneAlsoFromALoadedLibrary) {
  win::HMODULE module = win::LoadLibraryW(u"Sample.dll");
  win::RemoveBuiltinExport(u"Sample.dll", "Other");
  EXPECT_EQ(win::GetProcAddress(module, "Other"), nullptr);
  EXPECT_NE(win::GetProcAddress(module, "Answer"), nullptr);
  EXPECT_EQ(win::GetProcAddress(module, "answer"), nullptr) << "export names keep their case";
  win::FreeLibrary(module);
}

TEST_F(ModuleTableTest, NullHandleNamesTheHostExecutable) {
  EXPECT_TRUE(win::GetModuleFileNameW(nullptr).ends_with(u"\\WINWORD.EXE"));
  EXPECT_EQ(win::GetProcAddress(nullptr, "Answer"), nullptr);
}

}  // namespace
