/*
 * Checks how the name of the host process and the name of its product follow from the executable
 * path, the command line and the registry, and how the process name picks the bit of the logging
 * mask that turns logging on. The tests set up a scoped host process or user profile, then compare
 * the names found with the expected ones. The process name feeds straight into the mask test, so a
 * change to a name also changes who logs.
 */
#include <gtest/gtest.h>

#include "module/logging/host_process.h"
#include "module/logging/host_product.h"
#include "module/logging/process_cache.h"
#include "platform/win/install_layout.h"
#include "platform/win/process.h"
#include "platform/win/scoped_user_profile.h"

namespace {

using namespace vlmx::PendLogManager;

constexpr char kHeader[] = "Windows Registry Editor Version 5.00\n\n";
constexpr char kProtectedMode[] =
    "[HKEY_CURRENT_USER\\Software\\Orvel\\Orvel "
    "Pendrix\\QX\\Privileged]\n\"bProtectedMode\"=dword:00000001\n";

// A name needs both a folder and an extension around it. With no extension (tool) or no backslash
// before the file name (a bare WINWORD.EXE) the result is an empty string, not a partial name.
TEST(HostProcess, WordIsNamedFromItsExecutable) {
  vlmx::ScopedFreshProcessCaches fresh;
  EXPECT_EQ(GetHostProcessName(), "WINWORD");
  win::ScopedHostProcess noExtension(u"Z:\\opt\\tool", u"tool");
  EXPECT_EQ(GetHostProcessName(), "");
  win::ScopedHostProcess noFolder(u"WINWORD.EXE", u"WINWORD.EXE");
  EXPECT_EQ(GetHostProcessName(), "");
}

// One executable gives two names, told apart by the command line. Started with /n it is
// PendrixBroker, which stays off even with the mask 0xFF; with --type=renderer it is Pendrix,
// which bit 0 turns on.
TEST(HostProcess, ProtectedModeHostIsItsBrokerUnlessItRenders) {
  win::ScopedUserProfile profile(std::string(kHeader) + kProtectedMode);
  vlmx::ScopedFreshProcessCaches fresh;
  const std::u16string pendrix = win::HostProductFolder() + u"\\Pendrix.exe";
  {
    win::ScopedHostProcess host(pendrix, u"Pendrix.exe /n");
    EXPECT_EQ(GetHostProcessName(), "PendrixBroker");
    EXPECT_FALSE(IsLoggingEnabledForProcess(GetHostProcessName(), 0xFF));
  }
  win::ScopedHostProcess renderer(pendrix, u"Pendrix.exe --type=renderer");
  EXPECT_EQ(GetHostProcessName(), "Pendrix");
  EXPECT_TRUE(IsLoggingEnabledForProcess(GetHostProcessName(), 1));
}

// The masks isolate single bits: WINWORD needs 8, and 7 (1 + 2 + 4) sets the three bits below it
// without that one. Names are compared with case, so winword is refused, and a name outside the
// known families is refused even with all 32 bits set.
TEST(HostProcess, EnableMaskBitsByProcessFamily) {
  const std::tuple<std::string_view, uint32_t, bool> cases[] = {
      {"WINWORD", 8, true},
      {"WINWORD", 7, false},
      {"Microsoft Word", 8, true},
      {"winword", 8, false},
      {"Pendrix", 1, true},
      {"OrvelViewra", 2, false},
      {"OrvelTeamMirror", 2, true},
      {"VwrCEF", 4, true},
      {"EXCEL", 16, true},
      {"POWERPNT", 32, true},
      {"Microsoft Outlook", 64, true},
      {"Pendrix Sprout", 128, true},
      {"Pendrix Sprout", 127, false},
      {"PendVw32Broker", 0xFFFFFFFF, false},
      {"notepad", 0xFFFFFFFF, false},
  };
  for (const auto& [name, mask, enabled] : cases) {
    EXPECT_EQ(IsLoggingEnabledForProcess(name, mask), enabled) << name << " " << mask;
  }
}

TEST(HostProduct, DecidedFromTheExecutableFolderAndTheInstallPaths) {
  const std::string viewerInstalled =
      "[HKEY_LOCAL_MACHINE\\Software\\Orvel\\Pendrix Viewra\\QX\\InstallPath]\n@=\"Z:\\\\Apps\\\\VIEWRA\"\n";
  // The minus sign after the bracket deletes a key in a .reg file. The profile holds this install
  // path by default, so removing it is what turns Word's product from Pendrix to Viewra in the
  // second case.
  const std::string productRemoved =
      "[-HKEY_LOCAL_MACHINE\\Software\\Orvel\\Orvel Pendrix\\QX\\InstallPath]\n";
  const std::tuple<std::string, std::u16string, std::string> cases[] = {
      {"", win::WordExecutablePath(), "Pendrix"},
      {productRemoved, win::WordExecutablePath(), "Viewra"},
      {viewerInstalled + productRemoved, win::WordExecutablePath(), "Viewra"},
      {viewerInstalled, u"Z:\\apps\\viewra\\Reader\\PendVw32.exe", "Viewra"},
      {"", win::HostProductFolder() + u"\\Pendrix.exe", "Pendrix"},
      {"", u"Z:\\opt\\other\\WINWORD.EXE", "Viewra"},
      {"", u"Z:\\MICROSOFT\\WINWORD.EXE", "Pendrix"},
  };
  for (const auto& [settings, executable, product] : cases) {
    win::ScopedUserProfile profile(std::string(kHeader) + settings);
    win::ScopedHostProcess host(executable, u"");
    vlmx::ScopedFreshProcessCaches fresh;
    EXPECT_EQ(vlmx::GetHostProductName(), product)
        << settings << std::string(executable.begin(), executable.end());
    EXPECT_EQ(vlmx::GetInstalledProductName(), product);
  }
}

}  // namespace
