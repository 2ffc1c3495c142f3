// A started PDF library, a small PDF with text, the add-in's settings object and qpdf's report.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/addin/settings.h"
#include "platform/com/ptr.h"
#include "platform/com/value_conversion.h"
#include "platform/pdf/handles.h"
#include "standins/addin/settings_store.h"

namespace security_test {

/// The text the sample PDF shows.
inline constexpr char kSampleText[] = "Quarterly figures";

/// Runs a shell command; its standard output and error.
std::string RunCommand(const std::string& command);

class SecurityTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Writes a one-page PDF with kSampleText to a new file of the test's folder.
  std::filesystem::path WriteSamplePdf(const std::string& name);
  /// Opens a PDF through the library; the test closes it.
  pdf::Document Open(const std::filesystem::path& path);
  /// Saves (full save) to `target` and closes the document.
  void SaveAndClose(pdf::Document document, const std::filesystem::path& target);
  /// qpdf's --show-encryption report of a file, with a password.
  std::string Encryption(const std::filesystem::path& file, const std::string& password = "");
  /// The text poppler reads from a file with the open password.
  std::string Text(const std::filesystem::path& file, const std::string& password = "");

  /// Sets a setting of the add-in's settings.
  template <typename T, typename V>
  void Set(addin::Setting<T> setting, const V& value) {
    ASSERT_TRUE(standins::addin::WriteSetting(setting.id, com::ToVariant(T(value))));
  }
  /// Sets a text setting.
  void SetText(addin::Setting<std::u16string> setting, std::u16string_view text) {
    ASSERT_TRUE(standins::addin::WriteSetting(setting.id, com::Variant(text)));
  }

  std::filesystem::path folder_;
  com::Ptr<addin::IAddinSettings> settings_;
};

}  // namespace security_test
